// The seven shop rooms: their heights, layers, placed frame and controls, and start-up code.
#pragma once

#include "engine/room.hpp"

namespace game {

void add_shop_rooms(eng::Rooms& rooms);

}  // namespace game
