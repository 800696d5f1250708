// The owned flags by kind of item, as the start-up recount and the shop's hub count them.
#pragma once

#include <array>

#include "shell/globals.hpp"

namespace game {

using Flag = bool Globals::*;

inline const std::array<Flag, 15>& snack_flags() {
    static constexpr std::array<Flag, 15> f = {
        &Globals::kaasbroodje,        &Globals::worstenbroodje,      &Globals::croissant,
        &Globals::goudenkwamboletbroodje, &Globals::kaneelbroodje,   &Globals::kaasstengel,
        &Globals::saucijzenbroodje,   &Globals::fantasiebroodje,     &Globals::gehaktbalbroodje,
        &Globals::pizzabroodje,       &Globals::xxlkwamboletbroodje, &Globals::bronzenkwamboletbroodje,
        &Globals::zilverenkwamboletbroodje, &Globals::diamantenkwamboletbroodje, &Globals::kerststol};
    return f;
}

inline const std::array<Flag, 5>& tune_flags() {
    static constexpr std::array<Flag, 5> f = {&Globals::muziekje2, &Globals::muziekje3, &Globals::muziekje4,
                                              &Globals::muziekje5, &Globals::muziekje6};
    return f;
}

// Nets 1..12 (net 0, the plain net, is free and counted by the base of 1).
inline const std::array<Flag, 12>& net_flags() {
    static constexpr std::array<Flag, 12> f = {
        &Globals::plastictas,  &Globals::debaby,     &Globals::oven,     &Globals::koetsjietas,
        &Globals::goudenvangnet, &Globals::kartonnendoos, &Globals::fortnighttas, &Globals::winkelmand,
        &Globals::pompoen,     &Globals::kerstslee,  &Globals::vriezer,  &Globals::airfryer};
    return f;
}

// Backgrounds 1..5 (the day background is free).
inline const std::array<Flag, 5>& background_flags() {
    static constexpr std::array<Flag, 5> f = {&Globals::zonsopkomst, &Globals::avond, &Globals::nacht,
                                              &Globals::halloween, &Globals::kerst};
    return f;
}

}  // namespace game
