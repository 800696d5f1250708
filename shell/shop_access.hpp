// What the shell needs of the shop: the shop defines these, the controller and the room list
// call them.
#pragma once

#include "engine/registry.hpp"
#include "engine/room.hpp"
#include "engine/world.hpp"

namespace game {

void register_shop(eng::Registry& reg);
// The seven shop rooms: their heights, layers, placed frame and controls, and start-up code.
void add_shop_rooms(eng::Rooms& rooms);

// Closes the shop's popup as the back key does: the popup flag drops and the info box, where the
// room has one, shows nothing (its form stays as it was).
void close_popup_keeping_form(eng::World& world);

}  // namespace game
