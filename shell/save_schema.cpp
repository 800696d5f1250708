/*
 * Builds one constant table that ties each save key to its kind, its default and the Globals
 * member that mirrors it, then offers that table whole or by position. Two small constexpr helpers
 * shape the rows, so a row's kind, its default and the type of its member pointer cannot disagree.
 * Callers turn a key's text into an index with the lookup and use that index in the array the
 * accessor returns; both read the same table, so the two stay in step. Nothing here changes at run
 * time, and no call has to come before another.
 */
#include "shell/save_schema.hpp"

namespace game {

namespace {

using G = Globals;

// Makes a numeric row. The member pointer may be left out, which "highscore" alone does, so code
// that walks the schema must test number_copy for null before using it. The key text and the
// member name are independent: "prijsdisco" is mirrored by prijsdiscoupgrade. Renaming the member
// is therefore harmless to stored data, while changing the key text loses touch with values saved
// under the old one.
constexpr SaveKey number(const char* key, double fallback, double G::*copy = nullptr) {
    // The half of the row that belongs to the other kind is filled with false and a null pointer.
    // For "hartjetimer" this gives kind number, number_default 8, bool_default false and a null
    // bool_copy.
    return {key, SaveKind::number, fallback, false, copy, nullptr};
}

// Makes a boolean row. Unlike the numeric helper it has no default for the member pointer, so a
// flag without a working copy does not compile unless null is passed explicitly.
constexpr SaveKey flag(const char* key, bool fallback, bool G::*copy) {
    return {key, SaveKind::boolean, 0, fallback, nullptr, copy};
}

// Order matters only for reading the table; the file itself is keyed by name. Each key names
// the global that is its working copy, so a key cannot be stored without being read back.
constexpr std::array<SaveKey, kSaveKeyCount> kSchema{{
    number("highscore", 0),
    number("munten", 0, &G::munten),
    flag("muziek", true, &G::muziek),
    flag("geluid", true, &G::geluid),
    number("gevangentotaal", 0, &G::gevangentotaal),
    flag("eerstekeerhetspelspelen", true, &G::eerstekeerhetspelspelen),
    number("aantalboeren", 0, &G::aantalboeren),
    number("aantalballonnen", 0, &G::aantalballonnen),
    number("aantalrecycles", 0, &G::aantalrecycles),
    number("selectedmuziekje", 0, &G::selectedmuziekje),
    number("selectednet", 0, &G::selectednet),
    number("selectedachtergrond", 0, &G::selectedachtergrond),
    flag("vibratie", true, &G::vibratie),
    flag("halloween", false, &G::halloween),
    number("snoepjes", 0, &G::snoepjes),
    flag("pompoen", false, &G::pompoen),
    flag("muziekje5", false, &G::muziekje5),
    number("logversie", 0, &G::logversie),
    number("candycanes", 0, &G::candycanes),
    flag("kerst", false, &G::kerst),
    flag("muziekje6", false, &G::muziekje6),
    number("aantalkaasbroodjes", 0, &G::aantalkaasbroodjes),
    number("aantalsaucijzenbroodjes", 0, &G::aantalsaucijzenbroodjes),
    number("aantalkaasstengels", 0, &G::aantalkaasstengels),
    number("aantalworstenbroodjes", 0, &G::aantalworstenbroodjes),
    number("aantalkaneelbroodjes", 0, &G::aantalkaneelbroodjes),
    number("aantalcroissants", 0, &G::aantalcroissants),
    number("aantalfantasiebroodjes", 0, &G::aantalfantasiebroodjes),
    number("aantalpizzabroodjes", 0, &G::aantalpizzabroodjes),
    number("aantalgehaktbalbroodjes", 0, &G::aantalgehaktbalbroodjes),
    number("aantalxxlkwamboletbroodjes", 0, &G::aantalxxlkwamboletbroodjes),
    number("aantalzilverenkwamboletbroodjes", 0, &G::aantalzilverenkwamboletbroodjes),
    number("aantalbronzenkwamboletbroodjes", 0, &G::aantalbronzenkwamboletbroodjes),
    number("discotimer", 10, &G::discotimer),
    number("prijsdisco", 2000, &G::prijsdiscoupgrade),
    number("hartjetimer", 8, &G::hartjetimer),
    number("prijshartje", 2000, &G::prijshartje),
    number("aantalkerenvangnet", 0, &G::aantalkerenvangnet),
    number("aantalkerenplastictas", 0, &G::aantalkerenplastictas),
    number("aantalkerendedoos", 0, &G::aantalkerendedoos),
    number("aantalkerenfortnighttas", 0, &G::aantalkerenfortnighttas),
    number("aantalkerendebaby", 0, &G::aantalkerendebaby),
    number("aantalkerenwinkelmand", 0, &G::aantalkerenwinkelmand),
    number("aantalkerenoven", 0, &G::aantalkerenoven),
    flag("kaasbroodje", false, &G::kaasbroodje),
    flag("worstenbroodje", false, &G::worstenbroodje),
    flag("croissant", false, &G::croissant),
    flag("goudenkwamboletbroodje", false, &G::goudenkwamboletbroodje),
    flag("kaneelbroodje", false, &G::kaneelbroodje),
    flag("kaasstengel", false, &G::kaasstengel),
    flag("saucijzenbroodje", false, &G::saucijzenbroodje),
    flag("fantasiebroodje", false, &G::fantasiebroodje),
    flag("gehaktbalbroodje", false, &G::gehaktbalbroodje),
    flag("pizzabroodje", false, &G::pizzabroodje),
    flag("xxlkwamboletbroodje", false, &G::xxlkwamboletbroodje),
    flag("zilverenkwamboletbroodje", false, &G::zilverenkwamboletbroodje),
    flag("bronzenkwamboletbroodje", false, &G::bronzenkwamboletbroodje),
    flag("diamantenkwamboletbroodje", false, &G::diamantenkwamboletbroodje),
    flag("kerststol", false, &G::kerststol),
    flag("muziekje2", false, &G::muziekje2),
    flag("muziekje3", false, &G::muziekje3),
    flag("muziekje4", false, &G::muziekje4),
    flag("plastictas", false, &G::plastictas),
    flag("debaby", false, &G::debaby),
    flag("oven", false, &G::oven),
    flag("koetsjietas", false, &G::koetsjietas),
    flag("goudenvangnet", false, &G::goudenvangnet),
    flag("kartonnendoos", false, &G::kartonnendoos),
    flag("fortnighttas", false, &G::fortnighttas),
    flag("winkelmand", false, &G::winkelmand),
    flag("kerstslee", false, &G::kerstslee),
    flag("vriezer", false, &G::vriezer),
    flag("airfryer", false, &G::airfryer),
    flag("zonsopkomst", false, &G::zonsopkomst),
    flag("avond", false, &G::avond),
    flag("nacht", false, &G::nacht),
    number("aantalspelopstarten", 0, &G::aantalspelopstarten),
    number("aantalgamesgespeeld", 0, &G::aantalgamesgespeeld),
    number("puntentotaal", 0, &G::puntentotaal),
    number("aantalads", 0, &G::aantalads),
    number("jaar", 0, &G::jaar),
    number("maand", 0, &G::maand),
    number("dag", 0, &G::dag),
    number("adslimit", 0, &G::adslimit),
    number("distancetraveld", 0, &G::distancetraveld),
    number("muntentotaal", 0, &G::muntentotaal),
    number("tijdgespeeld", 0, &G::tijdgespeeld),
    flag("gratismunten", false, &G::gratismunten),
}};

}  // namespace

// Hands out a reference to the constant table itself, which lives as long as the program, so
// callers may keep the reference or pointers to rows.
const std::array<SaveKey, kSaveKeyCount>& save_schema() {
    return kSchema;
}

// Linear search by exact, case-sensitive text: "muziek" gives 2 and "muziekje2" gives 59, while
// "Muziek" gives nothing. Should a key ever be listed twice, the first row wins and the second
// can't be reached by name.
std::optional<std::size_t> save_key_index(std::string_view key) {
    for (std::size_t i = 0; i < kSchema.size(); ++i)
        if (key == kSchema[i].key) return i;
    return std::nullopt;
}

}  // namespace game
