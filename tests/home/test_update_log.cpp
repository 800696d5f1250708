// The update log over the home screen: where its panel and cross hang, how the cross closes
// it, and that nothing on the home screen reacts while it is open.
#include <gtest/gtest.h>

#include <algorithm>

#include "home/home_screen.hpp"
#include "shell/obj_logo.hpp"
#include "shell/draw.hpp"
#include "shell/update_log.hpp"

namespace {

using hometest::HomeScreen;
using hometest::Options;

// Marks the version as not yet seen, which is what makes the log open at the start.
Options with_log(int view_height = 1920) {
    Options o;
    o.stored.log_seen = false;
    o.view_height = view_height;
    return o;
}

TEST(UpdateLog, PanelAndCrossHangFromAQuarterOfTheView) {
    struct Case {
        int view_height;
        double panel_top, cross_y;
    };
    // A quarter of 1920 is 480: the panel's top lies 300 above it at 180, the cross 150 above it
    // at 330. For 2340 the quarter is 585, which gives 285 and 435.
    for (const Case& c : {Case{1920, 180, 330}, Case{2340, 285, 435}}) {
        SCOPED_TRACE(c.view_height);
        HomeScreen s(with_log(c.view_height));
        s.step();
        std::vector<headless::DrawCall> panels;
        for (const auto& d : s.h.canvas.sprites_named("spr_uitleg_groot"))
            if (d.kind == headless::DrawCall::Kind::stretched) panels.push_back(d);
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_EQ(panels[0].pass, eng::Pass::screen);
        // The panel is 950 wide and centred on x 540, so it runs from 65 to 1015. The cross at 915
        // sits 100 inside its right edge.
        EXPECT_EQ(panels[0].x, 540 - 475);
        EXPECT_EQ(panels[0].y, c.panel_top);
        EXPECT_EQ(panels[0].w, 950);
        EXPECT_EQ(panels[0].h, 1100);
        const auto crosses = s.h.canvas.sprites_named("spr_kruisje_shop");
        ASSERT_EQ(crosses.size(), 1u);
        EXPECT_EQ(crosses[0].x, 915);
        EXPECT_EQ(crosses[0].y, c.cross_y);
        eng::Instance& cross = s.the("obj_kruisjelog");
        EXPECT_EQ(cross.x, 915);
        EXPECT_EQ(cross.y, c.cross_y);
        EXPECT_EQ(cross.layer, "Logkruisje");
    }
}

TEST(UpdateLog, TitleSubtitleAndTenLinesOfNews) {
    HomeScreen s(with_log());
    s.step();
    // Searches from the back, so of several drawings of the same text the last one counts. A
    // missing text fails the test but returns an empty call, so the remaining checks still run.
    auto last_of = [&](const std::string& text) {
        const auto texts = s.h.canvas.texts();
        auto it = std::find_if(texts.rbegin(), texts.rend(), [&](const auto& t) { return t.text == text; });
        EXPECT_NE(it, texts.rend()) << text;
        return it == texts.rend() ? headless::DrawCall{} : *it;
    };
    const auto title = last_of("De kerstupdate");
    EXPECT_EQ(title.colour, eng::c_red);
    // 480 is a quarter of the default height of 1920. The title comes at 280, the subtitle at 395
    // and the body at 505.
    EXPECT_EQ(title.y, 480 - 200);
    EXPECT_EQ(title.xscale, 1.3);
    EXPECT_EQ(title.halign, eng::HAlign::center);
    const auto subtitle = last_of("Een cadeau voor jou!");
    EXPECT_EQ(subtitle.colour, eng::c_dkgreen);
    EXPECT_EQ(subtitle.y, 480 - 85);
    const auto body = last_of(game::kUpdateLogText);
    EXPECT_EQ(body.colour, game::kPanelTextColour);
    EXPECT_EQ(body.y, 480 + 25);
    // Nine line breaks separate ten lines.
    EXPECT_EQ(std::count(body.text.begin(), body.text.end(), '\n'), 9);
}

TEST(UpdateLog, TheCrossClosesItInTheThirdStep) {
    HomeScreen s(with_log());
    s.step();
    s.h.sound->clear_calls();
    s.tap_on("obj_kruisjelog");
    // The first step after the tap shows the pressed frame, the second leaves the log open and the
    // third closes it and removes the cross.
    s.step();
    EXPECT_EQ(s.the("obj_kruisjelog").frame(), 1);
    s.step();
    EXPECT_TRUE(s.g().showlog);
    s.step();
    EXPECT_FALSE(s.g().showlog);
    EXPECT_FALSE(s.world().exists("obj_kruisjelog"));
    EXPECT_EQ(s.h.sound->play_count("snd_button"), 1);
    // One step more, so that the drawing is judged from a step that began with the log closed.
    s.step();
    EXPECT_FALSE(s.h.canvas.drew_sprite("spr_uitleg_groot"));
    EXPECT_FALSE(s.world().exists("obj_kruisjelog"));  // not made again
}

// A tap on any home item while the log is open does nothing, neither then nor after the log
// was closed.
TEST(UpdateLog, BlocksEveryButtonAndTheLogo) {
    std::vector<hometest::ButtonCase> items = hometest::all_buttons();
    // The logo is not among the buttons, so it gets its own test of having acted: its Easteregg
    // has left 0 or a chew has sounded.
    items.push_back({"obj_logo", "spr_logo", 0, [](HomeScreen& s) {
                         return s.world().find<game::obj_logo>()->Easteregg != 0 ||
                                s.h.sound->play_count("snd_eten") > 0;
                     }});
    for (const auto& c : items) {
        SCOPED_TRACE(c.type);
        // Every item gets a fresh screen, so the effect of one cannot be taken for that of
        // another.
        HomeScreen s(with_log());
        s.step();
        s.tap_on(c.type);
        s.step(3);
        EXPECT_FALSE(c.acted(s));
        s.tap_on("obj_kruisjelog");
        s.step(3);
        ASSERT_FALSE(s.g().showlog);
        // A tap that was held back while the log was open, rather than dropped, would come through
        // in these steps.
        s.step(5);
        EXPECT_FALSE(c.acted(s));
    }
}

}  // namespace
