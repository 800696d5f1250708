// The desktop games service keeps what it was told across runs and shows it in its overlay.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "engine/files.hpp"

#include "platform/headless/fakes.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/local_games.hpp"

namespace {

// The fixture gives each test a folder of its own, since every service here reads and writes in
// the folder it is given, and one log that all services of a test share.
struct LocalGamesTest : ::testing::Test {
    std::filesystem::path dir;
    headless::RecordingLog log;
    void SetUp() override {
        // The test's name is part of the path, so two tests of this fixture never meet in one
        // folder.
        dir = std::filesystem::temp_directory_path() /
              ("kw-games-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left a games.json here, and the service would
        // load it as its own record.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(LocalGamesTest, KeepsUnlocksIncrementsAndBestScoresAcrossRuns) {
    {
        // The inner scope ends this service before the next one starts, so what `again` knows can
        // only have come through the folder.
        desktop::LocalGames g(dir, log, {"ach_a", "ach_b"});
        g.unlock("ach_a");
        g.unlock("ach_a");
        g.increment("ach_b", 3);
        // An increment of zero must change nothing: progress stays at 3 + 0 = 3.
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
    // `g` is still alive here, so the unlock must have reached the disk during the call and not in
    // a destructor.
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

// Binary mode compares the bytes as stored. A file that can't be opened gives an empty string.
std::string bytes_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// These switches stand at namespace scope because the lambdas below capture nothing. Tests share
// them, so a test must set them back or reset them before it counts.
bool g_disk_full = false;
int g_renames = 0;
const eng::FileCalls kFaultyDisk = [] {
    eng::FileCalls calls = eng::system_file_calls();
    calls.write = [](int fd, const void* b, std::size_t n) -> ssize_t {
        // It forwards to the system's own calls and not to the set installed at the moment, which
        // would lead back here.
        if (!g_disk_full) return eng::system_file_calls().write(fd, b, n);
        errno = ENOSPC;
        return -1;
    };
    calls.rename = [](const char* from, const char* to) {
        // The count goes up before the real call, so failed renames are counted too.
        ++g_renames;
        return eng::system_file_calls().rename(from, to);
    };
    return calls;
}();

TEST_F(LocalGamesTest, AFailedWriteLeavesTheRecordByteForByteAndTheNextWritesAll) {
    eng::ScopedFileCalls disk(kFaultyDisk);
    desktop::LocalGames g(dir, log, {"ach_a", "ach_b"});
    g.unlock("ach_a");
    g.submit_score("lb_highscore", 40, "t");
    const std::string before = bytes_of(g.file());

    g_disk_full = true;
    // The write fails but the 5 stays in memory. The unlock of ach_b below writes the whole
    // record, which is how `again` comes to see it.
    g.increment("ach_b", 5);
    g_disk_full = false;
    EXPECT_EQ(bytes_of(g.file()), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "games.json.tmp"));
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(log.calls.empty());
    EXPECT_NE(log.calls.back().find("No space left on device"), std::string::npos) << log.calls.back();

    g.unlock("ach_b");
    desktop::LocalGames again(dir, log, {"ach_a", "ach_b"});
    EXPECT_TRUE(again.achievements().at("ach_a").unlocked);
    EXPECT_EQ(again.achievements().at("ach_b").progress, 5);
    EXPECT_EQ(again.best("lb_highscore"), 40);
}

TEST_F(LocalGamesTest, ChangesWithinAPieceOfWorkAreOneWriteAtItsFinish) {
    eng::ScopedFileCalls disk(kFaultyDisk);
    desktop::LocalGames g(dir, log, {"ach_a", "ach_b"});
    // Counting starts after construction, free of renames from earlier tests.
    g_renames = 0;
    g.work_started();
    g.unlock("ach_a");
    g.increment("ach_b", 2);
    g.increment("ach_b", 3);
    EXPECT_EQ(g_renames, 0);
    EXPECT_FALSE(std::filesystem::exists(g.file()));
    g.work_finished();
    EXPECT_EQ(g_renames, 1);
    g.work_started();
    g.work_finished();
    EXPECT_EQ(g_renames, 1);  // nothing changed: nothing written
    desktop::LocalGames again(dir, log, {"ach_a", "ach_b"});
    EXPECT_EQ(again.achievements().at("ach_b").progress, 5);
}

TEST_F(LocalGamesTest, EveryUnreadableFileIsKeptAsideWithoutReplacingTheFirst) {
    { std::ofstream(dir / "games.json") << "{ first"; }
    { desktop::LocalGames g(dir, log, {"ach_a"}); }
    { std::ofstream(dir / "games.json") << "{ second"; }
    { desktop::LocalGames g(dir, log, {"ach_a"}); }
    // The second service finds games.json.bad taken and moves on to the suffix .1, so the first
    // bad file keeps its bytes.
    EXPECT_EQ(bytes_of(dir / "games.json.bad"), "{ first");
    EXPECT_EQ(bytes_of(dir / "games.json.bad.1"), "{ second");
}

}  // namespace
