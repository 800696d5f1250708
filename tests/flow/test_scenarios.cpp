// Whole flows as a player goes through them.
#include "flow/flow_fixture.hpp"
#include "shell/obj_game.hpp"

namespace {

using flow::Flow;

TEST(Scenario, HomeStartLandCatchAndTwoMissesEndTheRound) {
    // A run whose snacks the simple finger below keeps up with until it lets go.
    Flow f(tools::RunnerOptions{.seed = 4});  // a seed on which the simple finger below keeps up
    f.r.start_and_skip_intro();
    f.r.skip_help();
    ASSERT_TRUE(f.r.run_until_room("rm_home", 10));
    f.r.h.step();
    if (f.g().showlog) f.press("obj_kruisjelog");
    f.tap("obj_knop_start");
    ASSERT_TRUE(f.r.run_until_room("rm_game", 5));
    EXPECT_TRUE(f.g().spelbegonnen);
    // The home items fall away over the game room; the net waits above the screen for them.
    EXPECT_TRUE(f.w().exists("Parent_mainmenu"));
    ASSERT_NE(f.net(), nullptr);
    int steps = 0;
    while (!f.net()->start && steps < 400) {
        if (f.w().exists("Parent_mainmenu")) {
            EXPECT_EQ(f.net()->y, -400);
        }
        f.r.h.step();
        ++steps;
    }
    EXPECT_FALSE(f.w().exists("Parent_mainmenu"));
    EXPECT_EQ(f.net()->y, 1400);
    EXPECT_TRUE(f.r.h.vibration.has("vibrate 200 100"));  // the landing

    f.catch_snacks(3000, [&] { return f.g().gevangen >= 8 && f.g().verkregenmunten >= 1; });
    EXPECT_GT(f.g().gevangen, 5);
    EXPECT_GE(f.g().points, 10);
    EXPECT_GE(f.g().verkregenmunten, 1);
    const double points = f.g().points;

    // Hands off: two misses end the round.
    int guard = 0;
    while (!f.w().exists("obj_adofzo") && guard++ < 3000) f.r.h.step();
    ASSERT_TRUE(f.w().exists("obj_adofzo"));
    EXPECT_TRUE(f.g().pauze);
    EXPECT_GE(f.g().points, points);
}

TEST(Scenario, AWholeGameWithOneContinueANewBestARestartAndHome) {
    Flow f;
    f.into_landed_round();
    f.catch_snacks(1200);
    // First loss spends the heart, the second brings the overlay: take the continue.
    int guard = 0;
    while (!f.w().exists("obj_adofzo") && guard++ < 3000) f.r.h.step();
    ASSERT_TRUE(f.w().exists("obj_adofzo"));
    f.press("obj_adbutton");
    EXPECT_TRUE(f.g().ads);
    f.r.h.run(220);
    f.catch_snacks(300);
    // Lost twice more: straight to the game-over screen, with a new best.
    guard = 0;
    while (!f.w().in_room("rm_highscore") && guard++ < 3000) f.r.h.step();
    ASSERT_TRUE(f.w().in_room("rm_highscore"));
    f.r.h.run(2);
    const double points = f.g().points, coins = f.g().verkregenmunten;
    ASSERT_GT(points, 0);
    auto* controller = f.w().find<game::obj_game>();
    EXPECT_EQ(controller->Highscore, points);
    EXPECT_TRUE(f.w().exists("obj_newhighscore"));
    EXPECT_TRUE(f.r.h.games.has("submit lb_highscore " + eng::number_to_text(points) + " Zirodederoriridu"));
    EXPECT_EQ(f.r.h.sound->play_count("snd_gameoverpositief2"), 1);

    // Restart: a new round at once, with its continue available; then home through the pause menu.
    f.r.h.run(30);
    f.press("obj_knop_restart");
    ASSERT_TRUE(f.r.run_until_room("rm_game", 3));
    EXPECT_FALSE(f.g().ads);
    EXPECT_EQ(f.g().points, 0);
    for (int i = 0; i < 200 && !f.net()->start; ++i) f.r.h.step();
    f.tap("obj_knop_settings");
    f.r.h.run(2);
    f.press("obj_knop_mainmenu_pauze", 1);
    ASSERT_TRUE(f.r.run_until_room("rm_home", 3));

    game::SaveFile s = f.stored();
    const std::vector<std::pair<const char*, double>> totals = {
        {"highscore", points},     {"aantalgamesgespeeld", 1}, {"puntentotaal", points},
        {"munten", 300 + coins},   {"muntentotaal", coins},    {"aantalads", 1},
        {"aantalspelopstarten", 1}, {"aantalkerenvangnet", 1}, {"gevangentotaal", f.g().gevangentotaal},
    };
    for (const auto& [key, value] : totals) EXPECT_EQ(s.get_number(key), value) << key;
    EXPECT_TRUE(s.get_bool("gratismunten"));
}

}  // namespace
