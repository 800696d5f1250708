// What the shell's round screens need of the round's own objects.
#pragma once

#include "engine/world.hpp"

namespace game {

// The net has landed and the round runs (the net's `start`).
bool net_has_landed(const eng::World& world);
// The continue: the heart is full at once, with no refill running.
void fill_heart(eng::World& world);

}  // namespace game
