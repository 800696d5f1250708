#include "shell/round_setup.hpp"

#include "shell/game.hpp"
#include "shell/obj_game.hpp"

namespace game {

void round_reset(eng::World& w) {
    Globals& g = w.context<Game>().g;
    g.verkregencandycane = 0;
    w.random().reseed();
    g.soundafgespeeld = false;
    w.create("obj_hart", w.view_width() / 2.0 - w.view_width() / 15.0, w.view_height() / 2.0, "Score");
    // The points counter and its first-coin explanation are for a new player's first games only.
    if (g.eerstekeerhetspelspelen) w.create("obj_counter", 0, 0, "Score");
    if (auto* c = w.find<obj_game>()) {
        c->ballontimer = w.random().irandom_range(1200, 1500);
        c->raketpuntenlimit = w.random().choose({20, 25});
    }
    g.raketpunten = 0;
    g.scalepowerup = 0;
    g.event = false;
    if (auto* c = w.find<obj_game>()) c->vuurwerk = false;
    g.gevangen = 0;
    g.aantalballonneningame = 0;
    g.aantalboereningame = 0;
    for (double Globals::*counter : round_snack_counters()) g.*counter = 0;
    if (w.sound().is_playing("snd_kerstmuziekmainmenu")) w.sound().stop("snd_kerstmuziekmainmenu");
    // Each round starts with nothing banked for the burp: the sum follows the good snacks alive.
    g.pointsindegame = 0;
}

}  // namespace game
