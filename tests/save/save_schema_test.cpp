/*
 * Checks the game's save schema against a list typed out by hand, then checks key lookup and the
 * tie between each entry and a member of game::Globals. The first test walks schema and list side
 * by side by index, so the order of the keys counts as much as their kinds and defaults. The
 * second asks for keys the schema does not hold. The last reads the schema alone and gathers its
 * member pointers in two vectors, one for each kind, to see that no two entries share a copy. The
 * tests share only constants, so they can run in any order.
 */
#include "shell/save_schema.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::SaveKind;

// The kind decides how the default is read: a number is compared as it stands, a boolean through
// fallback != 0. The row for "muziek" thus stores 1.0 and expects true.
struct Golden {
    std::string key;
    SaveKind kind;
    double fallback;  // a bool key's default as true/false
};

constexpr SaveKind N = SaveKind::number;
constexpr SaveKind B = SaveKind::boolean;

// Written out again on purpose: existing files depend on every key, kind and default.
const std::vector<Golden> kGolden = {
    {"highscore", N, 0},
    {"munten", N, 0},
    {"muziek", B, true},
    {"geluid", B, true},
    {"gevangentotaal", N, 0},
    {"eerstekeerhetspelspelen", B, true},
    {"aantalboeren", N, 0},
    {"aantalballonnen", N, 0},
    {"aantalrecycles", N, 0},
    {"selectedmuziekje", N, 0},
    {"selectednet", N, 0},
    {"selectedachtergrond", N, 0},
    {"vibratie", B, true},
    {"halloween", B, false},
    {"snoepjes", N, 0},
    {"pompoen", B, false},
    {"muziekje5", B, false},
    {"logversie", N, 0},
    {"candycanes", N, 0},
    {"kerst", B, false},
    {"muziekje6", B, false},
    {"aantalkaasbroodjes", N, 0},
    {"aantalsaucijzenbroodjes", N, 0},
    {"aantalkaasstengels", N, 0},
    {"aantalworstenbroodjes", N, 0},
    {"aantalkaneelbroodjes", N, 0},
    {"aantalcroissants", N, 0},
    {"aantalfantasiebroodjes", N, 0},
    {"aantalpizzabroodjes", N, 0},
    {"aantalgehaktbalbroodjes", N, 0},
    {"aantalxxlkwamboletbroodjes", N, 0},
    {"aantalzilverenkwamboletbroodjes", N, 0},
    {"aantalbronzenkwamboletbroodjes", N, 0},
    {"discotimer", N, 10},
    {"prijsdisco", N, 2000},
    {"hartjetimer", N, 8},
    {"prijshartje", N, 2000},
    {"aantalkerenvangnet", N, 0},
    {"aantalkerenplastictas", N, 0},
    {"aantalkerendedoos", N, 0},
    {"aantalkerenfortnighttas", N, 0},
    {"aantalkerendebaby", N, 0},
    {"aantalkerenwinkelmand", N, 0},
    {"aantalkerenoven", N, 0},
    {"kaasbroodje", B, false},
    {"worstenbroodje", B, false},
    {"croissant", B, false},
    {"goudenkwamboletbroodje", B, false},
    {"kaneelbroodje", B, false},
    {"kaasstengel", B, false},
    {"saucijzenbroodje", B, false},
    {"fantasiebroodje", B, false},
    {"gehaktbalbroodje", B, false},
    {"pizzabroodje", B, false},
    {"xxlkwamboletbroodje", B, false},
    {"zilverenkwamboletbroodje", B, false},
    {"bronzenkwamboletbroodje", B, false},
    {"diamantenkwamboletbroodje", B, false},
    {"kerststol", B, false},
    {"muziekje2", B, false},
    {"muziekje3", B, false},
    {"muziekje4", B, false},
    {"plastictas", B, false},
    {"debaby", B, false},
    {"oven", B, false},
    {"koetsjietas", B, false},
    {"goudenvangnet", B, false},
    {"kartonnendoos", B, false},
    {"fortnighttas", B, false},
    {"winkelmand", B, false},
    {"kerstslee", B, false},
    {"vriezer", B, false},
    {"airfryer", B, false},
    {"zonsopkomst", B, false},
    {"avond", B, false},
    {"nacht", B, false},
    {"aantalspelopstarten", N, 0},
    {"aantalgamesgespeeld", N, 0},
    {"puntentotaal", N, 0},
    {"aantalads", N, 0},
    {"jaar", N, 0},
    {"maand", N, 0},
    {"dag", N, 0},
    {"adslimit", N, 0},
    {"distancetraveld", N, 0},
    {"muntentotaal", N, 0},
    {"tijdgespeeld", N, 0},
    {"gratismunten", B, false},
};

TEST(SaveSchema, MatchesTheGoldenListInOrder) {
    const auto& schema = game::save_schema();
    // An ASSERT, because the loop indexes kGolden with positions of the schema: a longer schema
    // would otherwise read past the end of the list.
    ASSERT_EQ(schema.size(), kGolden.size());
    for (std::size_t i = 0; i < schema.size(); ++i) {
        const auto& want = kGolden[i];
        EXPECT_EQ(schema[i].key, want.key) << i;
        EXPECT_EQ(schema[i].kind, want.kind) << want.key;
        // Only the default that belongs to the kind is compared; the entry's other default is left
        // out of the test.
        if (want.kind == N)
            EXPECT_EQ(schema[i].number_default, want.fallback) << want.key;
        else
            EXPECT_EQ(schema[i].bool_default, want.fallback != 0) << want.key;
        // Lookup has to lead back to the same position. This also catches a key listed twice,
        // since one string cannot give two different indices.
        EXPECT_EQ(game::save_key_index(want.key), i) << want.key;
    }
}

TEST(SaveSchema, LookupOfAnUnknownKeyFindsNothing) {
    EXPECT_EQ(game::save_key_index("onbekend"), std::nullopt);
    EXPECT_EQ(game::save_key_index(""), std::nullopt);
    // Differs from the key "munten" only in its capital, so lookup has to respect case.
    EXPECT_EQ(game::save_key_index("Munten"), std::nullopt);
}

}  // namespace

namespace {

// Every key but the controller's own "highscore" is read into one global of its own kind: a
// key without a copy would be stored and never read back.
TEST(SaveSchema, EveryKeyButHighscoreHasOneWorkingCopyOfItsKind) {
    // Pointers to members need no Globals object, and two of them compare equal exactly when they
    // name the same member.
    std::vector<double game::Globals::*> numbers;
    std::vector<bool game::Globals::*> bools;
    for (const auto& entry : game::save_schema()) {
        const bool own = std::string(entry.key) == "highscore";
        const bool number = entry.kind == SaveKind::number;
        // The exception for "highscore" is needed only here, as it is a number. With the next
        // line, an entry that has both copies, or one of the wrong kind, fails.
        EXPECT_EQ(entry.number_copy != nullptr, number && !own) << entry.key;
        EXPECT_EQ(entry.bool_copy != nullptr, !number) << entry.key;
        if (entry.number_copy) numbers.push_back(entry.number_copy);
        if (entry.bool_copy) bools.push_back(entry.bool_copy);
    }
    EXPECT_EQ(numbers.size() + bools.size(), game::kSaveKeyCount - 1);
    // Two keys that share a global would each count 2 here.
    for (auto copy : numbers) EXPECT_EQ(std::count(numbers.begin(), numbers.end(), copy), 1);
    for (auto copy : bools) EXPECT_EQ(std::count(bools.begin(), bools.end(), copy), 1);
}

}  // namespace
