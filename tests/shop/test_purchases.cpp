// Every kind of purchase: the balance falls by the price, the item is owned (and in use), the
// hub's count grows, and all of it reaches the file in one save. Too little money buys nothing;
// owned items select instead; the confirm button looks again before it pays.
#include <set>
#include <string>

#include "shop/catalogue.hpp"
#include "shop/popup.hpp"
#include "shop/shop_fixture.hpp"

namespace shoptest {
namespace {

using G = game::Globals;

// One row drives both the purchase that just succeeds and the one that fails for a single coin.
// The expected numbers are written out here, not read from the catalogue, so a wrong catalogue
// entry can't confirm itself.
struct Purchase {
    const char* room;
    const char* tile;
    const char* currency;  // the balance's save key
    double price;
    // Serves twice: as the save key read back from the file and as the name that owned_flag turns
    // into a global.
    const char* owned;
    const char* selection;  // null for snacks and upgrades
    // The index stored under the selection key. It is compared only when selection is set, so the
    // 0 in the snack rows has no meaning.
    double selected;
    double G::*count;
    // Whether this purchase asks the player for a review, which must then happen exactly once.
    bool review;
};

// clang-format off
const Purchase kPurchases[] = {
    {"rm_shop_broodjes", "obj_koop_kaasbroodje", "munten", 50, "kaasbroodje", nullptr, 0, &G::hoeveelbroodjes, false},
    {"rm_shop_broodjes", "obj_koop_kaasstengel", "munten", 400, "kaasstengel", nullptr, 0, &G::hoeveelbroodjes, true},
    {"rm_shop_broodjes", "obj_koop_croissant", "munten", 1300, "croissant", nullptr, 0, &G::hoeveelbroodjes, true},
    {"rm_shop_broodjes", "obj_koop_fantasiebroodje", "munten", 10000, "fantasiebroodje", nullptr, 0, &G::hoeveelbroodjes, true},
    {"rm_shop_broodjes", "obj_koop_zilverenkwamboletbroodje", "munten", 30000, "zilverenkwamboletbroodje", nullptr, 0, &G::hoeveelbroodjes, false},
    {"rm_shop_broodjes", "obj_koop_kerststol", "candycanes", 500, "kerststol", nullptr, 0, &G::hoeveelbroodjes, false},
    {"rm_shop_netten", "obj_koop_plasticTas", "munten", 50, "plastictas", "selectednet", 1, &G::hoeveelvangnetten, false},
    {"rm_shop_netten", "obj_koop_deBaby", "munten", 1500, "debaby", "selectednet", 2, &G::hoeveelvangnetten, false},
    {"rm_shop_netten", "obj_koop_oven", "munten", 2500, "oven", "selectednet", 3, &G::hoeveelvangnetten, true},
    {"rm_shop_netten", "obj_koop_fortnighttas", "munten", 1000, "fortnighttas", "selectednet", 7, &G::hoeveelvangnetten, true},
    {"rm_shop_netten", "obj_koop_winkelmand", "munten", 2000, "winkelmand", "selectednet", 8, &G::hoeveelvangnetten, true},
    {"rm_shop_netten", "obj_koop_airfryer", "munten", 10000, "airfryer", "selectednet", 12, &G::hoeveelvangnetten, false},
    {"rm_shop_netten", "obj_koop_kerstslee", "candycanes", 500, "kerstslee", "selectednet", 10, &G::hoeveelvangnetten, false},
    {"rm_shop_netten", "obj_koop_pompoen", "snoepjes", 100, "pompoen", "selectednet", 9, &G::hoeveelvangnetten, false},
    {"rm_shop_achtergronden", "obj_koop_zonsopkomst", "munten", 750, "zonsopkomst", "selectedachtergrond", 1, &G::hoeveelachtergrond, false},
    {"rm_shop_achtergronden", "obj_koop_nacht", "munten", 750, "nacht", "selectedachtergrond", 3, &G::hoeveelachtergrond, false},
    {"rm_shop_achtergronden", "obj_koop_kerst", "candycanes", 25, "kerst", "selectedachtergrond", 4, &G::hoeveelachtergrond, false},
    {"rm_shop_achtergronden", "obj_koop_halloween", "snoepjes", 10, "halloween", "selectedachtergrond", 5, &G::hoeveelachtergrond, false},
    {"rm_shop_geluidjes", "obj_koop_muziekje2", "munten", 500, "muziekje2", "selectedmuziekje", 1, &G::hoeveelmuziek, false},
    {"rm_shop_geluidjes", "obj_koop_muziekje4", "munten", 500, "muziekje4", "selectedmuziekje", 3, &G::hoeveelmuziek, false},
    {"rm_shop_geluidjes", "obj_koop_muziekje6", "candycanes", 25, "muziekje6", "selectedmuziekje", 5, &G::hoeveelmuziek, false},
    {"rm_shop_geluidjes", "obj_koop_muziekje5", "snoepjes", 10, "muziekje5", "selectedmuziekje", 4, &G::hoeveelmuziek, false},
};
// clang-format on

std::string confirm_of(const Purchase& p) {
    // Skips the nine characters of the prefix and puts the longer one in front: obj_koop_croissant
    // becomes obj_koop_echt_croissant. The tile's name must start with obj_koop_, which isn't
    // checked.
    return std::string("obj_koop_echt_") + (p.tile + std::string_view("obj_koop_").size());
}

// A snack tile opens the popup; the popup's confirm button pays.
void buy(Shop& s, const Purchase& p) {
    s.bring_into_view(p.tile);
    s.tap_and_wait(p.tile);
    // Nets, backdrops and tunes have a selection key and are paid for by the tile itself, so there
    // is no popup to confirm.
    if (p.selection) return;
    // A failed ASSERT returns from this helper only, which is why it returns void; the calling
    // test still runs its own checks after it.
    ASSERT_TRUE(s.g().popup) << p.tile;
    ASSERT_TRUE(s.exists(confirm_of(p))) << p.tile;
    s.tap_and_wait(confirm_of(p));
}

TEST(Purchase, PaysOwnsSelectsCountsAndStoresItAllInOneSave) {
    for (const Purchase& p : kPurchases) {
        SCOPED_TRACE(p.tile);
        // Just enough: the balance ends at 0.
        Shop s(p.room,
               {{p.currency, p.price}, {"munten", std::string(p.currency) == "munten" ? p.price : 99999.0}});
        // Read before the purchase and compared as a difference, because some items are owned from
        // the start and the count doesn't begin at 0.
        const double count = s.g().*p.count;
        // Rows paid in candycanes or snoepjes start with 99999 coins, so a payment taken from the
        // wrong balance would succeed and show up as a drop here.
        const double coins_before = s.g().munten;
        ASSERT_EQ(s.image(p.tile), 0);
        // Made after the shop has started and before the tap, so that it counts the purchase's
        // writes and none from the start.
        SaveWrites writes(s.h.save_dir());
        buy(s, p);
        // Payment, ownership, selection and count belong in the same write. With two, a game
        // stopped between them could leave a file in which the item is paid for but not owned.
        EXPECT_EQ(writes.count(), 1);
        EXPECT_EQ(s.stored_number(p.currency), 0);
        EXPECT_TRUE(s.stored_bool(p.owned));
        EXPECT_TRUE(s.g().*game::owned_flag(p.owned));
        if (std::string(p.currency) != "munten") {
            EXPECT_EQ(s.g().munten, coins_before);
        }
        if (p.selection) {
            EXPECT_EQ(s.stored_number(p.selection), p.selected);
        }
        EXPECT_EQ(s.g().*p.count, count + 1);
        EXPECT_EQ(s.h.review.count("ask"), p.review ? 1 : 0);
        EXPECT_EQ(s.h.sound->play_count("snd_kashing"), 1);
        EXPECT_FALSE(s.g().popup);
        // The tile shows its new state a step after the purchase, so its image is read only now.
        s.step();
        // A snack ends as owned (4). The other kinds are in use as soon as they are bought (7).
        EXPECT_EQ(s.image(p.tile), p.selection ? 7 : 4);
    }
}

TEST(Purchase, TooLittleMoneyShowsTheGreyTileAndATapBuysNothing) {
    for (const Purchase& p : kPurchases) {
        SCOPED_TRACE(p.tile);
        // One short of the price, such as 49 for the kaasbroodje at 50. Together with the exact
        // price in the test above, this pins the comparison from both sides.
        Shop s(p.room, {{p.currency, p.price - 1}});
        s.bring_into_view(p.tile);
        EXPECT_EQ(s.image(p.tile), 2);
        s.tap_and_wait(p.tile);
        // Extra steps, so that a popup opening late would still be caught.
        s.step(3);
        EXPECT_FALSE(s.g().popup);
        EXPECT_EQ(s.g().*game::owned_flag(p.owned), false);
        EXPECT_EQ(s.stored_number(p.currency), p.price - 1);
        EXPECT_EQ(s.image(p.tile), 2);
    }
}

// The vriezer costs 1000 and is just affordable at first. After the kartonnendoos 500 coins are
// left, too few for the vriezer but enough for the plasticTas at 50, so only the first turns grey.
TEST(Purchase, AfterOnePurchaseTheTilesThatAreNowTooDearTurnGrey) {
    Shop s("rm_shop_netten", {{"munten", 1000}});
    ASSERT_EQ(s.image("obj_koop_vriezer"), 0);
    s.tap_and_wait("obj_koop_kartonnendoos");  // 500 of the 1000
    EXPECT_EQ(s.g().munten, 500);
    s.step();
    EXPECT_EQ(s.image("obj_koop_vriezer"), 2);
    EXPECT_EQ(s.image("obj_koop_plasticTas"), 0);
}

// Only the kaasbroodje is stored as owned; the other two tiles must show as owned without any flag
// in the save. The 5000 coins make sure that the taps aren't ignored for lack of money.
TEST(Purchase, OwnedSnacksShowOwnedAndIgnoreTaps) {
    Shop s("rm_shop_broodjes", {{"munten", 5000}, {"kaasbroodje", true}});
    for (const char* tile :
         {"obj_koop_kaasbroodje", "obj_koop_goudenkwamboletbroodje", "obj_koop_diamantenkwamboletbroodje"}) {
        s.bring_into_view(tile);
        EXPECT_EQ(s.image(tile), 4) << tile;
        s.tap_and_wait(tile);
        EXPECT_FALSE(s.g().popup) << tile;
    }
    EXPECT_EQ(s.g().munten, 5000);
}

// An owned item not in use: a tap selects it (stored), with the click and no payment; the item in
// use ignores taps.
TEST(Purchase, OwnedItemsAreSelectedNotBought) {
    struct Case {
        const char* room;
        const char* tile;
        // Null when the item needs no stored flag: the goudenvangnet is selectable in a save that
        // doesn't mention it.
        const char* owned;
        const char* selection;
        double index;
        const char* previous;  // the tile in use before
    };
    const Case cases[] = {
        {"rm_shop_netten", "obj_koop_oven", "oven", "selectednet", 3, "obj_koop_vangnet"},
        {"rm_shop_netten", "obj_koop_goudenvangnet", nullptr, "selectednet", 5, "obj_koop_vangnet"},
        {"rm_shop_achtergronden", "obj_koop_avond", "avond", "selectedachtergrond", 2, "obj_koop_dag"},
        {"rm_shop_geluidjes", "obj_koop_muziekje3", "muziekje3", "selectedmuziekje", 2, "obj_koop_muziekje"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        // Enough coins to buy the item, so a tile that sold it again instead of selecting it would
        // change the balance.
        Stored stored = {{"munten", 100000.0}};
        if (c.owned) stored.push_back({c.owned, true});
        Shop s(c.room, stored);
        s.bring_into_view(c.tile);
        // The images of an owned item in order: 5 when not in use, 6 while pressed, 7 when in use.
        EXPECT_EQ(s.image(c.tile), 5);
        s.tap_on(c.tile);
        s.step();
        EXPECT_EQ(s.image(c.tile), 6);
        // The press shows after the first step and the selection is made by the third, so the
        // checks below must wait for these two.
        s.step(2);
        EXPECT_EQ(s.g().munten, 100000);
        EXPECT_EQ(s.stored_number(c.selection), c.index);
        EXPECT_EQ(s.h.sound->play_count("snd_button"), 1);
        EXPECT_EQ(s.h.sound->play_count("snd_kashing"), 0);
        s.step();
        // Both tiles change in the same step, so two tiles never keep showing as in use.
        EXPECT_EQ(s.image(c.tile), 7);
        EXPECT_EQ(s.image(c.previous), 5);
        s.tap_and_wait(c.tile);  // in use: nothing more
        EXPECT_EQ(s.h.sound->play_count("snd_button"), 1);
    }
}

// The chosen backdrop and the next round's tune are told to the platform from the save at
// start, and again as soon as another is chosen, so that the rooms showing them have them made
// ahead: the backdrop in each room with the backdrop object, the tune in the round.
TEST(Purchase, TheChosenBackdropAndTuneAreToldAheadOfTheRoomsThatShowThem) {
    // Compares whole sets, so a backdrop chosen earlier must be dropped when the new one is told,
    // and the size check keeps other rooms out of the list.
    const auto backdrop_in_rooms = [](Shop& s, const char* piece) {
        for (const char* room : {"rm_home", "rm_game", "rm_highscore"})
            EXPECT_EQ(s.h.needs.art[room], std::set<std::string>{piece}) << room;
        EXPECT_EQ(s.h.needs.art.size(), 3u);
    };
    const auto tune = [](Shop& s) { return s.h.needs.sounds["rm_game"]; };
    {
        // The tune is stored and the backdrop isn't, so the backdrop starts at piece 0. Tune index
        // 2 belongs to snd_muziekje3, as the tile obj_koop_muziekje3 has that index too.
        Shop s("rm_shop_achtergronden", {{"avond", true}, {"selectedmuziekje", 2.0}});
        backdrop_in_rooms(s, "spr_background1/0");
        EXPECT_EQ(tune(s), std::set<std::string>{"snd_muziekje3"});
        s.bring_into_view("obj_koop_avond");
        s.tap_and_wait("obj_koop_avond");
        backdrop_in_rooms(s, "spr_background1/2");
    }
    {
        // The mirror of the block above: the stored backdrop 3 is told at the start, and the tune
        // changes only when its tile is tapped.
        Shop s("rm_shop_geluidjes", {{"muziekje3", true}, {"selectedachtergrond", 3.0}});
        backdrop_in_rooms(s, "spr_background1/3");
        EXPECT_EQ(tune(s), std::set<std::string>{"snd_muziekje2"});
        s.bring_into_view("obj_koop_muziekje3");
        s.tap_and_wait("obj_koop_muziekje3");
        EXPECT_EQ(tune(s), std::set<std::string>{"snd_muziekje3"});
    }
    {
        // Neither number is an index of its table, since both run from 0 to 5. The backdrop falls
        // back to piece 0, while the tune keeps the one it had.
        Shop s("rm_shop_geluidjes", {{"selectedmuziekje", 9.5}, {"selectedachtergrond", 9.0}});
        backdrop_in_rooms(s, "spr_background1/0");
        EXPECT_EQ(tune(s), std::set<std::string>{"snd_muziekje2"}) << "no tune of the table: the tune stays";
    }
}

// The plain net and the day act in the step of the release; the first tune waits its three.
TEST(Purchase, TheDefaultTilesSelectTheirItem) {
    struct Case {
        const char* room;
        const char* tile;
        const char* selection;
        int steps_to_act;
    };
    for (const Case c : {Case{"rm_shop_netten", "obj_koop_vangnet", "selectednet", 1},
                         Case{"rm_shop_achtergronden", "obj_koop_dag", "selectedachtergrond", 1},
                         Case{"rm_shop_geluidjes", "obj_koop_muziekje", "selectedmuziekje", 3}}) {
        SCOPED_TRACE(c.tile);
        // Starts with index 1 selected, so that choosing the default, index 0, is a visible change
        // in the save.
        Shop s(c.room, {{c.selection, 1.0}});
        s.bring_into_view(c.tile);
        EXPECT_EQ(s.image(c.tile), 5);
        s.tap_on(c.tile);
        // Stops one step before the tile acts: no step at all for the net and the day, two for the
        // tune. The old selection must still be stored at that point.
        s.step(c.steps_to_act - 1);
        EXPECT_EQ(s.stored_number(c.selection), 1);
        s.step();
        EXPECT_EQ(s.stored_number(c.selection), 0);
        EXPECT_EQ(s.image(c.tile), 7);
    }
}

// No net has index 99. The plain one then shows as in use, and the owned oven stays selectable
// instead of looking selected.
TEST(Purchase, ABadStoredNetActsAsThePlainNet) {
    Shop s("rm_shop_netten", {{"selectednet", 99.0}, {"oven", true}});
    EXPECT_EQ(s.image("obj_koop_vangnet"), 7);
    EXPECT_EQ(s.image("obj_koop_oven"), 5);
}

// The popup stays open for three steps of the countdown; what it judged may change meanwhile.
TEST(Purchase, TheConfirmButtonLooksAgainBeforeItPays) {
    struct Case {
        const char* name;
        // Run between the press and the payment. The lambdas below capture nothing, so they
        // convert to this plain function pointer.
        void (*meanwhile)(game::Globals&);
    };
    const Case cases[] = {
        {"the coins were spent", [](game::Globals& g) { g.munten = 10; }},
        {"the snack is owned", [](game::Globals& g) { g.kaasbroodje = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shop s("rm_shop_broodjes", {{"munten", 50.0}});
        s.tap_and_wait("obj_koop_kaasbroodje");
        ASSERT_TRUE(s.exists("obj_koop_echt_kaasbroodje"));
        s.tap_on("obj_koop_echt_kaasbroodje");
        // The first of the countdown's three steps. The change comes next, and the two steps after
        // it reach the moment of payment.
        s.step();
        c.meanwhile(s.g());
        // Taken after the change, so it is 10 in the first case and 50 in the second; the button
        // must leave either as it is.
        const double coins = s.g().munten;
        s.step(2);
        EXPECT_EQ(s.g().munten, coins);
        // The file still holds the 50 from the start, even where the global is now 10: a refused
        // purchase doesn't store the balance.
        EXPECT_EQ(s.stored_number("munten"), 50);
        EXPECT_FALSE(s.stored_bool("kaasbroodje"));
        EXPECT_EQ(s.h.sound->play_count("snd_kashing"), 0);
        // The popup closes although nothing was bought.
        EXPECT_FALSE(s.g().popup);
        // Still the count from the start. Setting the flag directly in the second case doesn't
        // raise it either, as only a purchase adds one.
        EXPECT_EQ(s.g().hoeveelbroodjes, 2);
    }
}

TEST(Purchase, TheConfirmButtonShowsItsPressedImageAndIgnoresDragsAndTheBars) {
    Shop s("rm_shop_broodjes", {{"munten", 50.0}});
    s.tap_and_wait("obj_koop_kaasbroodje");
    // This reference is good only while the button exists. A completed purchase destroys it, so
    // nothing below may use it after the last steps.
    auto& confirm = s.the("obj_koop_echt_kaasbroodje");
    // A release over the top bar: the bar lies over nothing of the popup, so move the button there.
    confirm.y = s.world().camera().y + 20;
    // The box is read after the move, so the tap lands ten pixels inside the button at its new
    // place, under the top bar.
    s.tap_room(confirm.bbox().left + 10, confirm.bbox().top + 10);
    s.step(3);
    EXPECT_TRUE(s.g().popup);
    // Well clear of both bars, so the same button now takes the tap. This shows that its place
    // alone made it ignore the first one.
    confirm.y = s.world().camera().y + 900;
    s.tap_on("obj_koop_echt_kaasbroodje");
    s.step();
    // The pressed image shows in the first step; the payment follows two steps later and takes the
    // button away.
    EXPECT_EQ(s.image("obj_koop_echt_kaasbroodje"), 1);
    s.step(2);
    EXPECT_TRUE(s.g().kaasbroodje);
    EXPECT_FALSE(s.exists("obj_koop_echt_kaasbroodje"));
}

}  // namespace
}  // namespace shoptest
