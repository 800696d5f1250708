// What the shell's round screens need of the round's own objects.
#pragma once

#include "engine/world.hpp"

namespace game {

// The net has landed and the round runs (the net's `start`).
bool net_has_landed(const eng::World& world);
// The continue: the heart is full at once, with no refill running.
void fill_heart(eng::World& world);
// The round-end overlay stops a running disco where it stands: the disco's end bookkeeping (its
// timer full again, the bar empty, spoiled snacks back) without the calm that follows a disco
// that ran out. Nothing happens when no disco runs.
void cut_disco_short(eng::World& world);

}  // namespace game
