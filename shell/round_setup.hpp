// The round reset: the game room's creation code, run once per round after the room's placed
// instances were made and before any room-start event.
#pragma once

#include "engine/world.hpp"

namespace game {

void round_reset(eng::World& world);

struct Globals;
// Tells the platform what the save's choices have the rooms draw and play: the chosen backdrop
// in every room with the backdrop object, the next round's tune in the round. Said when the save
// is read and whenever a choice changes, so that they are made ahead like the rest of the rooms'
// art and sound.
void tell_chosen_needs(eng::World& world, const Globals& g);

}  // namespace game
