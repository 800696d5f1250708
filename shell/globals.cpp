/*
 * Lookup tables that let other code walk over groups of Globals fields without naming them. Each
 * row of the two stored tables pairs a save key with a pointer to the member that holds its
 * working copy; a third table lists the per-round snack counters. The tables hold no values
 * themselves: a caller applies the member pointer to its own Globals, as in g.*row.global. Numbers
 * and flags are kept apart because a member pointer has one fixed type.
 */
#include "shell/globals.hpp"

#include <array>

namespace game {

namespace {

// A new stored number needs a member in Globals, a row here and a larger array size. Too many rows
// for the size do not compile, but too few do: the rest is filled with null keys and null member
// pointers, which a loop over the table would then use. The key is what identifies the value in
// the save file, so a member can be renamed freely while its key must stay. The row "prijsdisco"
// shows this: it leads to prijsdiscoupgrade, which is 2000 in a fresh Globals.
constexpr std::array<StoredNumber, 45> kNumbers{{
    {"munten", &Globals::munten},
    {"gevangentotaal", &Globals::gevangentotaal},
    {"aantalboeren", &Globals::aantalboeren},
    {"aantalballonnen", &Globals::aantalballonnen},
    {"aantalrecycles", &Globals::aantalrecycles},
    {"selectedmuziekje", &Globals::selectedmuziekje},
    {"selectednet", &Globals::selectednet},
    {"selectedachtergrond", &Globals::selectedachtergrond},
    {"snoepjes", &Globals::snoepjes},
    {"logversie", &Globals::logversie},
    {"candycanes", &Globals::candycanes},
    {"aantalkaasbroodjes", &Globals::aantalkaasbroodjes},
    {"aantalsaucijzenbroodjes", &Globals::aantalsaucijzenbroodjes},
    {"aantalkaasstengels", &Globals::aantalkaasstengels},
    {"aantalworstenbroodjes", &Globals::aantalworstenbroodjes},
    {"aantalkaneelbroodjes", &Globals::aantalkaneelbroodjes},
    {"aantalcroissants", &Globals::aantalcroissants},
    {"aantalfantasiebroodjes", &Globals::aantalfantasiebroodjes},
    {"aantalpizzabroodjes", &Globals::aantalpizzabroodjes},
    {"aantalgehaktbalbroodjes", &Globals::aantalgehaktbalbroodjes},
    {"aantalxxlkwamboletbroodjes", &Globals::aantalxxlkwamboletbroodjes},
    {"aantalzilverenkwamboletbroodjes", &Globals::aantalzilverenkwamboletbroodjes},
    {"aantalbronzenkwamboletbroodjes", &Globals::aantalbronzenkwamboletbroodjes},
    {"discotimer", &Globals::discotimer},
    {"prijsdisco", &Globals::prijsdiscoupgrade},
    {"hartjetimer", &Globals::hartjetimer},
    {"prijshartje", &Globals::prijshartje},
    {"aantalkerenvangnet", &Globals::aantalkerenvangnet},
    {"aantalkerenplastictas", &Globals::aantalkerenplastictas},
    {"aantalkerendedoos", &Globals::aantalkerendedoos},
    {"aantalkerenfortnighttas", &Globals::aantalkerenfortnighttas},
    {"aantalkerendebaby", &Globals::aantalkerendebaby},
    {"aantalkerenwinkelmand", &Globals::aantalkerenwinkelmand},
    {"aantalkerenoven", &Globals::aantalkerenoven},
    {"aantalspelopstarten", &Globals::aantalspelopstarten},
    {"aantalgamesgespeeld", &Globals::aantalgamesgespeeld},
    {"puntentotaal", &Globals::puntentotaal},
    {"aantalads", &Globals::aantalads},
    {"jaar", &Globals::jaar},
    {"maand", &Globals::maand},
    {"dag", &Globals::dag},
    {"adslimit", &Globals::adslimit},
    {"distancetraveld", &Globals::distancetraveld},
    {"muntentotaal", &Globals::muntentotaal},
    {"tijdgespeeld", &Globals::tijdgespeeld},
}};

// The same size rule as for kNumbers applies. The rows mix settings, owned items and start-up
// flags, and their order does not follow the groups in Globals, so look a flag up by its key and
// not by its position. A double member put here by mistake does not compile.
constexpr std::array<StoredBool, 42> kBools{{
    {"muziek", &Globals::muziek},
    {"geluid", &Globals::geluid},
    {"eerstekeerhetspelspelen", &Globals::eerstekeerhetspelspelen},
    {"vibratie", &Globals::vibratie},
    {"halloween", &Globals::halloween},
    {"pompoen", &Globals::pompoen},
    {"muziekje5", &Globals::muziekje5},
    {"kerst", &Globals::kerst},
    {"muziekje6", &Globals::muziekje6},
    {"kaasbroodje", &Globals::kaasbroodje},
    {"worstenbroodje", &Globals::worstenbroodje},
    {"croissant", &Globals::croissant},
    {"goudenkwamboletbroodje", &Globals::goudenkwamboletbroodje},
    {"kaneelbroodje", &Globals::kaneelbroodje},
    {"kaasstengel", &Globals::kaasstengel},
    {"saucijzenbroodje", &Globals::saucijzenbroodje},
    {"fantasiebroodje", &Globals::fantasiebroodje},
    {"gehaktbalbroodje", &Globals::gehaktbalbroodje},
    {"pizzabroodje", &Globals::pizzabroodje},
    {"xxlkwamboletbroodje", &Globals::xxlkwamboletbroodje},
    {"zilverenkwamboletbroodje", &Globals::zilverenkwamboletbroodje},
    {"bronzenkwamboletbroodje", &Globals::bronzenkwamboletbroodje},
    {"diamantenkwamboletbroodje", &Globals::diamantenkwamboletbroodje},
    {"kerststol", &Globals::kerststol},
    {"muziekje2", &Globals::muziekje2},
    {"muziekje3", &Globals::muziekje3},
    {"muziekje4", &Globals::muziekje4},
    {"plastictas", &Globals::plastictas},
    {"debaby", &Globals::debaby},
    {"oven", &Globals::oven},
    {"koetsjietas", &Globals::koetsjietas},
    {"goudenvangnet", &Globals::goudenvangnet},
    {"kartonnendoos", &Globals::kartonnendoos},
    {"fortnighttas", &Globals::fortnighttas},
    {"winkelmand", &Globals::winkelmand},
    {"kerstslee", &Globals::kerstslee},
    {"vriezer", &Globals::vriezer},
    {"airfryer", &Globals::airfryer},
    {"zonsopkomst", &Globals::zonsopkomst},
    {"avond", &Globals::avond},
    {"nacht", &Globals::nacht},
    {"gratismunten", &Globals::gratismunten},
}};

// The order differs from the lifetime counts in kNumbers: croissants come before kaneelbroodjes
// here and after them there, and bronzen and zilveren are swapped too. Pairing the two lists by
// index would therefore add to the wrong totals. These counters have no save key.
// goudenkwamboletbroodje, diamantenkwamboletbroodje and kerststol have an owned flag but no
// counter in this list.
constexpr std::array<double Globals::*, 12> kRoundCounters = {
    &Globals::aantalkaasbroodjesingame,         &Globals::aantalsaucijzenbroodjesingame,
    &Globals::aantalkaasstengelsingame,         &Globals::aantalworstenbroodjesingame,
    &Globals::aantalcroissantsingame,           &Globals::aantalkaneelbroodjesingame,
    &Globals::aantalfantasiebroodjesingame,     &Globals::aantalpizzabroodjesingame,
    &Globals::aantalgehaktbalbroodjesingame,    &Globals::aantalxxlkwamboletbroodjesingame,
    &Globals::aantalbronzenkwamboletbroodjesingame, &Globals::aantalzilverenkwamboletbroodjesingame,
};

}  // namespace

// The pointers in the span are const, but the counters they lead to are not, so a caller can reset
// a round with g.*counter = 0 in a loop.
std::span<double Globals::* const> round_snack_counters() { return kRoundCounters; }

// The spans look into constants with static lifetime, so callers may keep them without copying the
// rows.
std::span<const StoredNumber> stored_numbers() { return kNumbers; }
std::span<const StoredBool> stored_bools() { return kBools; }

}  // namespace game
