// The home logo and its small secret: tapped once, the roll is eaten with six chews and burped
// away; the burp unlocks an achievement and, with vibration on, buzzes the phone a little later.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_logo : public GameObject {
public:
    static constexpr const char* kName = "obj_logo";

    double Easteregg = 0;            // taps counted; the secret runs while it is 1
    bool Eastereggactivate = false;  // the eating animation runs
    double indexx = 0;               // the frame at the start of this step
    double index = 1;                // the next whole frame that sounds a chew
    bool audio = false;              // the burp is due (hides GameObject::audio() here)
    bool audioo = false;             // the burp has sounded
    double timervibreren = 130;
    bool timervibrerenaan = false;

    void on_create() override { image_speed = 0; }
    void on_step() override;

private:
    void secret();
    void burp();
    void vibration_delay();
};

void register_logo(eng::Registry& reg);

}  // namespace game
