/*
 * Turns a drop roll into the pair of twins to drop. The rows split 1 to 100 into slots without
 * gaps or overlaps, and twin_for_roll takes the row whose slot holds the roll, provided the
 * player's Globals flag for that snack is set. A new row has to take its slots from its neighbours
 * and raise the array size.
 */
#include "round/twin_snack_table.hpp"

namespace game {

namespace {

using G = Globals;

// The Christmas stollen's twins follow the family's rule: twice its 15 points, colours for the
// disco twin.
constexpr std::array<TwinRow, 12> kRows = {{
    {1, 10, &G::kaasbroodje, 2, "obj_kaasbroodjespeciaal", "spr_kaasbroodjespeciaal", true,
     "obj_kaasbroodjegoud", "spr_kaasbroodjegoud"},
    {11, 20, &G::saucijzenbroodje, 4, "obj_saucijzenbroodjespeciaal", "spr_saucijzenbroodjespeciaal", true,
     "obj_saucijzenbroodjegoud", "spr_saucijzenbroodjegoud"},
    {21, 28, &G::kaasstengel, 6, "obj_kaasstengelspeciaal", "spr_kaasstengelspeciaal", true,
     "obj_kaasstengelgoud", "spr_kaasstengelgoud"},
    {29, 36, &G::worstenbroodje, 8, "obj_worstenbroodjespeciaal", "spr_worstenbroodjespeciaal", true,
     "obj_worstenbroodjegoud", "spr_worstenbroodjegoud"},
    {37, 42, &G::croissant, 10, "obj_croissantspeciaal", "spr_croissantspeciaal", true, "obj_croissantgoud",
     "spr_croissantgoud"},
    {43, 48, &G::kaneelbroodje, 12, "obj_kaneelbroodjespeciaal", "spr_kaneelbroodjespeciaal", true,
     "obj_kaneelbroodjegoud", "spr_kaneelbroodjegoud"},
    {49, 52, &G::gehaktbalbroodje, 15, "obj_gehaktbalbroodjespeciaal", "spr_gehaktbalbroodjespeciaal", true,
     "obj_gehaktbalbroodjegoud", "spr_gehaktbalbroodjegoud"},
    {53, 56, &G::pizzabroodje, 20, "obj_pizzabroodjespeciaal", "spr_pizzabroodjespeciaal", true,
     "obj_pizzabroodjegoud", "spr_pizzabroodjegoud"},
    {57, 58, &G::fantasiebroodje, 50, "obj_fantasiebroodjespeciaal", "spr_fantasiebroodjespeciaal", true,
     "obj_fantasiebroodjegoud", "spr_fantasiebroodjegoud"},
    {59, 60, &G::xxlkwamboletbroodje, 75, "obj_xxlkwamboletbroodjespeciaal",
     "spr_xxlkwamboletbroodjespeciaal", true, "obj_xxlkwamboletbroodjegoud", "spr_xxlkwamboletbroodjegoud"},
    {61, 65, &G::kerststol, 15, "obj_kerststolspeciaal", "spr_kerststolspeciaal", true, "obj_kerststolgoud",
     "spr_kerststolgoud"},
    {66, 100, nullptr, 1, "obj_kwamboletspeciaal", "spr_kwamboletspeciaal", false, "obj_kwamboletbroodjegoud",
     "spr_kwamboletbroodjegoud"},
}};

}  // namespace

// The rows live as long as the program, so a TwinSnack may keep a reference to its row.
const std::array<TwinRow, 12>& twin_rows() {
    return kRows;
}

// A roll of 15 lands in slot 11 to 20: with saucijzenbroodje set it gives that row, without it the
// last one. The slot of an unowned snack is thus added to the main snack's 66 to 100.
const TwinRow& twin_for_roll(const Globals& g, int roll) {
    // The null test must come before g.*r.owned, since a null member pointer may not be followed.
    for (const TwinRow& r : kRows)
        if (roll >= r.first && roll <= r.last && (!r.owned || g.*r.owned)) return r;
    // Also the answer for a roll outside 1 to 100.
    return kRows.back();
}

}  // namespace game
