// The local games service's screens in the game's look: every achievement has a title, the
// list shows each with its progress a page at a time, the leaderboard the best score; taps on
// the cross or beside the panel close a screen and none reaches the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include "app/games_overlay.hpp"
#include "platform/headless/fakes.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "shell/achievements.hpp"

namespace {

namespace fs = std::filesystem;
using K = eng::InputEvent::Kind;

// Each test gets its own randomly named folder, so progress stored by one cannot show up in
// another. The order of the members matters: they are built from top to bottom, and games needs
// dir and log, while overlay needs games and sprites.
struct GamesOverlayTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("kw-overlay-" + std::to_string(std::random_device{}()));
    headless::RecordingLog log;
    eng::SpriteBank sprites = eng::SpriteBank::load(fs::path(KW_SOURCE_DIR) / "assets" / "sprites.json");
    desktop::LocalGames games{dir, log, std::vector<std::string>(game::kAchievements.begin(), game::kAchievements.end())};
    app::GamesOverlay overlay{games, sprites, 1920};

    void TearDown() override { fs::remove_all(dir); }

    bool tap(const app::GamesOverlay::Box& b) { return tap_at((b.left + b.right) / 2, (b.top + b.bottom) / 2); }
    // Sends a whole tap and returns whether the game may have it. Both halves must get the same
    // answer, even when the tap closes the screen; otherwise the game would see a press without
    // its release, or a release without its press.
    bool tap_at(double x, double y) {
        const bool down = overlay.keep_for_game({K::down, x, y, 0});
        const bool up = overlay.keep_for_game({K::up, x, y, 0});
        EXPECT_EQ(down, up);
        return up;
    }
    // A fresh canvas for each call, so a check sees one frame's drawing and nothing left from an
    // earlier page.
    headless::RecordingCanvas drawn() {
        headless::RecordingCanvas c;
        c.begin_frame(1080, 1920);
        overlay.draw(c);
        return c;
    }
};

TEST_F(GamesOverlayTest, EveryAchievementHasATitle) {
    std::set<std::string> titled;
    // The insert fails on an id already present, so a second title for the same achievement is
    // caught here.
    for (const app::AchievementText& a : app::achievement_texts()) EXPECT_TRUE(titled.insert(a.id).second) << a.id;
    for (const char* id : game::kAchievements) EXPECT_TRUE(titled.count(id)) << id;
    // Every known id was found above, so equal counts mean that no title belongs to an unknown
    // achievement.
    EXPECT_EQ(titled.size(), game::kAchievements.size());
}

TEST_F(GamesOverlayTest, TheListShowsProgressAPageAtATime) {
    // Three cases for the list: one under way at 3 of 5, one earned by count and one unlocked
    // outright. The last two make the "2 van de 51" below.
    games.increment(game::ach_starts_1, 3);
    games.increment(game::ach_starts_2, 30);  // past its goal of 25: earned
    games.unlock(game::ach_logo_burp);
    games.show_achievements();
    headless::RecordingCanvas c = drawn();
    EXPECT_TRUE(c.drew_sprite("spr_uitleg_groot")) << "the game's panel";
    EXPECT_TRUE(c.drew_text("Prestaties"));
    EXPECT_TRUE(c.drew_text("2 van de 51 behaald"));
    EXPECT_TRUE(c.drew_text("Speel 5 keer"));
    EXPECT_TRUE(c.drew_text("3 / 5"));
    EXPECT_TRUE(c.drew_text("Behaald!"));
    EXPECT_TRUE(c.drew_text("0 / 100"));
    EXPECT_FALSE(c.drew_text("ach_starts_1")) << "no raw identifiers";
    const int per = overlay.rows_per_page();
    // Division rounded up: with 8 rows a page, (51 + 7) / 8 gives 7 pages, the last holding 3
    // rows.
    EXPECT_EQ(overlay.pages(), (51 + per - 1) / per);
    EXPECT_TRUE(c.drew_text("1 / " + std::to_string(overlay.pages())));

    EXPECT_FALSE(tap(overlay.arrow(-1))) << "taps never reach the game";
    EXPECT_EQ(overlay.page(), 0) << "no page before the first";
    // More taps than there are pages to turn, so the surplus ones test the stop at the end.
    for (int i = 0; i < 20; ++i) tap(overlay.arrow(1));
    EXPECT_EQ(overlay.page(), overlay.pages() - 1) << "nor past the last";
    EXPECT_TRUE(drawn().drew_text("100 potjes met het winkelmandje"));
    tap_at(540, 900);  // on the panel, on no button
    EXPECT_TRUE(games.overlay_open());
    tap(overlay.cross());
    EXPECT_FALSE(games.overlay_open());
    EXPECT_TRUE(overlay.keep_for_game({K::down, 540, 900, 0})) << "closed: the game has the pointer again";

    games.show_achievements();
    // The list was closed on its last page, so page 0 here shows that opening resets it.
    EXPECT_EQ(overlay.page(), 0) << "a new opening starts on the first page";
    tap_at(20, 20);  // beside the panel
    EXPECT_FALSE(games.overlay_open());
}

TEST_F(GamesOverlayTest, TheLeaderboardShowsTheBestScore) {
    games.submit_score(game::lb_highscore, 1234, game::kScoreTag);
    games.show_leaderboard(game::lb_highscore);
    headless::RecordingCanvas c = drawn();
    EXPECT_TRUE(c.drew_text("Highscores"));
    EXPECT_TRUE(c.drew_text("1234"));
    EXPECT_TRUE(overlay.keep_for_game({K::key, 0, 0, eng::key_escape})) << "keys are the game's";
    // The same point left the achievement list open above; the leaderboard has no such exception
    // for its panel.
    tap_at(540, 900);
    EXPECT_FALSE(games.overlay_open()) << "any tap closes it";
}

}  // namespace
