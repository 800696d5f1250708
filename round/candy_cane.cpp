#include "round/candy_cane.hpp"

#include "round/catch_box.hpp"
#include "round/net.hpp"
#include "round/pop_ups.hpp"

namespace game {

void obj_snoepje::on_create() {
    points = 1;
    snelheid = kSpeed;
    if (const obj_vangnet* n = world().find<obj_vangnet>()) {
        const CatchBox box = good_catch_box(*n);
        xxx = box.xxx;
        yyy = box.yyy;
        // The bonus changes the points only: no bonus sound or smoke.
        points *= roll_bonus_factor(*this, *n);
    }
    // Always its own sprite: the candy skins are not for the candy cane.
    image_index = 0;
    image_speed = 0;
}

void obj_snoepje::on_step() {
    if (!g().pauze) y += snelheid;  // the burp freeze does not hold it
    const obj_vangnet* n = world().find<obj_vangnet>();
    if ((n && in_good_catch_box(x, y, *n, xxx, yyy) && !punterbij) || geraakt) {
        catch_it();
        return;
    }
    if (y >= view_h()) destroy();
}

void obj_snoepje::catch_it() {
    Globals& gl = g();
    play_effect("snd_oppakkensnoep", -1);
    gl.points += points * gl.verdubbel;
    gl.gevangentotaal += 1;
    gl.gevangen += 1;
    gl.scalepowerup += 0.01;
    punterbij = true;
    gl.verkregencandycane += 1;
    pop_up(world(), kCandyPopUp);
    if (obj_vangnet* n = world().find<obj_vangnet>()) {
        n->count_for_box();
        n->open_on_catch();
        n->animatie = true;
    }
    destroy();
}

void register_candy_cane(eng::Registry& reg) {
    reg.add<obj_snoepje>(obj_snoepje::kName, {.parent = "Parent_broodjes", .sprite = "spr_candycane"});
}

}  // namespace game
