// The round's object types.
#include "round/power_ups.hpp"
#include "round/scenery.hpp"

namespace game {

void register_round(eng::Registry& reg) {
    register_scenery(reg);
    register_power_ups(reg);
}

}  // namespace game
