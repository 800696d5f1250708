/*
 * Lists the per-round snack counters as member pointers, so that code can loop over them on any
 * Globals.
 */
#include "shell/globals.hpp"

#include <array>

namespace game {

namespace {

// A new per-round counter must be added here too, with the size raised; a missing entry would
// leave a null member pointer.
constexpr std::array<double Globals::*, 12> kRoundCounters = {
    &Globals::aantalkaasbroodjesingame,         &Globals::aantalsaucijzenbroodjesingame,
    &Globals::aantalkaasstengelsingame,         &Globals::aantalworstenbroodjesingame,
    &Globals::aantalcroissantsingame,           &Globals::aantalkaneelbroodjesingame,
    &Globals::aantalfantasiebroodjesingame,     &Globals::aantalpizzabroodjesingame,
    &Globals::aantalgehaktbalbroodjesingame,    &Globals::aantalxxlkwamboletbroodjesingame,
    &Globals::aantalbronzenkwamboletbroodjesingame, &Globals::aantalzilverenkwamboletbroodjesingame,
};

}  // namespace

std::span<double Globals::* const> round_snack_counters() { return kRoundCounters; }

}  // namespace game
