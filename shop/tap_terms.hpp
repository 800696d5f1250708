// The terms the shop's controls test on a lifted finger: the page stands still, the pointer is
// off the top bar and the bottom band, off the tabs. Pointer positions are room positions.
#pragma once

#include "engine/world.hpp"

namespace game {

constexpr const char* Parent_keuze = "Parent_keuze";

// The drag scroller's speed is within its tap limit (a room without a scroller stands still).
bool scroller_still(const eng::World& world);
bool pointer_over_bars(const eng::World& world);
bool pointer_over_tabs(const eng::World& world);
bool pointer_over_any(const eng::World& world, const char* type);

}  // namespace game
