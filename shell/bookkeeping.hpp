// Booking a finished round on entering the game-over screen: candy canes, rounds, points,
// distance and time, the round's achievements, the per-snack totals and the net's counter.
#pragma once

#include <array>
#include <optional>

#include "engine/world.hpp"
#include "shell/globals.hpp"

namespace game {

struct SnackTally {
    const char* total;               // lifetime total: global and save key
    double Globals::*total_global;
    double Globals::*round_counter;
    const char* ach_1;               // nullptr: no achievements
    const char* ach_2;
};
// In the order the round's increments are sent; the five without achievements last.
const std::array<SnackTally, 12>& snack_tallies();

struct NetTally {
    int net;  // selectednet
    const char* counter;  // global and save key
    double Globals::*counter_global;
    const char* ach_1;
    const char* ach_2;
};
std::optional<NetTally> net_tally(int net);

// The game-over room's creation code.
void book_the_round(eng::World& world);

}  // namespace game
