// What the shell needs of the round's own objects: the round defines these, the shell calls them.
#pragma once

#include "engine/registry.hpp"
#include "engine/world.hpp"

namespace game {

void register_round(eng::Registry& reg);

// The net has landed and the round runs (the net's `start`).
bool net_has_landed(const eng::World& world);
// The continue: the heart is full at once, with no refill running.
void fill_heart(eng::World& world);
// The round-end overlay stops a running disco where it stands: the disco's end bookkeeping (its
// timer full again, the bar empty, spoiled snacks back) without the calm that follows a disco
// that ran out. Nothing happens when no disco runs.
void cut_disco_short(eng::World& world);
// Starts a power-up's 900-step timer, shown at (x, y); the effect itself is switched on by the
// caller (the controller's hand-over of the waiting power-up, or a pickup meeting the net).
void start_power_up(eng::World& world, bool antischimmel, double x, double y);
// Each kind below its cap gets one new instance outside the view (the controller, every step in
// the home, game and game-over rooms).
void keep_the_sky_filled(eng::World& world, bool clouds, bool balloons_and_birds);

}  // namespace game
