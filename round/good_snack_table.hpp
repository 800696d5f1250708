// The sixteen good snacks: one behaviour (good_snacks.hpp), one row each.
#pragma once

#include <array>

#include "shell/globals.hpp"

namespace game {

struct GoodSnackKind {
    const char* name;
    const char* sprite;
    double base_points;
    double speed_factor_max;   // the speed is the net's times 1 to this
    double loss_below_view;    // missed at y >= view height + this
    int candy_frame;           // frame of spr_snoepje under the Halloween skin
    int burst;                 // particle asset of the catch
    double Globals::*counter;  // the per-round count the catch raises; null: none
    bool fantasy;              // sparks, and its catch makes the next coin award five coins
    int trail;                 // particle asset of its trail; -1: none
    double trail_above;        // the trail follows this far above the snack
};

const std::array<GoodSnackKind, 16>& good_snack_kinds();

}  // namespace game
