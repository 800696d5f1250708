// The tutorial hand: in the player's first game it sweeps along the net until the player takes
// hold of it; at the first burp bubble the player ever sees it points at the bubble until it is
// tapped. A popped balloon also takes it away.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_vangnet;

class obj_hand : public GameObject {
public:
    static constexpr const char* kName = "obj_hand";

    bool eerstekeer = false;  // the first-game hand: copied from eerstekeerhetspelspelen at creation
    double erbij = 10;        // the sweep, pixels a step

    void on_create() override;
    void on_step() override;

private:
    bool first_game_sweep(const obj_vangnet* net);
    void point_at_burp();
    bool may_lift_the_pause() const;
};

void register_tutorial_hand(eng::Registry& reg);

}  // namespace game
