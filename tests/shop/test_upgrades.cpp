// The disco and heart upgrades: five purchases up a ladder of doubling prices, each stored in
// one save; at the limit the tile shows its maxed image and the row its maxed texts.
#include "shop/obj_shop.hpp"
#include "shop/shop_fixture.hpp"

namespace shoptest {
namespace {

using G = game::Globals;

// One row holds all that differs between the two upgrades; both share the starting price of 2000
// and the five steps.
struct Upgrade {
    const char* tile;
    const char* level_key;
    const char* price_key;
    double G::*level;
    double start;
    // Negative for the heart, whose time gets shorter with each purchase: five steps take it from
    // 8 to 5.5, and the disco from 10 to 20.
    double step;
    // The text need not equal the level: the heart shows one less, so a level of 5.5 reads 4.50.
    const char* maxed_text;
    bool game::obj_shop::*maxed;
};

const Upgrade kUpgrades[] = {
    {"obj_koop_upgradedisco", "discotimer", "prijsdisco", &G::discotimer, 10, 2, "Huidige tijd: 20 Seconden",
     &game::obj_shop::discomax},
    {"obj_koop_upgradehartje", "hartjetimer", "prijshartje", &G::hartjetimer, 8, -0.5,
     "Huidige tijd: 4.50 Seconden", &game::obj_shop::hartjemax},
};

TEST(Upgrades, FivePurchasesClimbTheLadderEachInOneSave) {
    for (const Upgrade& u : kUpgrades) {
        SCOPED_TRACE(u.tile);
        // 2000 + 4000 + 8000 + 16000 + 32000 = 62000, so the last purchase leaves exactly 0.
        Shop s("rm_shop_upgrades", {{"munten", 62000}});  // exactly the five prices
        double price = 2000;
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(n);
            const double coins = s.g().munten;
            EXPECT_EQ(s.image(u.tile), 0);
            SaveWrites writes(s.h.save_dir());
            s.tap_and_wait(u.tile);
            // Balance, price and level change together, so they have to reach the file in the same
            // write.
            EXPECT_EQ(writes.count(), 1);
            EXPECT_EQ(s.g().munten, coins - price);
            EXPECT_EQ(s.g().*u.level, u.start + n * u.step);
            // Doubled before the stored price is checked, which is why the stored balance below
            // uses price / 2. In the first round price becomes 4000 and the file must hold 62000 -
            // 2000 = 60000 coins.
            price *= 2;
            EXPECT_EQ(s.stored_number(u.price_key), price);
            EXPECT_EQ(s.stored_number(u.level_key), u.start + n * u.step);
            EXPECT_EQ(s.stored_number("munten"), coins - (price / 2));
            // The hub counts an upgrade when it reaches its limit and not at each purchase, so the
            // count stays at 2 until the fifth.
            EXPECT_EQ(s.g().hoeveelupgrades, n == 5 ? 3 : 2);
            s.step();
        }
        EXPECT_EQ(s.g().munten, 0);
        EXPECT_EQ(s.image(u.tile), 3);
        EXPECT_TRUE(s.the_as<game::obj_shop>("obj_shop").*u.maxed);
        s.step();
        EXPECT_TRUE(s.h.canvas.drew_text(u.maxed_text));
        s.tap_and_wait(u.tile);  // maxed: nothing more
        EXPECT_EQ(s.h.sound->play_count("snd_kashing"), 5);
    }
}

TEST(Upgrades, TheDoubledPriceMayBeTooDear) {
    Shop s("rm_shop_upgrades", {{"munten", 5000}});
    s.tap_and_wait("obj_koop_upgradedisco");
    // The 3000 left is under the disco's new price of 4000 but covers the heart, which still costs
    // 2000.
    EXPECT_EQ(s.g().munten, 3000);
    s.step();
    EXPECT_EQ(s.image("obj_koop_upgradedisco"), 2);
    EXPECT_EQ(s.image("obj_koop_upgradehartje"), 0);
}

TEST(Upgrades, TheStartShowsOneLitMarkerEachAndTheTimes) {
    Shop s("rm_shop_upgrades", {{"munten", 100}});
    int lit = 0;
    // A lit marker is drawn with frame 1 and an unlit one with frame 0, so the sum of the frames
    // is the number lit.
    for (const auto& call : s.h.canvas.sprites_named("spr_blokje")) lit += call.frame;
    EXPECT_EQ(lit, 2);
    EXPECT_TRUE(s.h.canvas.drew_text("Huidige tijd:" + std::string(14, ' ') + "10 Seconden"));
    // The heart's level starts at 8 and is shown as 7.0.
    EXPECT_TRUE(s.h.canvas.drew_text("Huidige tijd:" + std::string(12, ' ') + "7.0 Seconden"));
    EXPECT_TRUE(s.h.canvas.drew_text("2000"));
    EXPECT_EQ(s.image("obj_koop_upgradedisco"), 2);
}

// The tile's maxed image follows the level; the row's maxed look needs the stored price too.
TEST(Upgrades, ALevelAtItsLimitWithALowStoredPriceStillShowsThePrice) {
    // 20 is the level's limit, but 32000 is below the 64000 that sets discomax, so the two
    // disagree on purpose.
    Shop s("rm_shop_upgrades", {{"discotimer", 20}, {"prijsdisco", 32000}});
    s.step();
    EXPECT_EQ(s.image("obj_koop_upgradedisco"), 3);
    EXPECT_FALSE(s.the_as<game::obj_shop>("obj_shop").discomax);
    EXPECT_TRUE(s.h.canvas.drew_text("32000"));
    int lit = 0;
    for (const auto& call : s.h.canvas.sprites_named("spr_blokje")) lit += call.frame;
    // The disco lights one marker at the start and one for each purchase: (20 - 10) / 2 + 1 = 6.
    EXPECT_EQ(lit, 7);  // six for the disco, one for the heart
}

TEST(Upgrades, OnlyCoinsPay) {
    // Either balance would cover the price of 2000 many times over, while no coins are stored.
    Shop s("rm_shop_upgrades", {{"candycanes", 100000}, {"snoepjes", 100000}});
    EXPECT_EQ(s.image("obj_koop_upgradehartje"), 2);
    s.tap_and_wait("obj_koop_upgradehartje");
    EXPECT_EQ(s.g().hartjetimer, 8);
}

// A stored price that is no positive whole number acts as the start price at each use (the
// tile, the row's price, the maxed look, the payment and the doubling); the stored value stays
// until a purchase writes the new price. A stored level that is no positive number acts as the
// start level.
TEST(Upgrades, UnusableStoredPricesAndLevelsActAsTheStart) {
    struct Case {
        const char* what;
        double price;       // stored
        double level;       // stored, for the disco
        double acts_price;  // what the purchase pays
        double next_level;  // after the purchase
    };
    const Case cases[] = {
        {"a negative price", -100, 10, 2000, 12},
        {"a price of zero", 0, 10, 2000, 12},
        {"a negative zero", -0.0, 10, 2000, 12},
        {"a fractional price", 2000.5, 10, 2000, 12},
        {"a tiny price", 0.25, 10, 2000, 12},
        {"a fractional price over the maxed mark", 64000.5, 12, 2000, 14},
        {"a negative level", 4000, -4, 4000, 12},
        {"a level of zero", 4000, 0, 4000, 12},
        {"a whole price off the ladder is a price", 3000, 10, 3000, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shop s("rm_shop_upgrades", {{"munten", 10000}, {"prijsdisco", c.price}, {"discotimer", c.level}});
        s.step();
        EXPECT_FALSE(s.the_as<game::obj_shop>("obj_shop").discomax);
        EXPECT_EQ(s.image("obj_koop_upgradedisco"), 0);
        EXPECT_TRUE(s.h.canvas.drew_text(eng::number_to_text(c.acts_price)));
        EXPECT_EQ(s.stored_number("prijsdisco"), c.price);  // left as it is
        s.tap_and_wait("obj_koop_upgradedisco");
        EXPECT_EQ(s.g().munten, 10000 - c.acts_price);
        EXPECT_EQ(s.g().discotimer, c.next_level);
        EXPECT_EQ(s.stored_number("prijsdisco"), c.acts_price * 2);
        EXPECT_EQ(s.stored_number("discotimer"), c.next_level);
        EXPECT_EQ(s.stored_number("munten"), 10000 - c.acts_price);
    }
    // The heart likewise.
    Shop s("rm_shop_upgrades", {{"munten", 10000}, {"prijshartje", -1}, {"hartjetimer", -8}});
    s.tap_and_wait("obj_koop_upgradehartje");
    EXPECT_EQ(s.g().munten, 8000);
    EXPECT_EQ(s.stored_number("prijshartje"), 4000);
    EXPECT_EQ(s.stored_number("hartjetimer"), 7.5);
}

}  // namespace
}  // namespace shoptest
