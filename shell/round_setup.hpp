// The round reset: the game room's creation code, run once per round after the room's placed
// instances were made and before any room-start event.
#pragma once

#include "engine/world.hpp"

namespace game {

void round_reset(eng::World& world);

}  // namespace game
