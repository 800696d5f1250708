// The round's object types.
#include "engine/registry.hpp"

namespace game {

void register_round(eng::Registry& reg) { (void)reg; }

}  // namespace game
