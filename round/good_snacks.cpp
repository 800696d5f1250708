/*
 * Runs a good snack from creation to removal, one class driven by a table row for each kind.
 * Creation fixes speed, points and catch box from the net present then. Each step moves the snack
 * first and then settles whether it is caught, missed or still falling. Both endings destroy the
 * snack, and clean-up undoes what creation added: its share of pointsindegame and its trail.
 */
#include "round/good_snacks.hpp"

#include "round/catch_box.hpp"
#include "round/heart.hpp"
#include "round/net.hpp"
#include "round/particles.hpp"
#include "shell/effects_objects.hpp"

namespace game {

obj_vangnet* GoodSnack::net() const {
    return world().find<obj_vangnet>();
}

// --- creation -----------------------------------------------------------------------------------

void GoodSnack::on_create() {
    g().pointsindegame += kind_.base_points;
    points = kind_.base_points;
    const obj_vangnet* n = net();
    take_speed(n);
    if (n) {
        const CatchBox box = good_catch_box(*n);
        xxx = box.xxx;
        yyy = box.yyy;
        take_bonus(*n);
    }
    start_trail();
    take_skin();
}

void GoodSnack::take_speed(const obj_vangnet* n) {
    // With a net speed of 10 and a speed_factor_max of 1.5 the snack falls 10 to 15 pixels a step;
    // without a net the start speed stands in.
    snelheid =
        (n ? n->snelheid : obj_vangnet::kStartSpeed) * random().random_range(1, kind_.speed_factor_max);
}

void GoodSnack::take_bonus(const obj_vangnet& n) {
    const double factor = roll_bonus_factor(*this, n);
    if (factor == 1) return;
    points *= factor;
    geluidje = true;
}

void GoodSnack::start_trail() {
    if (kind_.trail < 0) return;
    trail_ = world().effects().system_create(particle_system(kind_.trail), x, y - kind_.trail_above, depth);
}

void GoodSnack::take_skin() {
    if (!g().halloweenskin) return;
    set_sprite("spr_snoepje");
    image_index = kind_.candy_frame;
    image_speed = 0;
}

// --- each step ----------------------------------------------------------------------------------

void GoodSnack::on_step() {
    fall();
    obj_vangnet* n = net();
    // The mark geraakt bypasses the box and punterbij tests and works without a net: the score
    // still counts, only the net's reactions drop out.
    if ((in_box(n) && !punterbij) || geraakt) {
        // A snack caught in this step is gone: it cannot also be missed.
        catch_it(n);
        return;
    }
    if (y >= view_h() + kind_.loss_below_view) {
        lose_heart_or_round(*this);
        return;
    }
    if (kind_.fantasy) sparks();
    move_trail();
}

void GoodSnack::fall() {
    // A freeze stops only the movement; a held snack is still caught when the net reaches it.
    if (!snacks_frozen(g())) y += snelheid;
}

bool GoodSnack::in_box(const obj_vangnet* n) const {
    return n && in_good_catch_box(x, y, *n, xxx, yyy);
}

void GoodSnack::catch_it(obj_vangnet* n) {
    Globals& gl = g();
    play_effect(gl.oppakgeluid, -1);
    punterbij = true;
    // A base of 2 with the oven's factor of 2 is 4 in points; with verdubbel at 2 it scores 8.
    gl.points += points * gl.verdubbel;  // the multiplier as it is now
    gl.gevangentotaal += 1;
    gl.gevangen += 1;
    gl.scalepowerup += 0.01;
    if (n) net_reactions(*n);
    if (geluidje) bonus_smoke();
    if (n && kind_.fantasy) n->fixmunten = true;
    if (n) n->animatie = true;
    // The base points leave pointsindegame with the snack itself (clean-up).
    if (kind_.counter) gl.*kind_.counter += 1;
    gl.raketpunten += 1;
    leave_burst();
}

void GoodSnack::net_reactions(obj_vangnet& n) {
    n.chew();
    n.count_for_box();
    n.open_on_catch();
}

void GoodSnack::bonus_smoke() {
    play_effect("snd_ovenklaar", -1);
    world().effects().create(eng::EffectKind::smokeup, x, y, eng::effect_large, eng::c_white, eng::kAboveAll);
}

void GoodSnack::leave_burst() {
    // The burst has to outlast the snack, so its handle goes to an obj_particle; the snack's
    // clean-up destroys only the trail.
    const int system =
        world().effects().system_create(particle_system(kind_.burst), x, y, world().depth_of_layer("Broodjes"));
    world().create_as<obj_particle>(obj_particle::kName, x, y, "Broodjes",
                                    [system](obj_particle& p) { p.Part = system; });
    destroy();
}

void GoodSnack::sparks() {
    // At its first step and every 5 steps after, paused or not.
    particletimer -= 1;
    if (particletimer > 0) return;
    particletimer = 5;
    const double sx = x + random().random_range(-100, 100);
    const double sy = y + random().random_range(-75, 75);
    world().effects().create(eng::EffectKind::spark, sx, sy, eng::effect_large, eng::c_orange,
                             world().depth_of_layer("Broodjes"));
}

void GoodSnack::move_trail() {
    if (trail_) world().effects().system_move(trail_, x, y - kind_.trail_above);
}

// Takes off base_points, the amount creation added, and not points, which a bonus may have
// multiplied; otherwise the total would drift.
void GoodSnack::on_clean_up() {
    // Whichever way the snack leaves (caught, missed, swept away, the room's end), exactly once.
    g().pointsindegame -= kind_.base_points;
    if (trail_) world().effects().system_destroy(trail_);
}

void register_good_snacks(eng::Registry& reg) {
    // A snack holds a reference to its row, so the table must outlive every snack.
    for (const GoodSnackKind& k : good_snack_kinds())
        reg.add(k.name, {.parent = "Parent_goede", .sprite = k.sprite},
                [kind = &k] { return std::make_unique<GoodSnack>(*kind); });
}

}  // namespace game
