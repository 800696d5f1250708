/*
 * A countdown leads to a slide, arrival leads to one burp, and from there the bubble it makes runs
 * on its own. What ties the two objects together is geheimboer, raised as the bubble is made and
 * lowered in the bubble's clean-up.
 */
#include "round/burp_secret.hpp"

#include "shell/achievements.hpp"

namespace game {

void obj_babygeheim::on_step() {
    timer -= 1;
    // Arrival is noted in slide_in, further down, so the burp comes one step later.
    if (start && !gedaan) burp();
    if (timer <= 0) slide_in();
}

void obj_babygeheim::burp() {
    gedaan = true;
    image_index = 4;
    world().create(obj_boergeheim::kName, x, y, "Instances_2");
    g().geheimboer = true;
    play_effect("snd_boerbaby", 1);
}

void obj_babygeheim::slide_in() {
    if (x >= kArrives) {
        start = true;
        return;
    }
    x += 1;
    // It looks about, then puffs its cheeks over the last pixels.
    if (!gedaan) image_index = x >= kArrives - 8 ? 3 : x >= kArrives - 20 ? 2 : 1;
}

void obj_boergeheim::on_step() {
    y -= 5;
    if (y < -150) {
        destroy();
        return;
    }
    if (!pressed_over()) return;
    game().unlock(ach_secret_burp);
    play_effect("snd_explosion", 1);
    g().flitsboer = true;
    destroy();
}

void obj_boergeheim::on_clean_up() {
    g().geheimboer = false;
}

void register_burp_secret(eng::Registry& reg) {
    reg.add<obj_babygeheim>(obj_babygeheim::kName, {.sprite = "spr_babygeheim"});
    reg.add<obj_boergeheim>(obj_boergeheim::kName, {.sprite = "spr_boergeheim"});
}

}  // namespace game
