// The disco: the bar in the game room fills by a hundredth with each good catch; when it is full
// the disco runs for the disco time, sweeping the good and spoiled snacks away every step while a
// backdrop flashes, the disco music plays and a disco snack (a gold one with the golden net)
// drops every 10 steps. A calm of 180 steps without spawning follows, then the bar fills again.
#pragma once

#include <array>
#include <string>

#include "engine/random.hpp"
#include "engine/types.hpp"
#include "shell/game.hpp"

namespace game {

class obj_vangnet;

// The disco's colours, in the order they cycle.
constexpr std::array<eng::Colour, 5> kDiscoColours = {eng::c_red, eng::c_blue, eng::c_lime, eng::c_yellow,
                                                      eng::c_fuchsia};
eng::Colour next_disco_colour(eng::Colour c);
eng::Colour random_disco_colour(eng::Random& random);

class obj_powerupbalk : public GameObject {
public:
    static constexpr const char* kName = "obj_powerupbalk";
    static constexpr int kAchievementCatches = 56;

    double timer = 600;         // disco steps left
    double omlaag = 1 / 600.0;  // fill drained per disco step
    double spawntimer = 0;      // disco steps towards the next drop; kept across discos
    double spawntimerlimit = 10;
    double gevangendisco = kAchievementCatches;     // catches that earn the disco achievement
    double achievementdisco = kAchievementCatches;  // catches still needed
    double gekozenbroodje = -4;                     // the last drop roll
    std::string broodje;                            // the last drop; empty before the first
    double dropx = 0, dropy = 0;                    // the drop point, rolled every disco step

    void on_create() override;
    void on_step() override;
    void on_draw(eng::Canvas& c) override;

    // The basket makes every disco of the round longer and the achievement harder.
    void take_basket(double extra_seconds, double catches);
    // A disco ends: the timer full again, the fill empty, spoiled snacks back. The calm that
    // follows a disco that ran out is not part of it.
    void end_bookkeeping();

private:
    bool full() const;
    void start();
    void disco_step();
    void drop();
    void music_end();
    double full_timer() const;
};

// The backdrop behind the play while a disco runs: it lasts at least 120 steps, then until no
// disco snack is left, changing colour every 7 steps.
class obj_backgroundevent : public GameObject {
public:
    static constexpr const char* kName = "obj_backgroundevent";
    double stepskip = 0;  // age in steps
    eng::Colour kleur = eng::c_red;
    double kleurtimer = 7;

    void on_create() override;
    void on_step() override;
    void on_draw(eng::Canvas& c) override;
    bool covers_view() const override;
};

void register_disco(eng::Registry& reg);

}  // namespace game
