// The ways between the shop rooms: tabs on the press, the hub's buttons and coin tile by the
// press pattern, the back button and the back key; and a finger lifted over a tab buys nothing.
#include "shop/scroller.hpp"
#include "shop/shop_fixture.hpp"

namespace shoptest {
namespace {

const char* const kCatalogueRooms[] = {"rm_shop_broodjes", "rm_shop_netten", "rm_shop_geluidjes",
                                       "rm_shop_achtergronden"};

eng::Box box_of(Shop& s, const char* type) {
    return s.the(type).bbox();
}

// Queues a press and no release, so whatever a test sees afterwards came from the press alone.
void press_on(Shop& s, const char* type) {
    const eng::Box b = box_of(s, type);
    s.press_room((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

// Goes through every tab in every catalogue room, sixteen pairs, each in a fresh shop so that no
// sound count or room change carries over. A tab pressed in its own room must leave that room
// showing.
TEST(Tabs, ATabActsOnThePressWithoutASound) {
    struct Tab {
        const char* type;
        const char* room;
    };
    const Tab tabs[] = {{"obj_keuze_broodjes", "rm_shop_broodjes"},
                        {"obj_keuze_vangnetten", "rm_shop_netten"},
                        {"obj_keuze_geluiden", "rm_shop_geluidjes"},
                        {"obj_keuze_achtergronden", "rm_shop_achtergronden"}};
    for (const Tab& tab : tabs) {
        for (const char* from : kCatalogueRooms) {
            SCOPED_TRACE(std::string(tab.type) + " in " + from);
            Shop s(from);
            s.scroll_to(300);  // the tabs follow the camera
            // The tab of the room being shown has image 1 and the other three have image 0.
            EXPECT_EQ(s.image(tab.type), std::string(from) == tab.room ? 1 : 0);
            press_on(s, tab.type);
            s.step();
            EXPECT_TRUE(s.world().in_room(std::string(from) == tab.room ? from : tab.room));
            EXPECT_EQ(s.h.sound->play_count("snd_button"), 0);
        }
    }
}

TEST(Tabs, TheyStandOnTheBandWhereverThePageIsAndHoweverTallTheView) {
    for (int view : {1920, 2340}) {
        SCOPED_TRACE(view);
        Shop s("rm_shop_netten", {}, view);
        s.scroll_to(1234);
        // The tabs hang from the lower edge of the view, not from the page: 1234 + 1920 - 299 is
        // 2855, and in the taller view 1234 + 2340 - 299 is 3275.
        const double top = 1234 + view - 299;
        EXPECT_EQ(s.the("obj_keuze_broodjes").y, top);
        EXPECT_EQ(s.the("obj_keuze_broodjes").x, 0);
        EXPECT_EQ(s.the("obj_keuze_vangnetten").x, 273);
        EXPECT_EQ(s.the("obj_keuze_geluiden").x, 546);
        EXPECT_EQ(s.the("obj_keuze_achtergronden").x, 819);
        EXPECT_EQ(s.the("obj_balk").y, 1234);
        EXPECT_EQ(s.the("obj_balk_schaduw").y, 1234 + view - 150);
        EXPECT_EQ(s.the("obj_knop_terug").y, 1234);
        // The last row clears the tabs at the bottom of the page.
        s.scroll_to(1e6);
        // The camera was sent far past the end, so this also checks that it is pulled back to the
        // last full view of the page.
        EXPECT_EQ(s.world().camera().y, s.world().room_height() - view);
        EXPECT_LT(s.the("obj_koop_pompoen").bbox().bottom, s.the("obj_keuze_broodjes").y);
    }
}

// The finger moves only after the step that took in the press, so the room change is already
// decided and the drag that follows cannot take it back.
TEST(Tabs, ATabActsAtTheStartOfADrag) {
    Shop s("rm_shop_broodjes");
    press_on(s, "obj_keuze_achtergronden");
    s.step();
    s.h.move(600, 900);
    s.step();
    EXPECT_TRUE(s.world().in_room("rm_shop_achtergronden"));
}

// The point where the second tune's tile lies under the tune tab, in the view at the page's top.
struct Overlap {
    double x, y;
};
// Finds a point shared by the tile and the tab that also lies above the shadow band. The vertical
// span runs from the lower of the two tops to the highest of the three limits below, and the
// result is the middle of that span and of the shared width. The callers pass it on as a view
// position, which holds because the probe has not scrolled.
Overlap tune_tile_under_its_tab() {
    Shop probe("rm_shop_geluidjes");
    const eng::Box tile = box_of(probe, "obj_koop_muziekje2");
    const eng::Box tab = box_of(probe, "obj_keuze_geluiden");
    const eng::Box band = box_of(probe, "obj_balk_schaduw");
    const double top = std::max(tile.top, tab.top), end = std::min({tile.bottom, tab.bottom, band.top});
    // If the layout moves the two apart, the tests using this point would pass without proving
    // anything, so the lost overlap is itself a failure.
    EXPECT_LT(top, end) << "the tile no longer lies under the tab";
    return {(std::max(tile.left, tab.left) + std::min(tile.right, tab.right)) / 2, (top + end) / 2};
}

TEST(Tabs, AFingerLiftedOverATabBuysNothing) {
    const Overlap p = tune_tile_under_its_tab();
    {
        SCOPED_TRACE("pressed on the tab in the snack page, lifted on the tune page");
        Shop s("rm_shop_broodjes", {{"munten", 500}});
        s.h.press(p.x, p.y);
        // The finger stays down across the room change, so the release that follows happens in a
        // room where the press never took place.
        s.step(4);
        // An assertion, because a release in any other room would say nothing about the tile.
        ASSERT_TRUE(s.world().in_room("rm_shop_geluidjes"));
        s.h.release(p.x, p.y);
        s.step(4);
        EXPECT_FALSE(s.g().muziekje2);
        EXPECT_EQ(s.g().munten, 500);
        EXPECT_EQ(s.image("obj_koop_muziekje2"), 0);
    }
    {
        SCOPED_TRACE("a tap on the tab over the tile in the tune page");
        Shop s("rm_shop_geluidjes", {{"munten", 500}});
        // Here press and release both fall in the tune page, whose own tab covers the tile, so no
        // room change can be what prevents the purchase.
        s.h.tap(p.x, p.y);
        s.step(4);
        EXPECT_FALSE(s.g().muziekje2);
    }
}

// Pins the press pattern to the step: after two steps the button shows its pressed image and the
// hub is still there, and the third step changes the room.
TEST(HubButtons, EachLeadsToItsRoomThreeStepsAfterTheTap) {
    struct Case {
        const char* button;
        const char* room;
        int priority;
    };
    // The coin tile plays its click with priority 1, the five page buttons with -1.
    const Case cases[] = {
        {"obj_rmbroodjes", "rm_shop_broodjes", -1},         {"obj_rmvangnetten", "rm_shop_netten", -1},
        {"obj_rmupgrades", "rm_shop_upgrades", -1},         {"obj_rmmuziek", "rm_shop_geluidjes", -1},
        {"obj_rmachtergrond", "rm_shop_achtergronden", -1}, {"obj_gotormmunten", "rm_shop_munt", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Shop s("rm_shop");
        // The lower buttons start outside the view; the fifth stands at y 3275, while the view is
        // 1920 high.
        s.bring_into_view(c.button);
        s.tap_on(c.button);
        s.step(2);
        EXPECT_EQ(s.image(c.button), 1);
        EXPECT_TRUE(s.world().in_room("rm_shop"));
        s.step();
        EXPECT_TRUE(s.world().in_room(c.room));
        // An assertion, since the next line reads the first entry of the list.
        ASSERT_EQ(s.h.sound->play_count("snd_button"), 1);
        EXPECT_EQ(s.h.sound->plays_of("snd_button")[0].priority, c.priority);
    }
}

// Rows begin at y 625 and follow 600 apart, with the button 250 below its row's top: the third one
// stands at 625 + 1200 + 250 = 2075.
TEST(HubButtons, TheyStandInTheirRows) {
    Shop s("rm_shop");
    const char* buttons[] = {"obj_rmbroodjes", "obj_rmvangnetten", "obj_rmupgrades", "obj_rmmuziek",
                             "obj_rmachtergrond"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.the(buttons[i]).x, 425) << buttons[i];
        EXPECT_EQ(s.the(buttons[i]).y, 625 + 600 * i + 250) << buttons[i];
    }
    EXPECT_EQ(s.the("obj_gotormmunten").x, 340);
    EXPECT_EQ(s.the("obj_gotormmunten").y, 280);
}

TEST(HubButtons, NothingHappensOnAReleaseDuringAFastGlide) {
    Shop s("rm_shop");
    s.bring_into_view("obj_rmmuziek");
    s.h.press(540, 100);  // down on the top bar: the page glides on beneath
    s.step();
    // The speed is set by hand after the press was taken in, so the release meets a fast glide
    // without a real drag having to produce one.
    s.the_as<game::obj_smoothview>("obj_smoothview").drag_speed = 30;
    const eng::Box b = box_of(s, "obj_rmmuziek");
    s.release_room((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    // One step more than a tap on a hub button needs to change the room.
    s.step(4);
    EXPECT_TRUE(s.world().in_room("rm_shop"));
}

// Either the open popup or the lock must be enough to refuse the tap, so each run sets only one of
// them.
TEST(HubButtons, TheCoinTileWaitsForThePopupAndItsLock) {
    for (const char* why : {"popup", "lock"}) {
        SCOPED_TRACE(why);
        Shop s("rm_shop");
        if (std::string(why) == "popup")
            s.g().popup = true;
        else
            s.g().fixopenen = 1;
        s.tap_on("obj_gotormmunten");
        s.step();
        // The popup flag drops right after the step that took in the tap. The four steps that
        // follow would show a tap that had only been put off instead of dropped.
        s.g().popup = false;
        s.step(4);
        EXPECT_TRUE(s.world().in_room("rm_shop"));
    }
}

TEST(Back, TheBackButtonLeadsHomeFromTheHubAndToTheHubFromEveryOtherRoom) {
    for (const char* room : {"rm_shop", "rm_shop_munt", "rm_shop_broodjes", "rm_shop_netten",
                             "rm_shop_geluidjes", "rm_shop_achtergronden", "rm_shop_upgrades"}) {
        SCOPED_TRACE(room);
        Shop s(room);
        // Where the page is taller than the view it is scrolled first, so the button is tapped
        // away from the room's top; the shorter rooms stay at 0.
        s.scroll_to(s.world().room_height() > s.world().view_height() ? 200 : 0);
        // The flag is raised to show that the back button works over an open popup and lowers it
        // one step before the room changes.
        s.g().popup = true;
        s.tap_on("obj_knop_terug");
        s.step();
        EXPECT_FALSE(s.g().popup);
        s.step();
        EXPECT_TRUE(s.world().in_room(std::string(room) == "rm_shop" ? "rm_home" : "rm_shop"));
        ASSERT_EQ(s.h.sound->play_count("snd_button"), 1);
        EXPECT_EQ(s.h.sound->plays_of("snd_button")[0].priority, -1);
    }
}

// Unlike the back button, the key skips the hub. In the hub and the upgrade room it does nothing,
// and the missing click sound tells that apart from a room that was left and entered again.
TEST(Back, TheBackKeyLeavesTheCatalogueRoomsHomeAndTheCoinRoomForTheSnacks) {
    struct Case {
        const char* room;
        const char* to;  // null: it stays
    };
    const Case cases[] = {
        {"rm_shop_broodjes", "rm_home"},      {"rm_shop_netten", "rm_home"},
        {"rm_shop_geluidjes", "rm_home"},     {"rm_shop_achtergronden", "rm_home"},
        {"rm_shop_munt", "rm_shop_broodjes"}, {"rm_shop", nullptr},
        {"rm_shop_upgrades", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        Shop s(c.room);
        s.h.key(eng::key_back);
        s.step(2);
        EXPECT_TRUE(s.world().in_room(c.to ? c.to : c.room));
        EXPECT_EQ(s.h.sound->play_count("snd_button"), c.to ? 1 : 0);
    }
}

TEST(Hub, ShowsTheOwnedCountsOfAFirstStartAndOfEverything) {
    {
        Shop s("rm_shop");
        for (const char* text : {"2/15 unlocked", "3/13 unlocked", "2/4 max", "1/6 unlocked", "Binnenkort"})
            EXPECT_TRUE(s.h.canvas.drew_text(text)) << text;
    }
    // Lists only what a first start lacks. Thirteen snacks on top of 2 make 15/15, ten nets on top
    // of 3 make 13/13, and five tunes or five backgrounds on top of 1 make 6/6. The upgrades have
    // no flag of their own here; the two timer values bring them to 4/4.
    Stored all = {{"discotimer", 20}, {"hartjetimer", 5.5}};
    for (const char* key : {"kaasbroodje",
                            "worstenbroodje",
                            "croissant",
                            "kaneelbroodje",
                            "kaasstengel",
                            "saucijzenbroodje",
                            "fantasiebroodje",
                            "gehaktbalbroodje",
                            "pizzabroodje",
                            "xxlkwamboletbroodje",
                            "zilverenkwamboletbroodje",
                            "bronzenkwamboletbroodje",
                            "kerststol",
                            "muziekje2",
                            "muziekje3",
                            "muziekje4",
                            "muziekje5",
                            "muziekje6",
                            "plastictas",
                            "debaby",
                            "oven",
                            "kartonnendoos",
                            "fortnighttas",
                            "winkelmand",
                            "pompoen",
                            "kerstslee",
                            "vriezer",
                            "airfryer",
                            "zonsopkomst",
                            "avond",
                            "nacht",
                            "halloween",
                            "kerst"})
        all.push_back({key, true});
    Shop s("rm_shop", all);
    for (const char* text : {"15/15 unlocked", "13/13 unlocked", "4/4 max", "6/6 unlocked"})
        EXPECT_TRUE(s.h.canvas.drew_text(text)) << text;
}

TEST(Hub, TheTopBarShowsTheBalanceInShortFormFromTenThousand) {
    struct Case {
        double coins;
        const char* text;
    };
    // The cases sit around the switch at 10000. A whole number of thousands drops its decimals,
    // others show two, and 12345 is expected as 12.34K, not rounded up to 12.35K.
    for (const Case c :
         {Case{9999, "9999"}, Case{10000, "10K"}, Case{10500, "10.50K"}, Case{12345, "12.34K"}}) {
        Shop s("rm_shop", {{"munten", c.coins}});
        EXPECT_TRUE(s.h.canvas.drew_text(c.text)) << c.text;
    }
}

TEST(Hub, TheShopMusicPlaysWhileTheMusicSettingIsOnAndStartsAgainWhenItEnds) {
    Shop on("rm_shop");
    ASSERT_EQ(on.h.sound->play_count("snd_shop"), 1);
    EXPECT_EQ(on.h.sound->plays_of("snd_shop")[0].priority, 5);
    EXPECT_FALSE(on.h.sound->plays_of("snd_shop")[0].loop);
    // Stands in for the tune reaching its end. It is played without looping, so the next step has
    // to start it a second time.
    on.h.sound->stop("snd_shop");
    on.step();
    EXPECT_EQ(on.h.sound->play_count("snd_shop"), 2);
    // The setting goes in through the save file, so it is already off when the room starts, and no
    // first play slips through.
    Shop off("rm_shop", {{"muziek", false}});
    off.step(5);
    EXPECT_EQ(off.h.sound->play_count("snd_shop"), 0);
}

TEST(CoinRoom, TheClaimButtonStandsUnderItsRowAndGivesFiftyCoins) {
    Shop s("rm_shop_munt");
    ASSERT_TRUE(s.exists("obj_adbutton"));
    EXPECT_EQ(s.the("obj_adbutton").x, 240);
    EXPECT_EQ(s.the("obj_adbutton").y, 440);
    EXPECT_TRUE(s.h.canvas.drew_text("50 munten"));
    // Taken from the running game, so the test does not depend on how many coins a first start
    // gives.
    const double before = s.g().munten;
    s.tap_and_wait("obj_adbutton");
    EXPECT_EQ(s.g().munten, before + 50);
    // Read from the file, which proves that the claim was also saved and did not only change the
    // balance in memory.
    EXPECT_EQ(s.stored_number("munten"), before + 50);
}

}  // namespace
}  // namespace shoptest
