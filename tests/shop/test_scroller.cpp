// The drag scroller: the page follows the finger, glides on after it lifts, stays inside the
// room, and tells a tap from the end of a drag.
#include <cmath>

#include "shop/scroller.hpp"
#include "shop/shop_fixture.hpp"

namespace shoptest {
namespace {

game::obj_smoothview& scroller(Shop& s) {
    return s.the_as<game::obj_smoothview>("obj_smoothview");
}
double cam(Shop& s) {
    return s.world().camera().y;
}
double bottom(Shop& s) {
    return s.world().room_height() - s.world().view_height();
}

TEST(Scroller, ALiftedFingerTapsOnlyAtOrBelowTheLimit) {
    struct Case {
        double speed;
        bool taps;
    };
    for (const Case c : {Case{0, true}, Case{2, true}, Case{-2, true}, Case{2.01, false}, Case{-50, false}})
        EXPECT_EQ(game::smoothview_can_press(c.speed, 2), c.taps) << c.speed;
}

TEST(Scroller, TheHeldPageMovesTwiceBySpeedAndSettlesUnderTheFinger) {
    Shop s("rm_shop_broodjes");
    s.h.press(540, 1000);
    s.step();
    s.h.move(540, 900);
    s.step();
    EXPECT_EQ(cam(s), 140);  // 100 * 0.7, twice
    EXPECT_NEAR(scroller(s).drag_speed, 70 * 0.98, 1e-9);
    s.step(120);
    EXPECT_NEAR(cam(s), 100, 1);  // the point first touched is under the finger again
    EXPECT_TRUE(game::smoothview_can_press(scroller(s).drag_speed, scroller(s).limit));
}

TEST(Scroller, AFlingGlidesOnLosingTwoPercentAStepAndStopsAtTheRoomsEnd) {
    Shop s("rm_shop_broodjes");
    s.h.press(540, 1500);
    s.step();
    s.h.move(540, 1430);
    s.step();
    s.h.release(540, 1430);
    s.step();
    const double v = scroller(s).drag_speed;
    ASSERT_GT(v, 2);
    const double before = cam(s);
    s.step();
    EXPECT_NEAR(scroller(s).drag_speed, v * 0.98, 1e-9);
    EXPECT_NEAR(cam(s), std::round(before + v), 1);
    s.scroll_to(bottom(s) - 100);
    scroller(s).drag_speed = 50;
    s.step(5);
    EXPECT_EQ(cam(s), bottom(s));
    EXPECT_EQ(scroller(s).drag_speed, 0);
    scroller(s).drag_speed = -100000;
    s.step();
    EXPECT_EQ(cam(s), 0);
    EXPECT_EQ(scroller(s).drag_speed, 0);
}

TEST(Scroller, AFreeTouchStopsAGlideAtOnceAndItsLiftIsATap) {
    Shop s("rm_shop_broodjes", {{"munten", 100}});
    scroller(s).drag_speed = 40;
    s.step();
    EXPECT_FALSE(game::smoothview_can_press(scroller(s).drag_speed, 2));
    s.tap_on("obj_koop_kaasbroodje");
    s.step();
    EXPECT_EQ(scroller(s).drag_speed, 0);
    s.step(2);
    EXPECT_TRUE(s.g().popup);
}

TEST(Scroller, ATileReleasedAtTheEndOfADragDoesNothing) {
    Shop s("rm_shop_broodjes", {{"munten", 100}});
    const eng::Box b = s.the("obj_koop_kaasbroodje").bbox();
    const double x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    s.h.press(x, y + 40);
    s.step();
    s.h.move(x, y);
    s.step();
    s.h.release(x, y);  // lifted while the page still moves
    s.step(4);
    EXPECT_FALSE(s.g().popup);
    EXPECT_EQ(s.image("obj_koop_kaasbroodje"), 0);
}

TEST(Scroller, TheBarsAndAnOpenPopupKeepTheFingerOffThePage) {
    struct Case {
        const char* name;
        double y;  // where the finger goes down, in the view
        bool popup;
    };
    for (const Case c :
         {Case{"top bar", 100, false}, Case{"bottom band", 1850, false}, Case{"popup open", 1000, true}}) {
        SCOPED_TRACE(c.name);
        Shop s("rm_shop_broodjes");
        s.scroll_to(2000);
        scroller(s).drag_speed = 10;  // a glide under way runs on
        s.g().popup = c.popup;
        scroller(s).drag = -1;
        s.h.press(540, c.y);
        s.step();
        EXPECT_EQ(scroller(s).drag, -1);  // no new anchor
        s.h.move(540, c.y + 30);          // resting there
        s.step();
        EXPECT_GT(cam(s), 2000);
        EXPECT_LT(scroller(s).drag_speed, 10);
        EXPECT_GT(scroller(s).drag_speed, 9);
    }
}

TEST(Scroller, APageNoTallerThanTheViewStaysAtTheTop) {
    Shop s("rm_shop_munt");
    s.h.press(540, 1000);
    s.step();
    s.h.move(540, 600);
    s.step(5);
    EXPECT_EQ(cam(s), 0);
}

// A finger still down from the last page does not throw the new one.
TEST(Scroller, InItsFirstStepAHeldFingerDoesNotMoveThePage) {
    Shop s("rm_shop");
    s.h.press(540, 1000);
    s.step();
    s.world().goto_room("rm_shop_netten");
    s.step();
    s.h.move(540, 700);
    s.step();
    EXPECT_EQ(cam(s), 0);
    s.step();
    EXPECT_GT(cam(s), 0);
}

}  // namespace
}  // namespace shoptest
