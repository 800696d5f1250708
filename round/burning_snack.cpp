#include "round/burning_snack.hpp"

#include <algorithm>

#include "round/heart.hpp"
#include "round/hit_mark.hpp"
#include "round/net.hpp"
#include "round/net_kinds.hpp"
#include "shell/effects_objects.hpp"

namespace game {

namespace {
constexpr const char* kSound = "snd_vlammendkwamboletbroodje";
constexpr const char* kSprite = "spr_brandkwamboletbroodje";
}  // namespace

void obj_vlammendekwamboletbroodje::on_create() {
    play_effect(kSound, -1);
    screenshake(world(), 30, 5, 0.1);
    snelheid = g().gevangen >= 250 ? 60 : 50;
    const obj_vangnet* net = world().find<obj_vangnet>();
    const bool wide =
        net && (net->is_kind(net_sprite::kartonnendoos) || net->is_kind(net_sprite::winkelmand));
    xxx = wide ? 165 : 100;
}

void obj_vlammendekwamboletbroodje::on_step() {
    fall();
    burn_one_below();
    if (gone_off_the_bottom() || called_off()) return;
    const obj_vangnet* net = world().find<obj_vangnet>();
    if (net && !punterbij && touches(*net)) contact(*net);
}

void obj_vlammendekwamboletbroodje::fall() {
    if (!snacks_frozen(g()))
        y += snelheid;
    else
        audio().stop(kSound);
}

void obj_vlammendekwamboletbroodje::burn_one_below() {
    // Also while paused. Of the snacks in the lane the one nearest the flames goes first; one
    // that is already burnt waits for its own step and is passed over.
    eng::Instance* nearest = nullptr;
    for (eng::Instance* s : world().instances_in_rect(x - 100, y - 20, x + 100, y + 1000, "Parent_broodjes"))
        if (!is_marked(*s) && (!nearest || s->y < nearest->y)) nearest = s;
    if (!nearest) return;
    world().effects().create(eng::EffectKind::explosion, nearest->x, nearest->y, eng::effect_medium,
                             eng::c_white, depth);
    nearest->set_sprite("spr_as");
    mark(*nearest);
}

bool obj_vlammendekwamboletbroodje::gone_off_the_bottom() {
    if (y <= view_h() + world().sprites().get(kSprite).height) return false;
    destroy();  // a miss costs nothing
    return true;
}

bool obj_vlammendekwamboletbroodje::called_off() {
    if (!g().event && !world().exists("obj_adofzo")) return false;
    audio().stop(kSound);
    destroy();  // last: nothing may use the snack after this
    return true;
}

bool obj_vlammendekwamboletbroodje::touches(const obj_vangnet& net) {
    // The band is only 31 pixels deep and the snack moves 50 or 60 a step, so the whole span
    // fallen in this step is tested, not just where it ended: at 60 a step it would otherwise
    // pass the net unharmed at half the net heights. A paused step spans one point.
    const double top = std::min(yprevious, y);
    yy = top < net.y + 30 && y > net.y - 1;
    xx = net.x - 80 < x && x < net.x + xxx;
    return xx && yy;
}

void obj_vlammendekwamboletbroodje::explode() {
    play_effect("snd_explosionrocket", 1);
    world().effects().create(eng::EffectKind::explosion, x, y, eng::effect_large, eng::c_white, depth);
}

void obj_vlammendekwamboletbroodje::contact(const obj_vangnet& net) {
    punterbij = true;
    if (net.is_kind(net_sprite::vriezer)) {
        destroy();  // put out, nothing else
        return;
    }
    const obj_hart* heart = world().find<obj_hart>();
    const bool heart_was_full = heart && !heart->hartverloren;
    explode();
    if (heart_was_full) screenshake(world(), 100, 5, 0.2);
    lose_heart_or_round(*this);
}

void register_burning_snack(eng::Registry& reg) {
    reg.add<obj_vlammendekwamboletbroodje>(obj_vlammendekwamboletbroodje::kName, {.sprite = kSprite});
}

}  // namespace game
