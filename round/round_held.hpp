// When the round's own clocks wait for the screens over it.
#pragma once

#include "engine/world.hpp"

namespace game {

// The pause menu is open, the countdown light after it runs, or the round-end overlay is up: the
// heart's refill and the tutorial hand wait.
bool round_held(const eng::World& world);

}  // namespace game
