// The start-up rooms and the intro: a short animated logo with a line of text under it, then the
// help pages on a first start or the home screen; a tap leaves early.
#pragma once

#include <string>

#include "shell/game.hpp"

namespace game {

class obj_starter : public GameObject {
public:
    static constexpr const char* kName = "obj_starter";

    double wacht = 30;  // steps before the logo animates and a tap counts
    int fase = 1;       // 1 growing, 2 fading
    bool sound = false;
    int tip = 1;
    std::string geluid = "snd_introkerst";
    double timer = 90;  // fading steps until the "ho ho ho"
    bool timeraan = false;

    void on_create() override;
    void on_step() override;
    void on_draw(eng::Canvas& c) override;
    void on_draw_gui(eng::Canvas& c) override;

private:
    void animate();
    bool may_leave() const;
    void leave();
};

// The line under the logo for each tip (1..7): its text and scale. Tips are centred on the
// screen, whatever their length.
struct IntroTip {
    const char* text;
    double scale;
};
const IntroTip& intro_tip(int tip);
constexpr const char* kEpilepsyNotice = "LET OP: mogelijk niet geschikt voor mensen met epilepsie.";

// Asks the games service at start-up whether the player is signed in (and signs in when not).
class obj_games_signin : public GameObject {
public:
    void on_create() override;
};

void register_intro(eng::Registry& reg);

}  // namespace game
