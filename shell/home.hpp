// The home screen: its start-up code and the registration of its objects (the buttons, the
// logo and the update log).
#pragma once

#include "engine/world.hpp"

namespace game {

// The creation code of rm_home, run at each visit.
void home_start_up(eng::World& world);

void register_home(eng::Registry& reg);

}  // namespace game
