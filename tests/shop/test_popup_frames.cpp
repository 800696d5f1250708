// The popup as the player sees it: its first frame shows the panel, the cross and the texts
// together, and the frame of its close shows none of them.
#include <algorithm>

#include "shop/catalogue.hpp"
#include "shop/shop_fixture.hpp"

namespace shoptest {
namespace {

// Where in the last frame a sprite or a text was first drawn, or -1.
long first_sprite(Shop& s, const std::string& name) {
    const auto& calls = s.h.canvas.calls();
    const auto it = std::find_if(calls.begin(), calls.end(), [&](const auto& c) { return c.sprite == name; });
    return it == calls.end() ? -1 : long(it - calls.begin());
}
long first_text(Shop& s, const std::string& text) {
    const auto& calls = s.h.canvas.calls();
    const auto it = std::find_if(calls.begin(), calls.end(), [&](const auto& c) {
        return c.kind == headless::DrawCall::Kind::text && c.text == text;
    });
    return it == calls.end() ? -1 : long(it - calls.begin());
}

TEST(PopupFrames, TheSmallFormsFirstFrameShowsPanelCrossAndTextsAndItsCloseShowsNone) {
    Shop s("rm_shop_broodjes");
    s.tap_on("obj_info_kaasbroodje");
    s.step();  // the release: the button opens the popup, the panel and cross follow in its draw
    ASSERT_TRUE(s.g().popup);
    const long panel = first_sprite(s, "spr_uitleg_klein"), cross = first_sprite(s, "spr_kruisje_shop");
    const long title = first_text(s, "-Kans: 10%");  // the box's own line
    ASSERT_GE(panel, 0);
    EXPECT_GT(cross, panel);
    EXPECT_GT(title, panel);
    s.tap_on("obj_kruisje");
    s.step();  // the cross closes it; the panel goes at its next step
    ASSERT_FALSE(s.g().popup);
    EXPECT_EQ(first_sprite(s, "spr_uitleg_klein"), -1);
    EXPECT_EQ(first_sprite(s, "spr_kruisje_shop"), -1);
    EXPECT_EQ(first_text(s, "-Kans: 10%"), -1);
    s.step();
    EXPECT_FALSE(s.exists("obj_uitleg_klein"));
}

TEST(PopupFrames, TheLargeFormsFirstFrameShowsItsConfirmButton) {
    Shop s("rm_shop_broodjes", {{"munten", 60}});
    s.bring_into_view("obj_koop_kaasbroodje");
    s.tap_on("obj_koop_kaasbroodje");
    s.step(3);  // the tile's press pattern ends: the popup opens
    ASSERT_TRUE(s.g().popup);
    const long panel = first_sprite(s, "spr_uitleg_groot_shop");
    ASSERT_GE(panel, 0);
    EXPECT_GT(first_sprite(s, "spr_koop_echt"), panel);
    EXPECT_GT(first_sprite(s, "spr_kruisje_shop"), panel);
}

TEST(PopupFrames, TheConfirmButtonShowsWhatItPaysWith) {
    for (const game::SnackItem& item : game::snack_items()) {
        if (!item.confirm) continue;
        const eng::ObjectType* type = game::registry().find(item.confirm);
        ASSERT_NE(type, nullptr) << item.confirm;
        EXPECT_EQ(type->sprite, item.currency == game::Currency::candycanes ? "spr_koop_echt_kerst" : "spr_koop_echt")
            << item.confirm;
    }
}

}  // namespace
}  // namespace shoptest
