/*
 * Holds the fixed table of values in the save file and finds a key's position in it by name. The
 * rows are built at compile time by two small helpers, one per kind, and never change afterwards,
 * so the two lookup functions can be called at any moment and in any order. An index from
 * save_key_index() is a position in the array that save_schema() returns.
 */
#include "shell/save_schema.hpp"

namespace game {

namespace {

// The boolean default is a filler here, so a reader must look at kind before picking a default.
// The key pointer is stored as given and has to point at text that outlives the table, as a string
// literal does.
constexpr SaveKey number(const char* key, double fallback) {
    return {key, SaveKind::number, fallback, false};
}

// The numeric default is the filler in this case: flag("muziek", true) becomes {"muziek", boolean,
// 0, true}.
constexpr SaveKey flag(const char* key, bool fallback) {
    return {key, SaveKind::boolean, 0, fallback};
}

// Order matters only for reading the table; the file itself is keyed by name.
constexpr std::array<SaveKey, kSaveKeyCount> kSchema{{
    number("highscore", 0),
    number("munten", 0),
    flag("muziek", true),
    flag("geluid", true),
    number("gevangentotaal", 0),
    flag("eerstekeerhetspelspelen", true),
    number("aantalboeren", 0),
    number("aantalballonnen", 0),
    number("aantalrecycles", 0),
    number("selectedmuziekje", 0),
    number("selectednet", 0),
    number("selectedachtergrond", 0),
    flag("vibratie", true),
    flag("halloween", false),
    number("snoepjes", 0),
    flag("pompoen", false),
    flag("muziekje5", false),
    number("logversie", 0),
    number("candycanes", 0),
    flag("kerst", false),
    flag("muziekje6", false),
    number("aantalkaasbroodjes", 0),
    number("aantalsaucijzenbroodjes", 0),
    number("aantalkaasstengels", 0),
    number("aantalworstenbroodjes", 0),
    number("aantalkaneelbroodjes", 0),
    number("aantalcroissants", 0),
    number("aantalfantasiebroodjes", 0),
    number("aantalpizzabroodjes", 0),
    number("aantalgehaktbalbroodjes", 0),
    number("aantalxxlkwamboletbroodjes", 0),
    number("aantalzilverenkwamboletbroodjes", 0),
    number("aantalbronzenkwamboletbroodjes", 0),
    number("discotimer", 10),
    number("prijsdisco", 2000),
    number("hartjetimer", 8),
    number("prijshartje", 2000),
    number("aantalkerenvangnet", 0),
    number("aantalkerenplastictas", 0),
    number("aantalkerendedoos", 0),
    number("aantalkerenfortnighttas", 0),
    number("aantalkerendebaby", 0),
    number("aantalkerenwinkelmand", 0),
    number("aantalkerenoven", 0),
    flag("kaasbroodje", false),
    flag("worstenbroodje", false),
    flag("croissant", false),
    flag("goudenkwamboletbroodje", false),
    flag("kaneelbroodje", false),
    flag("kaasstengel", false),
    flag("saucijzenbroodje", false),
    flag("fantasiebroodje", false),
    flag("gehaktbalbroodje", false),
    flag("pizzabroodje", false),
    flag("xxlkwamboletbroodje", false),
    flag("zilverenkwamboletbroodje", false),
    flag("bronzenkwamboletbroodje", false),
    flag("diamantenkwamboletbroodje", false),
    flag("kerststol", false),
    flag("muziekje2", false),
    flag("muziekje3", false),
    flag("muziekje4", false),
    flag("plastictas", false),
    flag("debaby", false),
    flag("oven", false),
    flag("koetsjietas", false),
    flag("goudenvangnet", false),
    flag("kartonnendoos", false),
    flag("fortnighttas", false),
    flag("winkelmand", false),
    flag("kerstslee", false),
    flag("vriezer", false),
    flag("airfryer", false),
    flag("zonsopkomst", false),
    flag("avond", false),
    flag("nacht", false),
    number("aantalspelopstarten", 0),
    number("aantalgamesgespeeld", 0),
    number("puntentotaal", 0),
    number("aantalads", 0),
    number("jaar", 0),
    number("maand", 0),
    number("dag", 0),
    number("adslimit", 0),
    number("distancetraveld", 0),
    number("muntentotaal", 0),
    number("tijdgespeeld", 0),
    flag("gratismunten", false),
}};

}  // namespace

// Refers to static storage, so callers may keep the reference for the life of the program.
const std::array<SaveKey, kSaveKeyCount>& save_schema() {
    return kSchema;
}

// Text is compared exactly, case included, and the first match wins: "munten" gives 1. Position 0
// is a real answer, for "highscore", so test the optional itself and not its value.
std::optional<std::size_t> save_key_index(std::string_view key) {
    // Each row needs a key, since the comparison reads it as text. kSaveKeyCount must therefore
    // equal the number of rows: one row too many does not compile, but one too few leaves a last
    // row whose key is null.
    for (std::size_t i = 0; i < kSchema.size(); ++i)
        if (key == kSchema[i].key) return i;
    return std::nullopt;
}

}  // namespace game
