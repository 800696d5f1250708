// Ending a round: the overlay's continue and decline, the fade, the game-over screen's
// bookkeeping, coin credit, new best, its buttons and the held finger.
#include <map>

#include "flow/flow_fixture.hpp"
#include "shell/obj_game.hpp"
#include "shell/reward_offers.hpp"

namespace {

using flow::Flow;

// Two losses with the heart full: the first spends it, the second brings the overlay.
void lose_twice(Flow& f) {
    // Each miss takes effect within the one step that miss_a_snack runs. A failing ASSERT returns
    // from this helper only, not from the test that called it, and it needs the helper to return
    // void.
    f.miss_a_snack();
    ASSERT_TRUE(f.heart()->hartverloren);
    f.miss_a_snack();
    ASSERT_TRUE(f.w().exists("obj_adofzo"));
}

// Follows a continue from the overlay to its last effect: heart, snacks and overlay are reset, the
// reward is counted, and ads stays set so that the same round can't be continued twice.
TEST(RoundEnd, ContinueRestoresTheHeartClearsTheSnacksAndCountsTheReward) {
    Flow f;
    f.into_landed_round();
    lose_twice(f);
    EXPECT_TRUE(f.g().pauze);
    // Puts a snack in the air, so the check that none are left has something to clear.
    f.w().create("obj_kaasbroodje", 300, 200, "Broodjes");
    f.press("obj_adbutton");
    EXPECT_FALSE(f.w().exists("obj_adofzo"));
    EXPECT_FALSE(f.w().exists("obj_adbutton") || f.w().exists("obj_closead") || f.w().exists("obj_achtergrondad"));
    EXPECT_FALSE(f.w().exists("Parent_broodjes"));
    EXPECT_FALSE(f.heart()->hartverloren || f.heart()->timeraan);
    EXPECT_EQ(f.heart()->timer, 0);
    EXPECT_TRUE(f.g().ads);
    EXPECT_TRUE(f.w().exists("obj_stoplicht"));
    EXPECT_EQ(f.g().aantalads, 1);
    // The count must be in the save file as well as in memory as soon as the continue has acted.
    EXPECT_EQ(f.stored().get_number("aantalads"), 1);
    for (const char* a : {"ach_rewards_1", "ach_rewards_2", "ach_rewards_3"})
        EXPECT_EQ(f.r.h.games.count(std::string("increment ") + a + " 1"), 1) << a;
    // Play goes on when the light ends; a second loss after the continue goes straight to the
    // game-over room: no overlay, no fade, no game-over sound until that room plays it.
    f.r.h.run(220);
    EXPECT_FALSE(f.g().pauze);
    // Read before the last two misses, so that the sound of the game-over room can be told apart
    // from earlier ones.
    const int gameover_sounds = f.r.h.sound->play_count("snd_gameover");
    f.miss_a_snack();
    ASSERT_TRUE(f.heart()->hartverloren);
    f.miss_a_snack();
    EXPECT_FALSE(f.w().exists("obj_adofzo"));
    // No extra step is needed: a room change asked during a step is carried out at the end of that
    // step, so the second miss already ends in the new room.
    EXPECT_TRUE(f.w().in_room("rm_highscore"));
    EXPECT_FALSE(f.w().exists("obj_adofzo"));
    f.r.h.step();
    EXPECT_EQ(f.r.h.sound->play_count("snd_gameover"), gameover_sounds + 1);  // the room's own
}

TEST(RoundEnd, DeclineFadesFor41StepsIntoTheGameOverRoom) {
    Flow f;
    f.into_landed_round();
    lose_twice(f);
    f.tap("obj_closead");
    int steps = 0;
    // The cap of 100 stops the loop if the fade never ends; the count of 41 then fails instead of
    // the test hanging.
    while (!f.w().in_room("rm_highscore") && steps < 100) {
        f.r.h.step();
        ++steps;
    }
    EXPECT_EQ(steps, 41);
    // Declining sets volgende to 1; it must be back at 0 by the time the game-over room is
    // reached.
    EXPECT_EQ(f.g().volgende, 0);
    EXPECT_FALSE(f.g().pauze);
}

TEST(RoundEnd, ContinueAndDeclineNeverBothTakeEffect) {
    // Decline first, then the continue during the fade: the continue ignores it.
    {
        Flow f;
        f.into_landed_round();
        lose_twice(f);
        f.tap("obj_closead");
        // One step lets the decline act, so the fade is running when the second button is tapped.
        f.r.h.step();
        f.tap("obj_adbutton");
        // Three steps are a full press, enough for the continue to have acted if it were still
        // free.
        f.r.h.run(3);
        EXPECT_FALSE(f.g().ads);
        EXPECT_EQ(f.g().aantalads, 0);
        // With the 4 steps before, this makes 44, past the 41 that the fade takes.
        f.r.h.run(40);
        EXPECT_TRUE(f.w().in_room("rm_highscore"));
    }
    // The continue first, then the decline while it counts down: the decline ignores it.
    {
        Flow f;
        f.into_landed_round();
        lose_twice(f);
        f.tap("obj_adbutton");
        // Only one of the three steps of the press has passed, so the decline is tapped while the
        // continue is still counting down.
        f.r.h.step();
        f.tap("obj_closead");
        f.r.h.run(2);
        EXPECT_TRUE(f.g().ads);
        EXPECT_EQ(f.g().volgende, 0);
        // An accepted decline would have changed the room after 41 steps, so still being in the
        // game room after 60 more rules it out.
        f.r.h.run(60);
        EXPECT_TRUE(f.w().in_room("rm_game"));
    }
}

TEST(RoundEnd, AFingerAlreadyOverTheDeclineDeclinesWhenLifted) {
    Flow f;
    f.into_landed_round();
    // The finger goes down before the button exists, so the button never sees the start of this
    // touch.
    f.r.h.press(960, 660);  // where the decline button will stand
    f.r.h.step();
    lose_twice(f);
    auto* no = f.w().first("obj_closead");
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(no->frame(), 0);
    f.r.h.release(960, 660);
    f.r.h.step();
    // Lifting the finger is enough to decline, even though the touch began before the overlay.
    EXPECT_EQ(f.g().volgende, 1);
}

// The shift depends on the number of digits in the best score: with a width of 1080, 40 gives 1080
// / 9 = 120 and 100 gives 1080 / 8 = 135. From 100000 on, the value passed as before comes back
// unchanged, as the last two rows show with 0 and 120.
TEST(GameOver, NewBestShiftTable) {
    const double w = 1080;
    struct Case {
        double best, before, shift;
    } cases[] = {{40, 0, w / 9},     {99, 0, w / 9},       {100, 0, w / 8},    {999, 0, w / 8},
                 {1000, 0, w / 7},   {9999, 0, w / 7},     {10000, 0, w / 6},  {99999, 0, w / 6},
                 {100000, 0, 0},     {250000, 120, 120}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(game::highscore_shift(c.best, c.before, w), c.shift) << c.best;
}

// A round's values as the test sets them before the game-over screen books it.
struct FixtureRound {
    // The tests fill these by position: {40, 4, 3, 12, 0, 1, 0, ...} is 40 points, 4 coins, 3
    // candy canes, 12 caught, net 0, one balloon and no burps.
    double points, coins, candy, caught, net, balloons, burps;
    std::map<std::string, double> counters;  // aantal...ingame
};

// Books a round without playing it: the values go straight into the globals and the game-over room
// is entered from wherever the game stands. Of the counters only kaas, pizza and croissant are
// read; another key would be ignored.
void play_fixture_round(Flow& f, const FixtureRound& round) {
    game::Globals& g = f.g();
    g.points = round.points;
    g.verkregenmunten = round.coins;
    g.verkregencandycane = round.candy;
    g.gevangen = round.caught;
    g.selectednet = round.net;
    g.aantalballonneningame = round.balloons;
    g.aantalboereningame = round.burps;
    // Goes through pointers to the members of Globals and clears each listed snack counter, so
    // nothing from a round before is booked again.
    for (double game::Globals::*c : game::round_snack_counters()) g.*c = 0;
    if (round.counters.count("kaas")) g.aantalkaasbroodjesingame = round.counters.at("kaas");
    if (round.counters.count("pizza")) g.aantalpizzabroodjesingame = round.counters.at("pizza");
    if (round.counters.count("croissant")) g.aantalcroissantsingame = round.counters.at("croissant");
    f.w().goto_room("rm_highscore");
    // goto_room only asks for the change; this step carries it out, and the two after it give the
    // screen time to do its bookkeeping.
    f.r.h.step();
    f.r.h.run(2);
}

TEST(GameOver, GoldenBookkeepingOfTwoRounds) {
    Flow f;
    f.r.start_and_skip_intro();
    f.r.skip_help();  // the home screen gives the first coins
    // Just under 10, so the first round must not unlock the distance achievement; the second round
    // sets it to 10 and must.
    f.g().distancetraveld = 9.5;
    f.g().candycanes = 10;
    f.r.h.games.clear();
    play_fixture_round(f, {40, 4, 3, 12, 0, 1, 0, {{"kaas", 2}, {"pizza", 1}}});
    // A copy, because the log is cleared before the second round.
    const std::vector<std::string> first = f.r.h.games.calls;
    const std::vector<std::string> expected_first = {
        "increment ach_fantasiebroodjes_1 0", "increment ach_fantasiebroodjes_2 0",
        "increment ach_kaneelbroodjes_1 0",   "increment ach_kaneelbroodjes_2 0",
        "increment ach_croissants_1 0",       "increment ach_croissants_2 0",
        "increment ach_worstenbroodjes_1 0",  "increment ach_worstenbroodjes_2 0",
        "increment ach_kaasstengels_1 0",     "increment ach_kaasstengels_2 0",
        "increment ach_saucijzenbroodjes_1 0", "increment ach_saucijzenbroodjes_2 0",
        "increment ach_kaasbroodjes_1 2",     "increment ach_kaasbroodjes_2 2",
        "increment ach_caught_1 12",          "increment ach_caught_2 12",
        "increment ach_caught_3 12",          "unlock ach_balloon_first",
        "increment ach_balloons_1 1",         "increment ach_balloons_2 1",
        "increment ach_net_vangnet_1 1",      "increment ach_net_vangnet_2 1",
        "submit lb_highscore 40 Zirodederoriridu", "increment ach_new_highscore 1",
    };
    // Compares order as well as content. Snacks that weren't caught still send an increment of 0,
    // while burps, of which there were none, send nothing.
    EXPECT_EQ(first, expected_first);

    // The second round: the oven, a croissant, a disco achievement, the distance over 10.
    f.press("obj_knop_restart");
    f.g().distancetraveld = 10;
    f.g().discoachievement = true;
    f.r.h.games.clear();
    play_fixture_round(f, {25, 0, 0, 3, 3, 0, 2, {{"croissant", 1}}});
    const std::vector<std::string> second = f.r.h.games.calls;
    // Stops here if the log is too short, since the next lines index into it.
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(second[0], "unlock ach_distance_10");
    EXPECT_EQ(second[1], "unlock ach_disco");
    EXPECT_EQ(std::count(second.begin(), second.end(), "increment ach_croissants_1 1"), 1);
    EXPECT_EQ(std::count(second.begin(), second.end(), "unlock ach_burp_first"), 1);
    EXPECT_EQ(std::count(second.begin(), second.end(), "increment ach_burps_2 2"), 1);
    EXPECT_EQ(std::count(second.begin(), second.end(), "increment ach_net_oven_1 1"), 1);
    EXPECT_EQ(std::count(second.begin(), second.end(), "increment ach_new_highscore 1"), 0);  // 25 < 40

    game::SaveFile s = f.stored();
    // Totals over both rounds: 40 + 25 = 65 points, 10 + 3 + 0 = 13 candy canes, and one use each
    // for the two nets. The highscore stays at the better round's 40, and the 4 coins come on top
    // of the 300 that the home screen gave.
    const std::vector<std::pair<const char*, double>> file = {
        {"candycanes", 13},          {"aantalgamesgespeeld", 2}, {"puntentotaal", 65},
        {"distancetraveld", 10},     {"aantalkaasbroodjes", 2},  {"aantalpizzabroodjes", 1},
        {"aantalcroissants", 1},     {"aantalkerenvangnet", 1},  {"aantalkerenoven", 1},
        {"highscore", 40},           {"munten", 300 + 4},        {"muntentotaal", 4},
        {"aantalballonnen", 0},
    };
    for (const auto& [key, value] : file) EXPECT_EQ(s.get_number(key), value) << key;
}

TEST(GameOver, CoinsAreCreditedOncePerVisit) {
    Flow f;
    f.r.start_and_skip_intro();
    const double before = f.g().munten;
    play_fixture_round(f, {40, 7, 0, 0, 0, 0, 0, {}});
    // The screen keeps running for 100 steps, so a credit repeated on each step would show up in
    // the balance.
    f.r.h.run(100);
    EXPECT_EQ(f.g().munten, before + 7);
    EXPECT_EQ(f.g().muntentotaal, 7);
    EXPECT_EQ(f.stored().get_number("munten"), before + 7);
    // The controller's mark that this visit's coins are credited; it stays 0 for a round without
    // coins.
    EXPECT_EQ(f.w().find<game::obj_game>()->verkregenmuntenfix, 1);
}

TEST(GameOver, NoCreditWithoutCoins) {
    Flow f;
    f.r.start_and_skip_intro();
    play_fixture_round(f, {5, 0, 0, 0, 0, 0, 0, {}});
    EXPECT_EQ(f.w().find<game::obj_game>()->verkregenmuntenfix, 0);
    EXPECT_FALSE(f.w().exists("obj_adbutton2munten"));
}

TEST(GameOver, AHeldFingerIsIgnoredUntilReleasedAndACancelledTouchFreesTheButtons) {
    for (bool cancelled : {false, true}) {
        Flow f;
        f.r.start_and_skip_intro();
        f.r.h.press(540, 1300);  // the finger is down as the screen begins, over restart
        f.r.h.step();
        play_fixture_round(f, {5, 0, 0, 0, 0, 0, 0, {}});
        // If the finger still counts as held, the screen must be waiting for it to be let go.
        EXPECT_TRUE(f.g().wachtmetklik || !f.r.h.world().input().held());
        if (cancelled)
            f.r.h.cancel();
        else
            f.r.h.release(540, 1300);
        // Longer than the three steps of a press, so a restart button that had taken the release
        // would have left the room by now.
        f.r.h.run(5);
        EXPECT_TRUE(f.w().in_room("rm_highscore")) << "the releasing touch does nothing";
        EXPECT_FALSE(f.g().wachtmetklik);
        // A fresh touch must work after either ending; a cancelled touch that left the wait on
        // would block the buttons for good.
        f.press("obj_knop_restart");
        f.r.h.step();
        EXPECT_TRUE(f.w().in_room("rm_game")) << (cancelled ? "cancelled" : "released");
    }
}

TEST(GameOver, DoubleCoinsThenRestartLeavesTheNextContinueFree) {
    // The offer stands on one game-over screen in three (of those whose round earned coins):
    // find a seed that shows it.
    for (std::uint64_t seed = 1; seed < 40; ++seed) {
        Flow f(tools::RunnerOptions{.seed = seed});
        f.r.start_and_skip_intro();
        play_fixture_round(f, {70, 7, 0, 0, 0, 0, 0, {}});
        // Each seed starts a whole new game; one without the offer is dropped and the next is
        // tried.
        if (!f.w().exists("obj_adbutton2munten")) continue;
        // Read after the screen has credited its 7, so the rise below is the offer's share alone.
        const double before = f.g().munten;
        f.press("obj_adbutton2munten");
        EXPECT_EQ(f.g().munten, before + 7);  // 7 credited by the screen, 7 more by the offer
        EXPECT_EQ(f.g().verkregenmunten, 14);
        // The offer sets the same flag as the continue in a round. If restart didn't clear it, the
        // next round would go straight to the game-over room on its second loss.
        EXPECT_TRUE(f.g().ads);
        EXPECT_FALSE(f.w().exists("obj_adbutton2munten"));
        EXPECT_EQ(f.stored().get_number("aantalads"), 1);
        f.press("obj_knop_restart");
        EXPECT_FALSE(f.g().ads);
        return;
    }
    // Reached only when none of the seeds 1 to 39 showed the offer, so the test can't pass without
    // having checked it.
    FAIL() << "no seed showed the offer";
}

}  // namespace
