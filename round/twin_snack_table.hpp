// The snacks the disco drops: one row per good snack with a disco twin and a gold twin, with the
// slot of the disco's drop roll. The last row, the main snack's twins, takes every roll that
// finds no owned snack.
#pragma once

#include <array>

#include "shell/globals.hpp"

namespace game {

struct TwinRow {
    int first, last;       // slots of the drop roll 1..100
    bool Globals::*owned;  // null: always dropped
    double base_points;    // the good twin's; a twin scores twice as much
    const char* disco;
    const char* disco_sprite;
    bool changes_colour;  // the disco twin flashes through the disco colours
    const char* gold;
    const char* gold_sprite;
};

const std::array<TwinRow, 12>& twin_rows();
const TwinRow& twin_for_roll(const Globals& g, int roll);

}  // namespace game
