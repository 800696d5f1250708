// The rooms (screens) of the game and the layers they share.
#pragma once

#include <vector>

#include "engine/room.hpp"

namespace game {

// Every room has the same layers, back to front, so any object may appear in any room.
const std::vector<eng::LayerDef>& standard_layers();

void add_rooms(eng::Rooms& rooms);

}  // namespace game
