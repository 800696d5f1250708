#include "round/twin_snack.hpp"

#include "round/catch_box.hpp"
#include "round/disco.hpp"
#include "round/net.hpp"

namespace game {

obj_vangnet* TwinSnack::net() const {
    return world().find<obj_vangnet>();
}

void TwinSnack::on_step() {
    fall();
    obj_vangnet* n = net();
    if (in_band(n) && !punterbij) {
        catch_it(n);
        return;
    }
    if (y >= view_h()) {
        destroy();  // nothing scored, counted or lost
        return;
    }
    every_step();
}

void TwinSnack::fall() {
    // Only the full pause holds it; the burp freeze does not.
    if (!g().pauze) y += snelheid;
}

bool TwinSnack::in_band(const obj_vangnet* n) {
    if (!n) return xx = yy = false;
    // The good snacks' box, its two halves kept in xx and yy.
    yy = down_good_catch_box(y, *n, yyy);
    xx = across_good_catch_box(x, *n, xxx);
    return xx && yy;
}

void TwinSnack::catch_it(obj_vangnet* n) {
    Globals& gl = g();
    play_effect(gl.oppakgeluid, -1);
    before_score(n);
    gl.points += points * gl.verdubbel;
    gl.gevangentotaal += 1;
    after_count(n);
    if (n) n->animatie = true;
    punterbij = true;
    if (auto* bar = world().find<obj_powerupbalk>()) bar->achievementdisco -= 1;
    destroy();  // last: nothing may use the snack after this
}

}  // namespace game
