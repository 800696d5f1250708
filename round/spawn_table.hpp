// The spawn roll: a whole number 1..100 picks a slot; a slot gives its snack (and, for the
// spoiled roll, its spoiled twin) while the snack is owned, else the main snack and its twin.
#pragma once

#include <array>

#include "shell/globals.hpp"

namespace game {

constexpr const char* kMainSnack = "obj_kwamboletbroodje";
constexpr const char* kMainSpoiled = "obj_beschimmeldekwamboletbroodje";

struct SpawnSlot {
    int first, last;
    bool Globals::*owned;  // null: the slot always gives its snack
    const char* snack;
    const char* spoiled;  // null: the main spoiled snack, owned or not
};

const std::array<SpawnSlot, 17>& spawn_slots();

const char* snack_for_roll(const Globals& g, int roll);
const char* spoiled_for_roll(const Globals& g, int roll);

}  // namespace game
