// The desktop games service keeps what it was told across runs and shows it in its overlay.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/headless/fakes.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/local_games.hpp"

namespace {

struct LocalGamesTest : ::testing::Test {
    std::filesystem::path dir;
    headless::RecordingLog log;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("kw-games-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(LocalGamesTest, KeepsUnlocksIncrementsAndBestScoresAcrossRuns) {
    {
        desktop::LocalGames g(dir, log, {"ach_a", "ach_b"});
        g.unlock("ach_a");
        g.unlock("ach_a");
        g.increment("ach_b", 3);
        g.increment("ach_b", 0);
        g.submit_score("lb_highscore", 40, "tag");
        g.submit_score("lb_highscore", 12, "tag");  // lower: kept at 40
    }
    desktop::LocalGames again(dir, log, {"ach_a", "ach_b"});
    EXPECT_TRUE(again.achievements().at("ach_a").unlocked);
    EXPECT_EQ(again.achievements().at("ach_b").progress, 3);
    EXPECT_EQ(again.best("lb_highscore"), 40);
}

TEST_F(LocalGamesTest, AnUnreadableFileIsKeptAsideAndPlayGoesOn) {
    { std::ofstream(dir / "games.json") << "{ not json"; }
    desktop::LocalGames g(dir, log, {"ach_a"});
    EXPECT_TRUE(std::filesystem::exists(dir / "games.json.bad"));
    g.unlock("ach_a");
    desktop::LocalGames again(dir, log, {"ach_a"});
    EXPECT_TRUE(again.achievements().at("ach_a").unlocked);
}

TEST_F(LocalGamesTest, TheScreensOpenOnRequest) {
    desktop::LocalGames g(dir, log, {"ach_a", "ach_b"});
    EXPECT_FALSE(g.overlay_open());
    g.show_achievements();
    ASSERT_TRUE(g.overlay_open());
    EXPECT_EQ(g.screen(), desktop::LocalGames::Screen::achievements);
    g.close_overlay();
    EXPECT_FALSE(g.overlay_open());
    g.show_leaderboard("lb_highscore");
    EXPECT_EQ(g.screen(), desktop::LocalGames::Screen::leaderboard);
    EXPECT_EQ(g.board(), "lb_highscore");
}

}  // namespace
