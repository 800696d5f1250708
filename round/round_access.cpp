#include "shell/round_access.hpp"

#include "round/heart.hpp"
#include "round/net.hpp"

namespace game {

bool net_has_landed(const eng::World& world) {
    const auto* net = world.find<obj_vangnet>();
    return net && net->start;
}

void fill_heart(eng::World& world) {
    if (auto* heart = world.find<obj_hart>()) {
        heart->timeraan = false;
        heart->hartverloren = false;
        heart->timer = 0;
    }
}

}  // namespace game
