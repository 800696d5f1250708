/*
 * Lets code outside the round query and change it without holding its objects: each call looks the
 * instance up afresh and copes with finding none.
 */
#include "shell/round_access.hpp"

#include "round/disco.hpp"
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

void cut_disco_short(eng::World& world) {
    Globals& g = world.context<Game>().g;
    if (!g.event) return;
    // Without a bar there is nothing to book, but the event still ends.
    if (auto* bar = world.find<obj_powerupbalk>()) bar->end_bookkeeping();
    g.event = false;
}

}  // namespace game
