/*
 * Maps a roll to an object name through one table of ranges. Both lookups share owned_slot and
 * differ only in the name they take and their fallback, so they hold no state and make no random
 * draw themselves.
 */
#include "round/spawn_table.hpp"

namespace game {

namespace {

using G = Globals;

// The ranges cover 1 to 100 without gap or overlap, so a slot's width is its chance in percent.
// With nothing owned, the main snack takes all but 78 to 85, which is 92 percent.
constexpr std::array<SpawnSlot, 17> kSlots = {{
    {1, 10, &G::kaasbroodje, "obj_kaasbroodje", "obj_beschimmeldekaasbroodje"},
    {11, 20, &G::saucijzenbroodje, "obj_saucijzenbroodje", "obj_beschimmeldsaucijzenbroodje"},
    {21, 28, &G::kaasstengel, "obj_kaasstengel", "obj_beschimmeldkaasstengel"},
    {29, 36, &G::worstenbroodje, "obj_worstenbroodje", "obj_beschimmeldworstenbroodje"},
    {37, 42, &G::croissant, "obj_croissant", "obj_beschimmeldcroissant"},
    {43, 48, &G::kaneelbroodje, "obj_kaneelbroodje", "obj_beschimmeldkaneelbroodje"},
    {49, 52, &G::gehaktbalbroodje, "obj_gehaktbalbroodje", "obj_beschimmeldgehaktbalbroodje"},
    {53, 56, &G::pizzabroodje, "obj_pizzabroodje", "obj_beschimmeldpizzabroodje"},
    {57, 58, &G::fantasiebroodje, "obj_fantasiebroodje", "obj_beschimmeldfantasiebroodje"},
    {59, 60, &G::xxlkwamboletbroodje, "obj_xxlkwamboletbroodje", "obj_beschimmeldxxlkwamboletbroodje"},
    {61, 61, &G::bronzenkwamboletbroodje, "obj_bronzenkwamboletbroodje", nullptr},
    {62, 62, &G::zilverenkwamboletbroodje, "obj_zilverenkwamboletbroodje", nullptr},
    {63, 67, &G::goudenkwamboletbroodje, "obj_goudenkwamboletbroodje", nullptr},
    {68, 72, &G::diamantenkwamboletbroodje, "obj_diamantenkwamboletbroodje", nullptr},
    {73, 77, &G::kerststol, "obj_kerststol", "obj_beschimmeldkersstol"},
    {78, 85, nullptr, "obj_snoepje", nullptr},  // the candy cane falls in every round
    {86, 100, nullptr, kMainSnack, nullptr},
}};

// The slot of a roll while its snack is owned; null when the roll gives the main snack.
const SpawnSlot* owned_slot(const Globals& g, int roll) {
    // The first matching range decides, owned or not: roll 15 without saucijzenbroodje gives null,
    // hence the main snack. A roll outside 1 to 100 ends the same way.
    for (const SpawnSlot& s : kSlots)
        if (roll >= s.first && roll <= s.last) return (!s.owned || g.*s.owned) ? &s : nullptr;
    return nullptr;
}

}  // namespace

const std::array<SpawnSlot, 17>& spawn_slots() {
    return kSlots;
}

const char* snack_for_roll(const Globals& g, int roll) {
    const SpawnSlot* s = owned_slot(g, roll);
    return s ? s->snack : kMainSnack;
}

const char* spoiled_for_roll(const Globals& g, int roll) {
    const SpawnSlot* s = owned_slot(g, roll);
    // Two cases fall back: an unowned slot, and one without a twin, such as roll 80.
    return (s && s->spoiled) ? s->spoiled : kMainSpoiled;
}

}  // namespace game
