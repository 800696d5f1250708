// The spoiled snacks: the touch box, the shrink and its loss, and the spacing against the good
// snack in their lane.
#include "round/good_snacks.hpp"
#include "round/spoiled_snacks.hpp"
#include "round_fixture.hpp"

namespace round_test {
namespace {

using game::GoodSnack;
using game::SpoiledSnack;

class Spoiled : public Round {
protected:
    void start(double net_index = 0) {
        open({.net = net_index});
        land();
        hold_spawner();
    }
    SpoiledSnack* touching(const char* type = "obj_beschimmeldekaasbroodje") {
        return put<SpoiledSnack>(type, net().x, net().y + 10);
    }
};

TEST(ShrinkRate, BySpeedWithExclusiveBounds) {
    const std::pair<double, double> cases[] = {{5, 2}, {7, 3}, {10, 2}, {12, 5}, {15, 2}, {19.8, 6}, {3, 2}};
    for (auto [speed, rate] : cases) EXPECT_EQ(game::shrink_rate(speed), rate) << speed;
}

TEST_F(Spoiled, TheTouchBoxByNetKindHasStrictEdges) {
    struct Case {
        double net;
        const char* type;
        double xxx;
    } cases[] = {{0, "obj_beschimmeldekaasbroodje", 100},      {6, "obj_beschimmeldekaasbroodje", 165},
                 {8, "obj_beschimmeldekaasbroodje", 100},      {8, "obj_beschimmeldekwamboletbroodje", 165},
                 {6, "obj_beschimmeldekwamboletbroodje", 165}, {3, "obj_beschimmeldcroissant", 140},
                 {2, "obj_beschimmeldcroissant", 100}};
    for (const Case& c : cases) {
        start(c.net);
        g().pauze = true;
        struct Edge {
            double dx, dy;
            bool touches;
        } edges[] = {{-80, 10, false}, {-79.5, 10, true}, {c.xxx, 10, false}, {c.xxx - 0.5, 10, true},
                     {0, -1, false},   {0, -0.5, true},   {0, 30, false},     {0, 29.5, true}};
        for (const Edge& e : edges) {
            SpoiledSnack* s = put<SpoiledSnack>(c.type, net().x + e.dx, net().y + e.dy);
            h->step();
            EXPECT_EQ(s->punterbij, e.touches)
                << c.type << " net " << c.net << " at " << e.dx << ", " << e.dy;
            s->destroy();
        }
    }
}

TEST_F(Spoiled, ATouchedSnackShrinksWhilePausedAndThenSpendsTheHeart) {
    start();
    g().pauze = true;
    SpoiledSnack* s = touching();
    double last = 1;
    int steps = 0;
    while (alive(s) && steps < 30) {
        h->step();
        ++steps;
        if (alive(s)) {
            EXPECT_LT(s->hoeveel, last);
            EXPECT_GE(s->hoeveel, 0.5);
            EXPECT_EQ(s->image_xscale, s->hoeveel);
            last = s->hoeveel;
        }
    }
    EXPECT_LE(steps, 10);  // at the rate of its speed, 6
    EXPECT_TRUE(heart().hartverloren);
    EXPECT_EQ(h->sound->play_count("snd_oppakken"), 1);  // the first touch only
}

TEST_F(Spoiled, TheLossNeedsAScaleStrictlyBelowHalf) {
    start();
    g().pauze = true;
    SpoiledSnack* s = touching();
    h->step();
    s->verkleinen = game::animation_curve_effect(true, 0, 0.5, 0.5);  // holds at exactly 0.5
    h->run(3);
    EXPECT_TRUE(alive(s));
    EXPECT_FALSE(heart().hartverloren);
    s->verkleinen = game::animation_curve_effect(true, 0, 0.4999, 0.4999);
    h->step();
    EXPECT_FALSE(alive(s));
    EXPECT_TRUE(heart().hartverloren);
}

TEST_F(Spoiled, WithTheHeartSpentATouchEndsTheRound) {
    start();
    g().pauze = true;
    heart().hartverloren = heart().timeraan = true;
    SpoiledSnack* s = touching();
    for (int i = 0; i < 12 && alive(s); ++i) s->on_step();
    EXPECT_FALSE(alive(s));
    EXPECT_EQ(count("obj_adofzo"), 1);
}

TEST_F(Spoiled, LeavingTheViewOrBurningCostsNothing) {
    start();
    g().pauze = true;
    SpoiledSnack* below = touching();
    below->y = w().view_height() + 100;  // touched earlier, not yet small enough
    SpoiledSnack* burnt = put<SpoiledSnack>("obj_beschimmeldekaasbroodje", 300, 300);
    burnt->geraakt = true;
    h->step();
    EXPECT_FALSE(alive(below));
    EXPECT_FALSE(alive(burnt));
    EXPECT_FALSE(heart().hartverloren);
}

TEST_F(Spoiled, ArrivingCloseToTheGoodSnackInItsLaneStartsItAgainFromTheTop) {
    // The good snack falls 10 a step from 500 and arrives at the net (y 1400) in 90 steps; the
    // spoiled one falls 20 a step from where it arrives the given steps later. The lane reaches
    // 100 px above the spoiled snack and 1200 px below it.
    struct Case {
        double steps_apart;  // the spoiled snack arrives this much later
        double good_dx;      // the good snack's place across, from the spoiled snack
        bool placed_anew;
    } cases[] = {{14.9, 0, true}, {-14.9, 0, true}, {0, 0, true},
                 {15, 0, false},  {-15, 0, false},  {14.9, 300, false}};
    for (const Case& c : cases) {
        start();
        g().pauze = true;  // nothing moves; the spacing test runs in the drawing
        GoodSnack* good = put<GoodSnack>("obj_kwamboletbroodje", 500 + c.good_dx, 500);
        good->snelheid = 10;
        const double y = net().y - 20 * (90 + c.steps_apart);
        SpoiledSnack* s = put<SpoiledSnack>("obj_beschimmeldcroissant", 500, y);
        s->snelheid = 20;
        h->step();
        EXPECT_EQ(!alive(s), c.placed_anew) << c.steps_apart << " dx " << c.good_dx;
        ASSERT_EQ(count("obj_beschimmeldcroissant"), 1);
        if (c.placed_anew) {
            EXPECT_EQ(w().first("obj_beschimmeldcroissant")->y, -200);
        }
    }
}

TEST_F(Spoiled, ATouchedSnackNoLongerSpacesItself) {
    start();
    g().pauze = true;
    SpoiledSnack* s = touching();
    // In its lane, arriving at nearly the same moment, but out of the net's catch box.
    GoodSnack* good = put<GoodSnack>("obj_kwamboletbroodje", s->x + 150, s->y);
    good->snelheid = s->snelheid;
    h->step();
    EXPECT_TRUE(alive(s));
}

}  // namespace
}  // namespace round_test
