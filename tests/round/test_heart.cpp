// The spare heart: its refill, its drawing, and the losses that spend it or end the round.
#include <limits>

#include "round/good_snacks.hpp"
#include "round_fixture.hpp"

namespace round_test {
namespace {

class Heart : public Round {
protected:
    void SetUp() override {
        open();
        hold_spawner();
    }
    // Steps from the loss until the heart is full again.
    int refill_steps() {
        heart().hartverloren = true;  // as a loser leaves it, after the heart's own step
        int steps = 0;
        while (heart().hartverloren && steps < 2000) {
            h->step();
            ++steps;
        }
        return steps;
    }
    // A good snack that is missed in its next step.
    game::GoodSnack* doomed() {
        return put<game::GoodSnack>("obj_kaasbroodje", 100, w().view_height() + 100);
    }
};

TEST_F(Heart, RefillTakesItsStepsByTheHeartSetting) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double hartjetimer;
        int steps;
    } cases[] = {{8, 420}, {7, 368}, {5.5, 289}, {0, 420}, {-2, 420}, {nan, 420}};
    for (const Case& c : cases) {
        g().hartjetimer = c.hartjetimer;
        h->sound->clear_calls();
        EXPECT_EQ(refill_steps(), c.steps) << c.hartjetimer;
        EXPECT_EQ(h->sound->play_count("snd_hartweg"), 1);
        EXPECT_EQ(h->sound->play_count("snd_hartvol"), 1);
        EXPECT_EQ(heart().timer, 0);
    }
}

TEST_F(Heart, ThePauseMenuHoldsTheRefillEscapeDoesNot) {
    heart().hartverloren = true;
    h->run(10);
    const double left = heart().timer;
    g().pauze = g().pauze2 = true;
    h->run(50);
    EXPECT_EQ(heart().timer, left);
    g().pauze2 = false;  // Escape's freeze alone
    h->run(50);
    EXPECT_EQ(heart().timer, left - 50);
}

TEST_F(Heart, TheFillIsCutFromTheTopAsTheHeartEmpties) {
    struct Case {
        double timer, hidden;
    } cases[] = {{0, 0}, {60, 20}, {300, 100}};
    for (const Case& c : cases) {
        heart().timer = c.timer;
        h->step();
        const auto fill = h->canvas.sprites_named("spr_hartopvuller");
        ASSERT_EQ(fill.size(), 1u) << c.timer;
        EXPECT_EQ(fill[0].angle, c.hidden);  // the crop's top row
        EXPECT_EQ(fill[0].h, 150 - c.hidden);
        EXPECT_EQ(fill[0].w, 150);
        EXPECT_EQ(fill[0].y, heart().y + c.hidden);
        EXPECT_TRUE(h->canvas.drew_sprite("spr_hartborder"));
    }
}

TEST_F(Heart, TwoLossesInOneStepWithAFullHeartSpendItThenEndTheRound) {
    game::GoodSnack* first = doomed();
    game::GoodSnack* second = doomed();
    first->on_step();
    EXPECT_TRUE(heart().hartverloren);
    EXPECT_FALSE(g().pauze);
    EXPECT_FALSE(alive(first));
    second->on_step();
    EXPECT_TRUE(g().pauze);
    EXPECT_FALSE(alive(second));
    EXPECT_EQ(count("obj_adofzo"), 1);
}

TEST_F(Heart, LossesWithTheHeartSpentBringUpOneOverlay) {
    heart().hartverloren = heart().timeraan = true;
    std::vector<game::GoodSnack*> losers = {doomed(), doomed(), doomed()};
    for (game::GoodSnack* s : losers) s->on_step();
    EXPECT_EQ(count("obj_adofzo"), 1);
    EXPECT_EQ(count("Parent_goede"), 0);
    EXPECT_TRUE(g().pauze);
}

TEST_F(Heart, ASecondLossDuringTheRefillEndsTheRoundEvenOneStepBeforeItIsFull) {
    struct Case {
        int step_of_second_loss;
        bool ends;
    } cases[] = {{419, true}, {420, false}};
    for (const Case& c : cases) {
        open();
        hold_spawner();
        heart().hartverloren = true;
        h->run(c.step_of_second_loss - 1);
        doomed();
        h->step();
        // The overlay is up, or (the stand-in) it went straight on to the game-over room.
        const bool ended = w().exists("obj_adofzo") || w().in_room("rm_highscore");
        EXPECT_EQ(ended, c.ends) << c.step_of_second_loss;
        if (!c.ends) {
            EXPECT_FALSE(g().pauze);
            EXPECT_TRUE(heart().hartverloren);  // the refill ended first, then the loss spent it
        }
    }
}

}  // namespace
}  // namespace round_test
