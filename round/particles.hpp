// The game's particle-system assets by number: the snacks' catch bursts (0, 2, 3, 4, 8, 9, 15),
// the gold and diamond snacks' trails (5, 1) and the golden net's sparkle (6). Brief bursts of
// crumbs and sparkles in the snacks' colours; the trails stream while their system lives.
#pragma once

#include "engine/effects.hpp"

namespace game {

bool has_particle_system(int asset);
// Throws std::logic_error for a number that is not an asset.
const eng::ParticleSystemDef& particle_system(int asset);

}  // namespace game
