// The price table, the stored upgrade prices and the catalogue's names.
#include "shell/obj_game.hpp"
#include "shell/selections.hpp"
#include "shop/catalogue.hpp"
#include "shop/obj_shop.hpp"
#include "shop/shop_fixture.hpp"

namespace shoptest {
namespace {

using G = game::Globals;

// Each row pairs a member pointer into the globals with the value expected there, so a price added
// to the game needs a row here and a higher row count below.
TEST(Prices, TheControllerSetsEveryPriceAsAShopRoomStarts) {
    struct Row {
        double G::*price;
        double value;
    };
    // clang-format off
    const Row rows[] = {
        {&G::prijskerststol, 500}, {&G::prijskaasbroodje, 50}, {&G::prijssaucijzenbroodje, 200},
        {&G::prijskaasstengel, 400}, {&G::prijsworstenbroodje, 750}, {&G::prijscroissant, 1300},
        {&G::prijskaneelbroodje, 2000}, {&G::prijsgehaktbalbroodje, 4000}, {&G::prijspizzabroodje, 6500},
        {&G::prijsfantasiebroodje, 10000}, {&G::prijsxxlkwamboletbroodje, 15000},
        {&G::prijsbronzenkwamboletbroodje, 20000}, {&G::prijszilverenkwamboletbroodje, 30000},
        {&G::prijsplastictas, 50}, {&G::prijsdebaby, 1500}, {&G::prijsoven, 2500}, {&G::prijskartonnendoos, 500},
        {&G::prijsfortnighttas, 1000}, {&G::prijswinkelmand, 2000}, {&G::prijspompoen, 100},
        {&G::prijskerstslee, 500}, {&G::prijsvriezer, 1000}, {&G::prijsairfryer, 10000},
        {&G::prijszonsopkomst, 750}, {&G::prijsavond, 750}, {&G::prijsnacht, 750}, {&G::prijskerst, 25},
        {&G::prijshalloween, 10}, {&G::prijsmuziekje2, 500}, {&G::prijsmuziekje3, 500},
        {&G::prijsmuziekje4, 500}, {&G::prijsmuziekje5, 10}, {&G::prijsmuziekje6, 25},
        {&G::prijsdiscoupgrade, 2000}, {&G::prijshartje, 2000},
    };
    // clang-format on
    ASSERT_EQ(std::size(rows), 35u);
    // No stored values are passed, so the 2000 expected for prijsdiscoupgrade and prijshartje is
    // what a shop shows when the test gives no upgrade price of its own.
    Shop s("rm_shop");
    for (const Row& r : rows) EXPECT_EQ(s.g().*r.price, r.value);
}

// The save key and the global differ for one of the two: prijsdisco is read into
// prijsdiscoupgrade, while prijshartje has the same name in both places.
TEST(Prices, TheUpgradePricesComeFromTheSaveAndMarkTheMaxedOnes) {
    struct Case {
        double stored;
        bool maxed;
    };
    // 32000 is still for sale and 64000 is not, so the limit lies between them; 128000 shows that
    // a price past the limit counts as maxed too, not just one exact value.
    for (const Case c : {Case{2000, false}, Case{32000, false}, Case{64000, true}, Case{128000, true}}) {
        Shop s("rm_shop_upgrades", {{"prijsdisco", c.stored}, {"prijshartje", c.stored}});
        auto& shop = s.the_as<game::obj_shop>("obj_shop");
        EXPECT_EQ(s.g().prijsdiscoupgrade, c.stored);
        EXPECT_EQ(s.g().prijshartje, c.stored);
        EXPECT_EQ(shop.discomax, c.maxed) << c.stored;
        EXPECT_EQ(shop.hartjemax, c.maxed) << c.stored;
    }
}

// The tables hold names as plain strings that are looked up at run time, so a mistyped one
// compiles and first shows up here.
TEST(Catalogue, EveryItemNamesAStoredFlagAndRegisteredObjects) {
    const eng::Registry& reg = game::registry();
    auto registered = [&](const char* name) { EXPECT_NE(reg.find(name), nullptr) << name; };
    // A row may have a null key, which means it has no flag to look up. For the others owned_flag
    // throws on an unknown name, so not throwing is the whole check.
    auto stored_flag = [](const char* key) {
        if (key) {
            EXPECT_NO_THROW(game::owned_flag(key)) << key;
        }
    };
    for (const auto& s : game::snack_items()) {
        stored_flag(s.key);
        for (const char* name : {s.snack, s.tile, s.info}) registered(name);
        // Both or neither: a snack with a price needs a confirm button to pay it, and one without
        // a price must not have a button.
        EXPECT_EQ(s.confirm != nullptr, s.price != nullptr) << s.key;
        if (s.confirm) registered(s.confirm);
    }
    for (const auto& n : game::net_items()) {
        stored_flag(n.key);
        registered(n.tile);
        registered(n.info);
    }
    for (const auto& b : game::background_items()) {
        stored_flag(b.key);
        registered(b.tile);
    }
    for (const auto& t : game::tune_items()) {
        stored_flag(t.key);
        registered(t.tile);
        registered(t.preview);
    }
    // One letter more than the real key kaasstengel. It must throw, or the no-throw checks above
    // would prove nothing.
    EXPECT_THROW(game::owned_flag("kaasstengels"), std::logic_error);
}

TEST(Catalogue, IndicesCoverTheirRangeOnceAndATunePlaysWhatItsRoundPlays) {
    // Two checks in one: at() throws for an index outside 0 to count - 1, a negative one included
    // since the cast makes it huge, and the counts of exactly 1 catch gaps and duplicates.
    // Thirteen nets must therefore use 0 to 12 once each.
    auto covers = [](auto items, int count) {
        std::vector<int> seen(std::size_t(count), 0);
        for (const auto& i : items) seen.at(std::size_t(i.index)) += 1;
        for (int n : seen) EXPECT_EQ(n, 1);
    };
    covers(game::net_items(), 13);
    covers(game::background_items(), 6);
    covers(game::tune_items(), 6);
    for (const auto& t : game::tune_items()) EXPECT_EQ(t.sound, game::round_tune(t.index)) << t.title;
}

}  // namespace
}  // namespace shoptest
