// Indices and levels read from the save file are used only through these: a value out of its
// range, or not whole, acts as the default; the stored value itself is left as it is.
#pragma once

#include <array>
#include <cmath>
#include <string>

#include "shell/globals.hpp"

namespace game {

inline int checked_index(double v, int last) {
    return (std::isfinite(v) && v == std::floor(v) && v >= 0 && v <= last) ? int(v) : 0;
}

inline int net_index(const Globals& g) { return checked_index(g.selectednet, 12); }
inline int background_index(const Globals& g) { return checked_index(g.selectedachtergrond, 5); }
// A stored level: anything but a positive number acts as the start level.
inline double usable_level(double v, double start) {
    return (std::isfinite(v) && v > 0) ? v : start;
}
// A stored price: anything but a positive whole number acts as the start price.
inline double usable_price(double v, double start) {
    return (std::isfinite(v) && v > 0 && v == std::floor(v)) ? v : start;
}

// The heart's refill setting (seconds-ish level 8 .. 5.5); anything unusable acts as 8.
inline double heart_level(const Globals& g) {
    return usable_level(g.hartjetimer, 8);
}
// The disco time in seconds (10 .. 20); anything unusable acts as 10, so a disco always has a
// length to drain its bar over.
inline double disco_seconds(const Globals& g) {
    return usable_level(g.discotimer, 10);
}

// The round's tune by tune index (selectedmuziekje); the shop's previews play the same ones.
inline constexpr std::array<const char*, 6> kRoundTunes = {
    "snd_muziekje2", "snd_muziekje", "snd_muziekje3", "snd_muziekje4", "snd_halloweensoundtrack",
    "snd_kerstmuziekje"};

// The round's tune for a tune index; empty for an index outside the table (the tune stays).
inline std::string round_tune(double index) {
    if (!(index >= 0 && index < double(kRoundTunes.size())) || index != std::floor(index)) return {};
    return kRoundTunes[std::size_t(index)];
}

// The tune the next round plays: the chosen one; for an index outside the table, the tune as it is.
inline std::string next_round_tune(const Globals& g) {
    std::string tune = round_tune(g.selectedmuziekje);
    return tune.empty() ? g.liedje : tune;
}

}  // namespace game
