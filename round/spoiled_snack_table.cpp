/*
 * Holds the fixed rows that describe the spoiled snacks, handed out by reference, so a caller may
 * keep pointers to them.
 */
#include "round/spoiled_snack_table.hpp"

namespace game {

namespace {

// The names must match the spawn table's spoiled names letter for letter, "kersstol" included,
// since the spawner creates by name: eleven twins plus the main spoiled snack make twelve. A new
// row needs the array size raised here and in the accessor's type.
constexpr std::array<SpoiledSnackKind, 12> kKinds = {{
    {"obj_beschimmeldekwamboletbroodje", "spr_beschimmeldekwamboletbroodje", true, false},
    {"obj_beschimmeldekaasbroodje", "spr_beschimmeldekaasbroodje", false, false},
    {"obj_beschimmeldsaucijzenbroodje", "spr_beschimmeldsaucijzenbroodje", false, false},
    {"obj_beschimmeldkaasstengel", "spr_beschimmeldkaasstengel", false, false},
    {"obj_beschimmeldworstenbroodje", "spr_beschimmeldworstenbroodje", false, false},
    {"obj_beschimmeldcroissant", "spr_beschimmeldcroissant", false, false},
    {"obj_beschimmeldkaneelbroodje", "spr_beschimmeldkaneelbroodje", false, true},
    {"obj_beschimmeldgehaktbalbroodje", "spr_beschimmeldgehaktbalbroodje", false, false},
    {"obj_beschimmeldpizzabroodje", "spr_beschimmeldpizzabroodje", false, false},
    {"obj_beschimmeldfantasiebroodje", "spr_beschimmeldfantasiebroodje", false, true},
    {"obj_beschimmeldxxlkwamboletbroodje", "spr_beschimmeldxxlkwamboletbroodje", false, false},
    {"obj_beschimmeldkersstol", "spr_beschimmeldkersstol", false, false},
}};

}  // namespace

const std::array<SpoiledSnackKind, 12>& spoiled_snack_kinds() {
    return kKinds;
}

}  // namespace game
