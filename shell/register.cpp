// The game's object types and rooms, built once.
#include "engine/instance.hpp"
#include "shell/effects_objects.hpp"
#include "shell/game.hpp"
#include "shell/game_over.hpp"
#include "shell/help.hpp"
#include "shell/home.hpp"
#include "shell/intro.hpp"
#include "shell/obj_game.hpp"
#include "shell/pause_menu.hpp"
#include "shell/reward_offers.hpp"
#include "shell/rooms.hpp"
#include "shell/round_access.hpp"
#include "shell/shop_access.hpp"
#include "shell/stats.hpp"

namespace game {

namespace {
void register_shell(eng::Registry& reg) {
    // The controller draws the home and game-over texts at depth -1.
    reg.add<obj_game>(obj_game::kName, {.persistent = true});
    register_intro(reg);
    register_effect_objects(reg);
    register_game_over(reg);
    register_home(reg);
    register_help(reg);
    register_stats(reg);
    register_pause_menu(reg);
    register_reward_offers(reg);
}
}  // namespace

// Fills whichever registry it is handed; registry() below uses it for the shared one.
void register_game(eng::Registry& reg) {
    register_shell(reg);
    register_round(reg);
    register_shop(reg);
}

// The second static exists for its initialiser, which fills reg once, on the first call. No
// register function may call registry() itself, since re-entering a static's initialiser while it
// runs is undefined behaviour.
const eng::Registry& registry() {
    static eng::Registry reg;
    static const bool built = [] {
        register_game(reg);
        return true;
    }();
    (void)built;
    return reg;
}

// Built on the first call and const afterwards, so references to it stay valid for later callers.
const eng::Rooms& rooms() {
    static const eng::Rooms all = [] {
        eng::Rooms r;
        add_rooms(r);
        return r;
    }();
    return all;
}

}  // namespace game
