// What the controller needs of the shop's objects.
#pragma once

#include "engine/world.hpp"

namespace game {

// The back key closed the shop's popup: the info box, where the room has one, shows nothing.
void clear_info_box(eng::World& world);

}  // namespace game
