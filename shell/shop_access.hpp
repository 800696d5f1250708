// What the controller needs of the shop's objects.
#pragma once

#include "engine/world.hpp"

namespace game {

// Closes the shop's popup as the back key does: the popup flag drops and the info box, where the
// room has one, shows nothing (its form stays as it was).
void close_popup_keeping_form(eng::World& world);

}  // namespace game
