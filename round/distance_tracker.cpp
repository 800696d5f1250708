/*
 * Follows the net's x at the start of each step, adds the move since the step before to the
 * travelled distance, and owns the single sparkle system that a moving golden net drags along.
 */
#include "round/distance_tracker.hpp"

#include <cmath>

#include "round/net.hpp"
#include "round/net_kinds.hpp"
#include "round/particles.hpp"

namespace game {

void obj_distancetraveld::on_begin_step() {
    if (const obj_vangnet* net = world().find<obj_vangnet>()) x = net->x;
}

void obj_distancetraveld::on_step() {
    // Both directions add: 90 pixels to the left or to the right count 0.005.
    g().distancetraveld += std::fabs(beginx - x) / 18000;
    age_sparkle();
    const obj_vangnet* net = world().find<obj_vangnet>();
    if (net && x != beginx && net->is_kind(net_sprite::goudenvangnet)) sparkle_at(net->x, net->y);
    beginx = x;
}

bool obj_distancetraveld::sparkle_shows() const {
    return sparkle_ != 0 && world().effects().system_exists(sparkle_);
}

void obj_distancetraveld::sparkle_at(double px, double py) {
    // One system at a time: a moving net drags the live one along, so it leaves a trail.
    if (sparkle_shows()) {
        world().effects().system_move(sparkle_, px, py);
        return;
    }
    sparkle_ = world().effects().system_create(particle_system(6), px, py, world().depth_of_layer("Ballon"));
    sparkle_left_ = kSparkleLife;
}

void obj_distancetraveld::age_sparkle() {
    // Runs before sparkle_at, so in the step a system expires a net still moving gets a fresh one;
    // dragging a system along does not renew its life.
    if (sparkle_ == 0 || --sparkle_left_ > 0) return;
    world().effects().system_destroy(sparkle_);
    sparkle_ = 0;
}

void obj_distancetraveld::on_clean_up() {
    if (sparkle_ != 0) world().effects().system_destroy(sparkle_);
}

void register_distance_tracker(eng::Registry& reg) {
    reg.add<obj_distancetraveld>(obj_distancetraveld::kName, {.visible = false});
}

}  // namespace game
