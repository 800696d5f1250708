#include "round/water_gun.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "round/hit_mark.hpp"
#include "round/net.hpp"

namespace game {

double point_direction(double x1, double y1, double x2, double y2) {
    const double d = std::atan2(y1 - y2, x2 - x1) * 180 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
}

void water_gun_timer(obj_vangnet& net) {
    if (net.g().pauze || net.g().event || net.timergeweerpauze) return;
    net.timergeweer -= 1;
    if (net.timergeweer > 0) return;
    net.timergeweer = 120;
    net.timergeweerpauze = true;
    net.world().create(obj_geweer::kName, net.x, net.y - 10, "Ballon");
}

// --- the gun ------------------------------------------------------------------------------------

void obj_geweer::on_create() {
    image_angle = 90;  // pointing up
    hoogte = 0;
    fase = rising;
}

void obj_geweer::on_end_step() {
    // The gun does not stop for the pause.
    if (g().event) fase = retracting;
    if (const obj_vangnet* net = world().find<obj_vangnet>()) x = net->x;
    if (fase == rising && hoogte < kTop) rise();
    if (fase == retracting && retract()) return;
    if (fase == rising && hoogte >= kTop) look_for_a_target();
    if (fase == firing && !world().exists(obj_bullet::kName)) fire();
    if (fase == hit) {
        image_angle = 90;
        fase = retracting;
    }
}

void obj_geweer::rise() {
    hoogte += 30;
    y -= 30;
    image_xscale = 1.3;
    image_yscale = 0.7;
}

// True once the gun is back down and gone.
bool obj_geweer::retract() {
    hoogte -= 30;
    y += 30;
    image_xscale = 1.3;
    image_yscale = 0.7;
    if (hoogte > 0) return false;
    if (auto* net = world().find<obj_vangnet>()) net->timergeweerpauze = false;
    destroy();  // last: nothing may use the gun after this
    return true;
}

void obj_geweer::look_for_a_target() {
    image_xscale = image_yscale = 1;
    // Of the good snacks in the top strip, the nearest one: the shot has the least way to go.
    const eng::Instance* best = nullptr;
    for (const eng::Instance* s : world().instances_in_rect(0, 0, view_w(), 100, "Parent_goede"))
        if (!best || std::hypot(s->x - x, s->y - y) < std::hypot(best->x - x, best->y - y)) best = s;
    if (!best) return;
    inst = best->handle();
    fase = firing;
}

void obj_geweer::fire() {
    world().create(obj_bullet::kName, x, y, "Broodjes");
    if (const eng::Instance* target = world().get(inst))
        image_angle = std::clamp(point_direction(x, y, target->x, target->y), 80.0, 100.0);
    else
        fase = retracting;  // the target went first: a shot into nothing
    world().effects().create(eng::EffectKind::smoke, x, y, eng::effect_medium, eng::c_white, depth);
    play_effect("snd_waterpistool", 2);
}

// --- the shot -----------------------------------------------------------------------------------

void obj_bullet::on_step() {
    if (g().event) {
        world().effects().create(eng::EffectKind::smoke, x, y, eng::effect_medium, eng::c_white, depth);
        destroy();
        return;
    }
    auto* gun = world().find<obj_geweer>();
    eng::Instance* target = gun ? world().get(gun->inst) : nullptr;
    if (!target) {
        destroy();  // caught or lost before the shot got there
        return;
    }
    // Aimed anew each step; the last bit of the way is taken exactly.
    const double dx = target->x - x, dy = target->y - y;
    const double dist = std::hypot(dx, dy);
    const double step = std::min(kSpeed, dist);
    if (dist > 0) {
        x += dx / dist * step;
        y += dy / dist * step;
        image_angle = point_direction(0, 0, dx, dy) - 90;  // the drop's point leads
    }
    if (bbox().overlaps(target->bbox()) || dist <= kSpeed) hit(*gun, *target);
}

void obj_bullet::hit(obj_geweer& gun, eng::Instance& target) {
    gun.fase = obj_geweer::hit;
    mark(target);
    world().effects().create(eng::EffectKind::explosion, x, y, eng::effect_medium, eng::c_white, depth);
    destroy();  // last: nothing may use the shot after this
}

void register_water_gun(eng::Registry& reg) {
    reg.add<obj_geweer>(obj_geweer::kName, {.sprite = "spr_geweer"});
    reg.add<obj_bullet>(obj_bullet::kName, {.sprite = "spr_bullet"});
}

}  // namespace game
