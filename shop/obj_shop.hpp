// The shop controller, one in every shop room: its creation sets the prices and resets the
// popup locks as the room starts; its step keeps the locks and the page decorations; its drawing
// builds the room's page, row by row, and creates the page's buttons and tiles as it goes.
#pragma once

#include <array>
#include <optional>

#include "shell/game.hpp"
#include "shop/catalogue.hpp"
#include "shop/page_effects.hpp"

namespace game {

// The page decorations by the controller's handles (part, part2 ... part8).
enum PartHandle { part, part2, part3, part4, part5, part6, part7, part8 };

class obj_shop : public GameObject {
public:
    static constexpr const char* kName = "obj_shop";

    bool discomax = false;                          // the disco upgrade's last level is bought
    bool hartjemax = false;                         // the heart upgrade's
    double factor = 480;                            // steps per filling of the upgrade page's heart
    double hoogte = 150;                            // that heart's fill line
    double disco = 20, discoo = 0;                  // the disco snack picture's countdown and frame
    double particlefake = 0;                        // the gold and diamond snack pictures' frame
    double particlefake2 = 0, timerparticle = 300;  // the Dudezeza bag's frame and rest
    double yy = 0;                                  // the top of the row being drawn
    bool buttonfixfix = false;                      // a popup was open in an earlier step
    std::array<std::optional<PageEffect>, 8> parts;

    void on_create() override;
    void on_step() override;
    void on_draw(eng::Canvas& c) override;
    bool covers_view() const override;

    bool& maxed(const UpgradeItem& u) { return this->*u.maxed; }
    void mark_maxed(const UpgradeItem& u) { maxed(u) = true; }

    // Draws a row's decoration, made on the page's first drawn step; it lasts while its room shows.
    void decorate(eng::Canvas& c, PartHandle handle, double x, double y);
    // An instance of the type at the place, unless the room has one.
    void ensure(const char* type, double x, double y, const char* layer);

private:
    void step_close_lock();
    void step_hover_lock();
    void play_shop_music();
    void draw_wallpaper(eng::Canvas& c);
};

void register_shop_controller(eng::Registry& reg);

}  // namespace game
