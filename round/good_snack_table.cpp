/*
 * Keeps the good snacks as constant rows and hands out the whole table by reference, so a reader
 * gets the rows themselves and not a copy.
 */
#include "round/good_snack_table.hpp"

namespace game {

namespace {

using G = Globals;

// Values are matched to the fields of GoodSnackKind by position, so moving or inserting a field
// there means changing the rows as well. An entry such as &G::aantalcroissantsingame names a
// counter without holding its value: it needs a Globals object to be read or raised. Four rows
// have nullptr there, so test it before use. The size is part of the type: a row too many does not
// compile, so change the 16 here and in the accessor together.
constexpr std::array<GoodSnackKind, 16> kKinds = {{
    {"obj_kwamboletbroodje", "spr_kwamboletbroodje", 1, 1.05, 100, 0, 3, nullptr, false, -1, 0},
    {"obj_kaasbroodje", "spr_kaasbroodje", 2, 1.1, 100, 1, 8, &G::aantalkaasbroodjesingame, false, -1, 0},
    {"obj_saucijzenbroodje", "spr_saucijzenbroodje", 4, 1.1, 0, 2, 15, &G::aantalsaucijzenbroodjesingame,
     false, -1, 0},
    {"obj_kaasstengel", "spr_kaasstengel", 6, 1.1, 100, 3, 8, &G::aantalkaasstengelsingame, false, -1, 0},
    {"obj_worstenbroodje", "spr_worstenbroodje", 8, 1.1, 0, 4, 15, &G::aantalworstenbroodjesingame, false, -1,
     0},
    {"obj_croissant", "spr_croissant", 10, 1.1, 100, 5, 0, &G::aantalcroissantsingame, false, -1, 0},
    {"obj_kaneelbroodje", "spr_kaneelbroodje", 12, 1.1, 100, 6, 9, &G::aantalkaneelbroodjesingame, false, -1,
     0},
    {"obj_gehaktbalbroodje", "spr_gehaktbalbroodje", 15, 1.1, 100, 5, 0, &G::aantalgehaktbalbroodjesingame,
     false, -1, 0},
    {"obj_pizzabroodje", "spr_pizzabroodje", 20, 1.1, 100, 5, 0, &G::aantalpizzabroodjesingame, false, -1, 0},
    {"obj_fantasiebroodje", "spr_fantasiebroodje", 50, 1.1, 100, 9, 2, &G::aantalfantasiebroodjesingame, true,
     -1, 0},
    {"obj_xxlkwamboletbroodje", "spr_xxlkwamboletbroodje", 75, 1.1, 100, 5, 0,
     &G::aantalxxlkwamboletbroodjesingame, false, -1, 0},
    {"obj_bronzenkwamboletbroodje", "spr_bronzenkwamboletbroodje", 100, 1.1, 100, 5, 0,
     &G::aantalbronzenkwamboletbroodjesingame, false, -1, 0},
    {"obj_zilverenkwamboletbroodje", "spr_zilverenkwamboletbroodje", 125, 1.1, 100, 5, 0,
     &G::aantalzilverenkwamboletbroodjesingame, false, -1, 0},
    {"obj_goudenkwamboletbroodje", "spr_goudenkwamboletbroodje", 30, 1.1, 100, 8, 4, nullptr, false, 5, 120},
    {"obj_diamantenkwamboletbroodje", "spr_diamantenkwamboletbroodje", 100, 1.1, 100, 5, 0, nullptr, false, 1,
     50},
    {"obj_kerststol", "spr_kerststol", 15, 1.1, 100, 5, 0, nullptr, false, -1, 0},
}};

}  // namespace

// The table lasts for the whole run, so pointers to its rows stay valid.
const std::array<GoodSnackKind, 16>& good_snack_kinds() {
    return kKinds;
}

}  // namespace game
