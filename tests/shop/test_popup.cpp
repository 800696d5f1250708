// The popup: opened small by an info button or large by a snack tile, closed by the cross, a
// purchase, the back key or leaving; the close lock and the hover lock; the info box's texts.
#include "shop/catalogue.hpp"
#include "shop/descriptions.hpp"
#include "shop/info_buttons.hpp"
#include "shop/popup.hpp"
#include "shop/shop_fixture.hpp"
#include "shop/snack_tiles.hpp"

namespace shoptest {
namespace {

game::obj_infobox& box(Shop& s) {
    return s.the_as<game::obj_infobox>("obj_infobox");
}

void close_by_cross(Shop& s) {
    s.tap_on("obj_kruisje");
    s.step(3);  // and the lock is clear again
}

std::string title_of(const std::string& key) {
    for (const auto& e : game::snack_entries())
        if (key == e.key) return e.title;
    for (const auto& e : game::net_entries())
        if (key == e.key) return e.title;
    return "";
}

TEST(Popup, EveryInfoButtonOpensTheSmallFormOfItsItem) {
    struct Page {
        const char* room;
        std::vector<std::pair<std::string, std::string>> buttons;  // button, key
    };
    Page snacks{"rm_shop_broodjes", {}}, nets{"rm_shop_netten", {}};
    for (const auto& i : game::snack_items()) snacks.buttons.push_back({i.info, i.snack});
    for (const auto& i : game::net_items()) nets.buttons.push_back({i.info, i.info_key});
    for (const Page& page : {snacks, nets}) {
        Shop s(page.room);
        for (const auto& [button, key] : page.buttons) {
            SCOPED_TRACE(button);
            s.bring_into_view(button);
            s.tap_on(button);
            s.step();
            EXPECT_TRUE(s.g().popup);
            EXPECT_EQ(box(s).object, key);
            EXPECT_TRUE(box(s).klein);
            ASSERT_TRUE(s.exists("obj_uitleg_klein"));
            EXPECT_TRUE(s.exists("obj_kruisje"));
            s.step();
            EXPECT_TRUE(s.h.canvas.drew_text(title_of(key)));
            close_by_cross(s);
            EXPECT_FALSE(s.exists("obj_uitleg_klein"));
        }
    }
}

TEST(Popup, TheSmallFormOpensWhenTheButtonIsDrawnAndASecondReleaseDoesNothing) {
    Shop s("rm_shop_broodjes");
    s.tap_on("obj_info_kaasbroodje");
    s.step();
    EXPECT_EQ(s.h.sound->play_count("snd_button"), 1);
    EXPECT_EQ(s.h.sound->plays_of("snd_button").front().priority, 1);
    s.tap_on("obj_info_kaasbroodje");
    s.step(3);
    EXPECT_EQ(s.h.sound->play_count("snd_button"), 1);
    EXPECT_EQ(s.world().count("obj_uitleg_klein"), 1);
    EXPECT_EQ(s.world().count("obj_kruisje"), 1);
    // The box shows the price of an owned snack too, with its coin.
    EXPECT_TRUE(s.h.canvas.drew_text("50"));
    EXPECT_TRUE(s.h.canvas.drew_sprite("spr_muntshop"));
}

TEST(Popup, TheGoldAndDiamondSnacksShowNoPrice) {
    Shop s("rm_shop_broodjes");
    for (const char* button : {"obj_info_goudenkwamboletbroodje", "obj_info_diamantenkwamboletbroodje"}) {
        s.bring_into_view(button);
        s.tap_on(button);
        s.step(2);
        const double panel_x = s.the("obj_uitleg_klein").x;
        for (const auto& call : s.h.canvas.sprites_named("spr_muntshop")) EXPECT_NE(call.x, panel_x + 305);
        close_by_cross(s);
    }
}

// The cross at the top right of the panel lies over the Christmas stollen's info button when the
// page is at its top.
TEST(Popup, TheCrossClosesWithTheLockAndOpensNothingBeneath) {
    Shop s("rm_shop_broodjes", {{"munten", 1000}});
    s.tap_on("obj_info_kerststol");
    s.step();
    const eng::Box cross = s.the("obj_kruisje").bbox();
    const eng::Box info = s.the("obj_info_kerststol").bbox();
    ASSERT_TRUE(cross.overlaps(info));
    const double x = (std::max(cross.left, info.left) + std::min(cross.right, info.right)) / 2;
    const double y = (std::max(cross.top, info.top) + std::min(cross.bottom, info.bottom)) / 2;
    s.tap_room(x, y);
    s.step();
    EXPECT_FALSE(s.g().popup);
    EXPECT_EQ(s.g().fixopenen, 1);
    EXPECT_TRUE(box(s).object.empty());
    EXPECT_FALSE(s.exists("obj_kruisje"));
    EXPECT_EQ(s.h.sound->play_count("snd_button"), 2);
    // The lock: 3 after the controller's next step, 0 after the one after.
    s.tap_on("obj_info_kaasbroodje");
    s.step();
    EXPECT_EQ(s.g().fixopenen, 3);
    EXPECT_FALSE(s.g().popup);
    s.step();
    EXPECT_EQ(s.g().fixopenen, 0);
    EXPECT_FALSE(s.g().popup);
    s.tap_on("obj_info_kaasbroodje");
    s.step();
    EXPECT_TRUE(s.g().popup);
}

TEST(Popup, AfterACloseTheButtonUnderTheFingerShowsNoHoverUntilTheFingerLeft) {
    Shop s("rm_shop_broodjes");
    s.tap_on("obj_info_kerststol");
    s.step();
    const eng::Box info = s.the("obj_info_kerststol").bbox();
    const eng::Box cross = s.the("obj_kruisje").bbox();
    const double x = (std::max(cross.left, info.left) + std::min(cross.right, info.right)) / 2;
    const double y = (std::max(cross.top, info.top) + std::min(cross.bottom, info.bottom)) / 2;
    s.tap_room(x, y);
    s.step(3);
    EXPECT_TRUE(s.g().buttonfix);
    EXPECT_EQ(s.image("obj_info_kerststol"), 0);
    s.h.move(10, 900);  // over no info button and no snack tile
    s.step();
    EXPECT_FALSE(s.g().buttonfix);
    s.h.move(x, y);
    s.step();
    EXPECT_EQ(s.image("obj_info_kerststol"), 1);
}

TEST(Popup, ASnackTileOpensTheLargeFormWithItsConfirmButton) {
    Shop s("rm_shop_broodjes", {{"munten", 60}});
    s.bring_into_view("obj_koop_kaasbroodje");
    s.tap_on("obj_koop_kaasbroodje");
    s.step(2);
    EXPECT_FALSE(s.g().popup);
    EXPECT_EQ(s.image("obj_koop_kaasbroodje"), 1);
    s.step();
    EXPECT_TRUE(s.g().popup);
    EXPECT_EQ(box(s).object, "obj_kaasbroodje");
    EXPECT_FALSE(box(s).klein);
    const auto& panel = s.the("obj_uitleg_groot");
    EXPECT_EQ(panel.x, s.world().camera().x + 540);
    EXPECT_EQ(panel.y, s.world().camera().y + 200);
    const auto& confirm = s.the("obj_koop_echt_kaasbroodje");
    EXPECT_EQ(confirm.x, panel.x - 290);
    EXPECT_EQ(confirm.y, panel.y + 700);
    const auto& cross = s.the("obj_kruisje");
    EXPECT_EQ(cross.x, panel.x + 365);
    EXPECT_EQ(cross.y, panel.y + 120);
    // While it is open every unowned tile keeps its image: the opener its pressed one.
    s.g().munten = 0;
    s.step(5);
    EXPECT_EQ(s.image("obj_koop_kaasbroodje"), 1);
    EXPECT_EQ(s.image("obj_koop_saucijzenbroodje"), 2);
    s.g().munten = 60;
    close_by_cross(s);
    EXPECT_FALSE(s.exists("obj_uitleg_groot"));
    EXPECT_FALSE(s.exists("obj_koop_echt_kaasbroodje"));
    EXPECT_EQ(s.image("obj_koop_kaasbroodje"), 0);
}

TEST(Popup, APurchaseClosesItWithoutTheLock) {
    Shop s("rm_shop_broodjes", {{"munten", 100}});
    s.tap_and_wait("obj_koop_kaasbroodje");
    s.tap_and_wait("obj_koop_echt_kaasbroodje");
    EXPECT_FALSE(s.g().popup);
    EXPECT_EQ(s.g().fixopenen, 0);
    EXPECT_TRUE(box(s).object.empty());
    // The next tap is taken at once.
    s.tap_on("obj_info_saucijzenbroodje");
    s.step();
    EXPECT_TRUE(s.g().popup);
}

TEST(Popup, WhileItIsOpenTheNetTilesDoNotReact) {
    Shop s("rm_shop_netten", {{"munten", 5000}});
    s.tap_on("obj_info_vangnet");
    s.step();
    ASSERT_TRUE(s.g().popup);
    s.bring_into_view("obj_koop_plasticTas");
    s.tap_and_wait("obj_koop_plasticTas");
    EXPECT_FALSE(s.g().plastictas);
    EXPECT_EQ(s.g().munten, 5000);
}

TEST(Popup, TheBackKeyClosesItFirstThenLeaves) {
    Shop s("rm_shop_broodjes", {{"munten", 100}});
    s.tap_on("obj_info_kaasbroodje");
    s.step();
    s.h.key(eng::key_back);
    s.step();
    EXPECT_FALSE(s.g().popup);
    EXPECT_TRUE(box(s).object.empty());
    EXPECT_TRUE(box(s).klein);  // left as it was
    EXPECT_TRUE(s.world().in_room("rm_shop_broodjes"));
    EXPECT_EQ(s.h.sound->play_count("snd_button"), 1);  // the info button's only
    s.step();
    EXPECT_FALSE(s.exists("obj_uitleg_klein"));
    EXPECT_FALSE(s.exists("obj_kruisje"));
    // The next opening sets the form again.
    s.tap_and_wait("obj_koop_kaasbroodje");
    EXPECT_FALSE(box(s).klein);
    s.h.key(eng::key_back);
    s.step(2);
    s.h.key(eng::key_back);
    s.step();
    EXPECT_TRUE(s.world().in_room("rm_home"));
    EXPECT_EQ(s.h.sound->play_count("snd_button"), 2);
    EXPECT_FALSE(s.g().kaasbroodje);
}

// The key closes the popup while the confirm button counts down, in any of its three steps: the
// purchase is off.
TEST(Popup, TheBackKeyDuringTheConfirmCountdownBuysNothing) {
    for (int before_key : {0, 1, 2}) {
        SCOPED_TRACE(before_key);
        Shop s("rm_shop_broodjes", {{"munten", 100}});
        s.tap_and_wait("obj_koop_kaasbroodje");
        s.tap_on("obj_koop_echt_kaasbroodje");
        if (before_key == 0) s.h.key(eng::key_back);  // with the release itself
        s.step(before_key == 0 ? 1 : before_key);
        if (before_key > 0) s.h.key(eng::key_back);
        s.step(3);
        EXPECT_FALSE(s.g().popup);
        EXPECT_FALSE(s.g().kaasbroodje);
        EXPECT_EQ(s.g().munten, 100);
        EXPECT_FALSE(s.exists("obj_koop_echt_kaasbroodje"));
        EXPECT_TRUE(s.world().in_room("rm_shop_broodjes"));
    }
}

// A popup flag left up in a page without an info box: the key only lowers it.
TEST(Popup, TheBackKeyInARoomWithoutAnInfoBoxOnlyClosesThePopup) {
    Shop s("rm_shop_geluidjes");
    ASSERT_FALSE(s.exists("obj_infobox"));
    s.g().popup = true;
    s.h.key(eng::key_back);
    s.step();
    EXPECT_FALSE(s.g().popup);
    EXPECT_TRUE(s.world().in_room("rm_shop_geluidjes"));
}

TEST(Popup, ATabLeavesWithThePopupClosed) {
    Shop s("rm_shop_broodjes");
    s.tap_on("obj_info_kaasbroodje");
    s.step();
    s.h.press(400, s.world().view_height() - 220);  // the net tab
    s.step(2);
    EXPECT_TRUE(s.world().in_room("rm_shop_netten"));
    EXPECT_FALSE(s.g().popup);
    EXPECT_TRUE(box(s).object.empty());
}

}  // namespace
}  // namespace shoptest
