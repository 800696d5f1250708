// The distance tracker with the golden net's sparkle, the score display and the pop-ups.
#include "round/distance_tracker.hpp"
#include "round/pop_ups.hpp"
#include "round_fixture.hpp"

namespace round_test {
namespace {

using game::obj_distancetraveld;
using game::PopUp;

class Counters : public Round {
protected:
    void start(double net_index = 0) {
        open({.net = net_index});
        land_and_settle();
        hold_spawner();
    }
    obj_distancetraveld& tracker() { return *w().find<obj_distancetraveld>(); }
    // One call is one step of the drag, so the pointer's jump is the distance for that step.
    void drag_to(double x) {
        h->move(x, 1400);
        h->step();
    }
};

TEST_F(Counters, SidewaysTravelAddsToTheLifetimeDistance) {
    start();
    h->press(540, 1400);
    h->step();
    // Six drags of 60 pixels, from 540 to 900, make 360 pixels, or 0.02 in the stored unit. The
    // tracker lags the net by one step, so without the extra step after the loop the last 60 would
    // be missing.
    for (double x = 600; x <= 900; x += 60) drag_to(x);
    h->step();
    EXPECT_NEAR(g().distancetraveld, 360.0 / 18000, 1e-12);
}

TEST_F(Counters, TheGoldenNetSparklesOnlyWhileItMoves) {
    start(5);
    h->press(540, 1400);
    h->step();
    EXPECT_FALSE(tracker().sparkle_shows());
    // The tracker sees the net where it stood after the previous step.
    drag_to(560);
    for (double x = 580; x < 1000; x += 20) {
        drag_to(x);
        EXPECT_TRUE(tracker().sparkle_shows()) << x;
    }
    // This step lets the tracker see the last move; the sparkle's life runs out only after that.
    h->step();
    h->run(obj_distancetraveld::kSparkleLife);
    EXPECT_FALSE(tracker().sparkle_shows());
}

TEST_F(Counters, NoSparkleForOtherNets) {
    start(0);
    h->press(540, 1400);
    h->step();
    drag_to(700);
    EXPECT_FALSE(tracker().sparkle_shows());
}

TEST_F(Counters, TheScoreShowsThePointsBigAQuarterDown) {
    open({.view_height = 2340});
    g().points = 7;
    h->step();
    // Other texts are drawn in the same step, so only those reading 7 are kept. The size is
    // asserted before back() is used, which is undefined on an empty vector.
    std::vector<headless::DrawCall> texts;
    for (const auto& t : h->canvas.texts())
        if (t.text == "7") texts.push_back(t);
    ASSERT_EQ(texts.size(), 37u);  // 36 faint shadow copies, then the text
    const auto& t = texts.back();
    EXPECT_EQ(t.text, "7");
    EXPECT_EQ(t.x, 540);
    // A quarter of this view's height: 2340 / 4 = 585.
    EXPECT_EQ(t.y, 2340 / 4.0);
    EXPECT_EQ(t.xscale, 2);
    EXPECT_EQ(t.font, "fnt_fortnight");
    EXPECT_EQ(t.colour, eng::c_white);
    EXPECT_EQ(t.halign, eng::HAlign::center);
}

TEST_F(Counters, PopUpsGrowThenShrinkAway) {
    struct Case {
        const char* name;
        int grows, lives, frame;
        double peak;
    } cases[] = {{game::kCoinPopUp, 19, 49, 0, 0.96},
                 {game::kCandyPopUp, 19, 49, 0, 0.96},
                 {game::kPresentPopUp, 39, 99, 4, 0.97}};
    open();
    hold_spawner();
    for (const Case& c : cases) {
        game::pop_up(w(), c.name);
        PopUp* p = w().first_as<PopUp>(c.name);
        // The place varies from one pop-up to the next, so only its range is checked.
        EXPECT_GE(p->x, 200);
        EXPECT_LE(p->x, 880);
        EXPECT_GE(p->y, 300);
        EXPECT_LE(p->y, 1320);
        EXPECT_EQ(p->frame(), c.frame);
        // leven2 keeps its first value while the pop-up grows and changes once it shrinks. The
        // last step that still finds it full is therefore the number of growing steps.
        const double full = p->leven2;
        double peak = 0;
        int steps = 0, growing = 0;
        while (alive(p)) {
            h->step();
            ++steps;
            // The step that removes the pop-up has been counted, but p must not be read after it.
            // A coin pop-up thus counts 49 steps, of which 19 grow.
            if (!alive(p)) break;
            if (p->leven2 == full) growing = steps;
            peak = std::max(peak, p->image_xscale);
        }
        EXPECT_EQ(growing, c.grows) << c.name;
        EXPECT_EQ(steps, c.lives) << c.name;
        EXPECT_NEAR(peak, c.peak, 0.01) << c.name;
    }
}

TEST_F(Counters, TheCoinPopUpsFrameTellsTheAward) {
    struct Case {
        bool toeter;
        double net;
        bool fixmunten;
        int frame;
        bool fixmunten_after;
    } cases[] = {
        {false, 0, false, 0, false}, {false, 4, false, 1, false}, {false, 0, true, 2, false},
        {false, 4, true, 3, false},  {false, 5, true, 2, false},  {true, 0, true, 2, true},
        {true, 4, false, 2, false},
    };
    // Each case opens a new round, so first() finds this case's pop-up. A plain award has frame 0,
    // and a fixmunten or toeter award frame 2. Net 4 has its own frames, 1 and 3, except for
    // toeter, which stays on 2.
    for (const Case& c : cases) {
        open({.net = c.net});
        net().fixmunten = c.fixmunten;
        game::pop_up(w(), game::kCoinPopUp, c.toeter);
        EXPECT_EQ(w().first(game::kCoinPopUp)->frame(), c.frame)
            << c.toeter << " " << c.net << " " << c.fixmunten;
        // An ordinary pop-up uses fixmunten up. One made with toeter leaves it set for the points
        // award it belongs to.
        EXPECT_EQ(net().fixmunten, c.fixmunten_after);
    }
}

}  // namespace
}  // namespace round_test
