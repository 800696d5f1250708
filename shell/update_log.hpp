// The update log: a panel over the home screen that tells what this version brought, opened
// once per version by the home screen, and the cross that closes it.
#pragma once

#include <string>

#include "shell/game.hpp"
#include "shell/press_pattern.hpp"

namespace game {


extern const char* const kUpdateLogText;

class updatelog : public GameObject {
public:
    static constexpr const char* kName = "updatelog";

    std::string tekst = kUpdateLogText;
    double hoogte = 1100;
    double xx = 0, yy = 0;  // the panel's anchor: the middle of the room, a quarter down the view

    void on_create() override;
    void on_draw(eng::Canvas&) override {}
    void on_draw_gui(eng::Canvas& c) override;

private:
    void draw_cross(eng::Canvas& c);
};

class obj_kruisjelog : public GameObject {
public:
    static constexpr const char* kName = "obj_kruisjelog";

    PressPattern press;

    void on_create() override { image_speed = 0; }
    void on_step() override;
    // The panel draws the cross over itself.
    void on_draw(eng::Canvas&) override {}
};

void register_update_log(eng::Registry& reg);

}  // namespace game
