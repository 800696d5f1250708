// The home screen's secret: the baby's minute and slide, its one burp, the burp's tap and the
// flag that holds the games-service buttons; and the developer's coin button.
#include <gtest/gtest.h>

#include <algorithm>

#include "round/burp_secret.hpp"
#include "round/developer_coins.hpp"
#include "shell/achievements.hpp"
#include "shell/save_file.hpp"
#include "tools/game_runner.hpp"

namespace {

using game::obj_babygeheim;
using game::obj_boergeheim;

// Each test starts on the home screen with a baby already there. The baby and the burp are looked
// up anew on each call, because a room change replaces them and a kept pointer would go stale.
class HomeSecret : public ::testing::Test {
protected:
    void SetUp() override {
        r.start_and_skip_intro();
        r.skip_help();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use baby()
        // without checking it first.
        ASSERT_TRUE(r.run_until_room("rm_home", 10));
        ASSERT_NE(baby(), nullptr);
    }
    obj_babygeheim* baby() { return r.world().find<obj_babygeheim>(); }
    obj_boergeheim* burp() { return r.world().find<obj_boergeheim>(); }
    // Skips the wait: the baby is about to arrive.
    void nearly_there() {
        // With the wait at zero and one pixel left to slide, three steps bring the burp: one to
        // arrive, one to notice it and one to burp. The tests below rely on that three.
        baby()->timer = 0;
        baby()->x = obj_babygeheim::kArrives - 1;
    }
    void leave_and_come_back() {
        r.world().goto_room("rm_stats");
        r.h.step();
        r.world().goto_room("rm_home");
        r.h.step();
    }
    // Counts recorded unlock requests, not the achievement's state, so a repeated request counts
    // again.
    int unlocks() {
        return r.h.games.count("unlock " + r.game.settings.achievement_id(game::ach_secret_burp));
    }

    tools::GameRunner r;
};

TEST_F(HomeSecret, AfterAMinuteTheBabySlidesInAPixelAStepAndBurpsOnce) {
    const double x0 = baby()->x;
    ASSERT_LT(x0, obj_babygeheim::kArrives);
    // The set-up has already used up part of the 3600 steps. With the timer at 3598, waited is 2
    // and the run below takes 3597 steps, which leaves the first pixel to the single step after
    // it.
    const int waited = int(3600 - baby()->timer);
    r.h.run(3600 - waited - 1);
    EXPECT_EQ(baby()->x, x0);  // a minute is not over yet
    r.h.step();
    EXPECT_EQ(baby()->x, x0 + 1);
    // One pixel of the slide is already done, hence slide - 1 more steps.
    const int slide = int(obj_babygeheim::kArrives - x0);
    r.h.run(slide - 1);
    EXPECT_EQ(baby()->x, obj_babygeheim::kArrives);
    EXPECT_FALSE(r.world().exists(obj_boergeheim::kName));
    r.h.run(2);  // it notices its arrival, then burps
    ASSERT_NE(burp(), nullptr);
    EXPECT_EQ(baby()->frame(), 4);
    EXPECT_TRUE(r.g().geheimboer);
    EXPECT_EQ(r.h.sound->play_count("snd_boerbaby"), 1);
    // Adds up the burps present after each step, so the sum is one burp's life in steps. At 5
    // pixels a step the bounds below mean a rise of roughly 1000 to 1300 pixels, and a second burp
    // would break the upper one.
    int burps_seen = 0;
    for (int s = 0; s < 2000; ++s) {
        r.h.step();
        burps_seen += r.world().count(obj_boergeheim::kName);
    }
    EXPECT_EQ(r.h.sound->play_count("snd_boerbaby"), 1);
    EXPECT_FALSE(r.world().exists(obj_boergeheim::kName));
    EXPECT_GT(burps_seen, 200);  // it rose off the top at 5 pixels a step, once
    EXPECT_LT(burps_seen, 260);
    EXPECT_FALSE(r.g().geheimboer);  // the buttons work again
    EXPECT_EQ(unlocks(), 0);
}

TEST_F(HomeSecret, LeavingBeforeTheMinuteStartsItAgain) {
    r.h.run(3000);
    leave_and_come_back();
    ASSERT_NE(baby(), nullptr);
    // The step run after coming back may already have counted, so 3599 is accepted as well as
    // 3600.
    EXPECT_GE(baby()->timer, 3599);
    EXPECT_LT(baby()->x, obj_babygeheim::kArrives);
}

TEST_F(HomeSecret, ATapOnTheBurpUnlocksAndFlashesOncePerVisit) {
    for (int visit = 1; visit <= 2; ++visit) {
        // Coming back starts a new wait, so it is skipped on each visit. The counts run on over
        // both visits, which is why they are compared with the visit number.
        nearly_there();
        r.h.run(3);
        ASSERT_NE(burp(), nullptr) << visit;
        r.h.tap(burp()->x, burp()->y);
        r.h.step();
        EXPECT_EQ(burp(), nullptr) << visit;
        EXPECT_FALSE(r.g().geheimboer) << visit;
        EXPECT_EQ(unlocks(), visit);  // asked again at every visit
        EXPECT_GE(r.h.sound->play_count("snd_explosion"), visit);
        r.h.run(100);
        EXPECT_FALSE(r.world().exists(obj_boergeheim::kName)) << visit;  // one burp a visit
        EXPECT_EQ(r.h.sound->play_count("snd_boerbaby"), visit);
        leave_and_come_back();
    }
}

TEST_F(HomeSecret, TheFlashGoesGreenAfterTheTap) {
    nearly_there();
    r.h.run(3);
    r.h.tap(burp()->x, burp()->y);
    r.h.step();
    EXPECT_TRUE(r.h.canvas.calls().end() != std::find_if(r.h.canvas.calls().begin(), r.h.canvas.calls().end(),
                                                         [](const headless::DrawCall& c) {
                                                             return c.kind ==
                                                                    headless::DrawCall::Kind::gradient;
                                                         }));
}

TEST_F(HomeSecret, LeavingTheHomeScreenWhileTheBurpIsUpFreesTheButtons) {
    nearly_there();
    r.h.run(3);
    ASSERT_TRUE(r.g().geheimboer);
    // The burp goes here without a tap and without reaching the top, so leaving the room has to
    // clear the flag as well.
    r.world().goto_room("rm_stats");
    r.h.step();
    EXPECT_FALSE(r.g().geheimboer);
}

TEST_F(HomeSecret, TheDevelopersCoinButtonAddsAHundredAndStoresNothing) {
    const double coins = r.g().munten, total = r.g().muntentotaal;
    auto* button = r.world().create(game::obj_munteninspawnen::kName, 540, 1800, "Instances");
    for (int i = 0; i < 2; ++i) {
        r.h.tap(button->x + 60, button->y + 60);
        r.h.step();
    }
    EXPECT_EQ(r.g().munten, coins + 200);
    EXPECT_EQ(r.g().muntentotaal, total);
    // Reads slot 0 back from disk through a separate SaveFile: it still holds the coins from
    // before the two taps.
    headless::RecordingLog log;
    game::SaveFile s(r.h.save_dir(), log, r.game.settings.save_seed);
    ASSERT_TRUE(s.load("0"));
    EXPECT_EQ(s.get_number("munten"), coins);
}

}  // namespace
