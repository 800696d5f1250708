#include "shell/round_setup.hpp"

#include <algorithm>

#include "shell/game.hpp"
#include "shell/obj_game.hpp"
#include "shell/selections.hpp"

namespace game {

void tell_chosen_needs(eng::World& w, const Globals& g) {
    static constexpr const char* kBackdrop = "obj_background";
    const std::string& sprite = w.registry().get(kBackdrop).sprite;
    for (const eng::RoomDef& r : w.rooms().all())
        if (std::any_of(r.instances.begin(), r.instances.end(), [](const eng::Placement& p) { return p.type == kBackdrop; }))
            w.room_will_draw(r.name, {{sprite, background_index(g)}});
    w.room_will_play("rm_game", {next_round_tune(g)});
}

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
