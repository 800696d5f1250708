// Falling snacks marked from outside (burnt by the burning snack, shot by the water gun): a good
// snack or candy cane then counts as caught at its next step wherever it is, a spoiled snack goes
// without cost. Only the members of the snack groups take the mark.
#pragma once

#include "engine/instance.hpp"

namespace game {

// False for anything that cannot take the mark.
bool is_marked(const eng::Instance& snack);
// Returns false (and does nothing) for anything that cannot take the mark.
bool mark(eng::Instance& snack);

}  // namespace game
