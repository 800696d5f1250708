/*
 * Short-lived effects that run on per-step or per-draw countdowns and end by themselves.
 * screenshake() writes its values into the obj_screenshake instances, whose step then moves the
 * camera until the magnitude has faded away. The flash in obj_flits counts in its draw call,
 * restarts that shake as it goes, and holds the snacks through the shared globals until reset()
 * lets them go.
 */
#include "shell/effects_objects.hpp"

#include <algorithm>

namespace game {

void screenshake(eng::World& world, double time, double magnitude, double fade) {
    world.for_each(obj_screenshake::kName, [&](eng::Instance& i) {
        auto& s = static_cast<obj_screenshake&>(i);
        s.shake = true;
        s.shake_time = time;
        s.shake_magnitude = magnitude;
        s.shake_fade = fade;
    });
}

// Full strength until shake_time runs out, then shake_fade less per step. With time 1, magnitude 5
// and fade 0.5 the camera jumps by 5, 4.5 and so on down to 0.5, and rests at 0 on the tenth step.
void obj_screenshake::on_step() {
    if (!shake) return;
    shake_time -= 1;
    eng::Camera& cam = world().camera();
    cam.x = random().choose({-1.0, 1.0}) * shake_magnitude;
    cam.y = random().choose({-1.0, 1.0}) * shake_magnitude;
    if (shake_time <= 0) {
        shake_magnitude -= shake_fade;
        if (eng::approx_le(shake_magnitude, 0)) {
            cam.x = cam.y = 0;
            shake = false;
        }
    }
}

// Also runs at clean-up, so a room that ends in mid-flash does not leave pauzezondervangnet set
// and the snacks frozen.
void obj_flits::reset() {
    timerflitsboer = 30;
    g().flitsboer = false;
    g().pauzezondervangnet = false;
    alpha = 0.9;
}

void obj_flits::on_draw_gui(eng::Canvas& c) {
    if (g().flitsboer) {
        alpha -= 0.03;
        timerflitsboer -= 1;
        c.rect_gradient(0, 0, view_w(), view_h(), eng::c_dkgreen, eng::c_lime, eng::c_olive, eng::c_dkgreen, alpha);
        g().pauzezondervangnet = true;
        // Restarted on each draw of the flash, so the shake can only fade out once the flash is
        // over.
        screenshake(world(), 1, 5, 0.5);
    }
    if (timerflitsboer <= 0) reset();
}

void obj_particle::on_create() { world().effects().system_move(Part, x, y); }

void obj_particle::on_step() {
    leven -= 1;
    if (leven <= 0) destroy();
}

void obj_particle::on_clean_up() {
    // Runs once, whether the holder ran out or the room ended.
    world().effects().system_destroy(Part);
}

void obj_confetti::on_step() {
    if (image_index >= 8) destroy();
}

// Smoothstep times 100, flat at both ends: 0.25 gives 15.625 and 0.5 gives 50. Progress outside
// 0..1 is clamped.
double curve1(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return 100 * t * t * (3 - 2 * t);
}

double animation_curve_effect::run() {
    if (percent < 1 - eng::kTolerance) percent += animationSpeed / 60;
    // Snaps to 1 near the end, so rounding in the sums cannot keep the tween from landing exactly
    // on its last value.
    const double value = curve1(percent > 1 - eng::kTolerance ? 1 : percent);
    if (reverse) return endValue - (endValue - startValue) * value / 100;
    return startValue + (endValue - startValue) * value / 100;
}

void register_effect_objects(eng::Registry& reg) {
    reg.add<obj_screenshake>(obj_screenshake::kName, {.visible = false, .persistent = true});
    reg.add<obj_flits>(obj_flits::kName);
    reg.add<obj_particle>(obj_particle::kName, {.visible = false});
    reg.add<obj_confetti>(obj_confetti::kName, {.sprite = "spr_confetti"});
}

}  // namespace game
