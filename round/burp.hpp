// The baby net's perk: it chews what it catches and, every 40 to 50 catches, burps a bubble that
// rises away. Tapped, the bubble clears the screen: the good snacks' points are banked, the
// spoiled snacks and the burning snack go, and the screen flashes green. The very first burp a
// player ever sees waits with the tutorial hand, the snacks frozen, until it is tapped.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_vangnet;

// The baby's frames and burps, in the net's perk step.
void baby_frames_and_burps(obj_vangnet& net);

class obj_boer : public GameObject {
public:
    static constexpr const char* kName = "obj_boer";
    static constexpr double kRise = 7;

    bool fix = false;   // it can be tapped (the tutorial burp only once the hand shows)
    double teller = 0;  // steps counted for the tutorial

    void on_create() override;
    void on_end_step() override;

private:
    void tutorial();
    void tapped();
};

void register_burp(eng::Registry& reg);

}  // namespace game
