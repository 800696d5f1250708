// Parts of the round that other work adds later (the home items, the countdown light, the
// burning snack, the tutorial hand) may not be registered yet: an unregistered type simply has
// no instances.
#pragma once

#include <string_view>

#include "engine/world.hpp"

namespace game {

inline bool exists_if_registered(const eng::World& world, std::string_view type) {
    return world.registry().find(type) && world.exists(type);
}

}  // namespace game
