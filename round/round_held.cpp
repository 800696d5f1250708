/*
 * Combines the pause-menu flag with a search for two overlay objects.
 */
#include "round/round_held.hpp"

#include "shell/game.hpp"

namespace game {

bool round_held(const eng::World& w) {
    return w.context<Game>().g.pauze2 || w.exists("obj_stoplicht") || w.exists("obj_adofzo");
}

}  // namespace game
