// The game in a real window on a virtual display, driven by real input from outside (xdotool):
// sending the window away freezes a round as a phone suspends an app, the return opens the
// pause menu, Escape under the menu moves nothing, and the close button or SIGTERM ends the
// game with the app-end save.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/desktop_game.hpp"
#include "platform/headless/fakes.hpp"
#include "round/net.hpp"
#include "shell/save_file.hpp"
#include "window/x11_window.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// What a command printed, and whether it succeeded.
std::pair<bool, std::string> run(const std::string& command) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return {false, ""};
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    return {pclose(p) == 0, out};
}

fs::path temp_folder(const std::string& what) {
    std::random_device rd;
    return fs::temp_directory_path() / ("kw-window-" + what + "-" + std::to_string(rd()));
}

using Places = std::vector<std::pair<double, double>>;

class WindowGame : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (xvfb-run -a)";
        folder_ = temp_folder("game");
        app::GameOptions o;
        o.save_dir = folder_ / "save";
        o.seed = 11;
        game_ = std::make_unique<app::DesktopGame>(o, false);
        loop_ = std::make_unique<sdlplat::WindowLoop>(sdlplat::LoopParts{
            game_->world(), game_->desktop().window, game_->desktop().canvas, game_->desktop().pump,
            &game_->desktop().notices, game_->overlay(), game_->desktop().sound.get()});
        window_ = x11_window_id(game_->desktop().window.sdl_window());
        ASSERT_FALSE(window_.empty()) << "an X11 window";
        const auto [found, root] = run("xdotool search --maxdepth 0 --name ''");
        ASSERT_TRUE(found) << root;
        root_ = root.substr(0, root.find('\n'));
        into_a_falling_round();
    }

    void TearDown() override {
        loop_.reset();
        game_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    eng::World& w() { return game_->world(); }
    game::Globals& g() { return game_->game().g; }

    void xdotool(const std::string& args) {
        const auto [ok, said] = run("xdotool " + args);
        ASSERT_TRUE(ok) << "xdotool " << args << ": " << said;
    }

    // The window loop as the app runs it, for a while of real time.
    void run_for(double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end) ASSERT_TRUE(loop_->pass());
    }
    void run_until(const std::function<bool()>& done, double seconds, const char* what) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && Clock::now() < end) ASSERT_TRUE(loop_->pass());
        ASSERT_TRUE(done()) << what;
    }

    Places snack_places() {
        Places out;
        for (eng::Instance* s : w().all_of("Parent_broodjes")) out.emplace_back(s->x, s->y);
        return out;
    }

    // A click on an instance where it shows in the window.
    void click_on(const char* type) {
        const eng::Instance* i = w().first(type);
        ASSERT_NE(i, nullptr) << type;
        const eng::Box b = i->bbox();
        const sdlplat::Letterbox box = game_->desktop().window.pointer_box();
        const int wx = int(box.x + (b.left + b.right) / 2 * box.w / 1080);
        const int wy = int(box.y + (b.top + b.bottom) / 2 * box.h / w().view_height());
        xdotool("mousemove --window " + window_ + " " + std::to_string(wx) + " " + std::to_string(wy) +
                " click 1");
    }

    void into_a_falling_round() {
        game_->start();
        // The window's first events (shown, exposed, focused) are read in the intro, where the
        // return notice means nothing.
        run_for(0.5);
        ASSERT_FALSE(loop_->suspended()) << "the window is in front";
        w().destroy_all("obj_starter");
        w().goto_room("rm_game");
        run_until(
            [&] {
                auto* net = w().find<game::obj_vangnet>();
                return net && net->start && snack_places().size() >= 2;
            },
            30, "the net has landed and snacks fall");
        ASSERT_FALSE(g().pauze || g().pauze2);
    }

    // Asks the game to end by `ask`, then checks that it ends at once with the round booked by
    // the app-end save.
    void ends_with_the_app_end_save(const std::function<void()>& ask) {
        run_for(0.5);
        const double played = g().aantalgamesgespeeld;
        const auto asked = Clock::now();
        ask();
        int passes = 0;
        while (loop_->pass()) ASSERT_LT(++passes, 100) << "the loop goes on";
        loop_.reset();
        game_.reset();
        std::printf("from the request to the game's end: %.3f s\n", seconds_since(asked));
        headless::RecordingLog log;
        game::SaveFile stored(folder_ / "save", log);
        ASSERT_TRUE(stored.load("0"));
        EXPECT_EQ(stored.get_number("aantalgamesgespeeld"), played + 1) << "the round was booked";
    }

    fs::path folder_;
    std::unique_ptr<app::DesktopGame> game_;
    std::unique_ptr<sdlplat::WindowLoop> loop_;
    std::string window_, root_;
};

TEST_F(WindowGame, AwayTheRoundStandsStillAndTheReturnOpensThePauseMenu) {
    struct Case {
        const char* what;
        std::string leave, back;
    } cases[] = {
        {"the focus elsewhere", "windowfocus --sync " + root_, "windowfocus --sync " + window_},
        {"the window hidden", "windowunmap --sync " + window_,
         "windowmap --sync " + window_ + " windowfocus --sync " + window_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(g().pauze || g().pauze2);
        xdotool(c.leave);
        run_until([&] { return loop_->suspended(); }, 2, "the window is away");
        const std::uint64_t steps = w().step_count();
        const Places places = snack_places();
        run_for(2);
        EXPECT_TRUE(loop_->suspended());
        EXPECT_EQ(w().step_count(), steps) << "no step while away";
        EXPECT_EQ(snack_places(), places) << "no snack moved while away";
        EXPECT_GT(Mix_Paused(-1), 0) << "the round's tune is held";
        EXPECT_FALSE(game_->desktop().sound->is_paused(g().liedje)) << "by the window, not by the game";
        xdotool(c.back);
        run_until([&] { return w().exists("obj_knop_doorgaan_pauze"); }, 5, "the pause menu opens");
        EXPECT_FALSE(loop_->suspended());
        EXPECT_TRUE(g().pauze && g().pauze2) << "the pause menu is open";
        EXPECT_EQ(snack_places(), places) << "and the round still stands where it was";
        // On with the round: the menu's continue, then the countdown light.
        click_on("obj_knop_doorgaan_pauze");
        run_until([&] { return !g().pauze; }, 10, "the countdown light has run");
    }
}

TEST_F(WindowGame, EscapeWithThePauseMenuOpenMovesNothing) {
    // Without the menu Escape still freezes the round and lets it go again.
    xdotool("key --window " + window_ + " Escape");
    run_until([&] { return g().pauze; }, 2, "Escape freezes the round");
    EXPECT_FALSE(g().pauze2) << "Escape alone opens no menu";
    xdotool("key --window " + window_ + " Escape");
    run_until([&] { return !g().pauze; }, 2, "Escape again lets it go");

    click_on("obj_knop_settings");
    run_until([&] { return w().exists("obj_knop_doorgaan_pauze"); }, 5, "the pause menu opens");
    const Places places = snack_places();
    const int snacks = w().count("Parent_broodjes");
    for (int press = 0; press < 3; ++press) {
        xdotool("key --window " + window_ + " Escape");
        run_for(0.7);
        EXPECT_TRUE(g().pauze && g().pauze2) << "press " << press;
    }
    EXPECT_EQ(snack_places(), places) << "nothing fell behind the menu";
    EXPECT_EQ(w().count("Parent_broodjes"), snacks) << "nothing new came";
    EXPECT_TRUE(game_->desktop().sound->is_paused(g().liedje));
}

// SIGTERM, as a session ending or `kill` sends it.
TEST_F(WindowGame, SigtermEndsTheGameWithTheAppEndSave) {
    ends_with_the_app_end_save([] { std::raise(SIGTERM); });
}

// The close request a window manager sends for the close button.
TEST_F(WindowGame, TheCloseButtonEndsTheGameWithTheAppEndSave) {
    ends_with_the_app_end_save([&] { ASSERT_TRUE(x11_ask_to_close(std::stoul(window_))); });
}

// The program itself, as a person starts it: its window comes up with one plain line about the
// missing sound card and nothing from the libraries, and SIGTERM ends it cleanly.
TEST(Program, StartsQuietlyAndEndsOnSigterm) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (xvfb-run -a)";
    const fs::path folder = temp_folder("program");
    fs::create_directories(folder);
    const std::string save = (folder / "save").string(), err = (folder / "stderr.txt").string();
    std::vector<std::string> args = {KW_PROGRAM, "--save-dir", save};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, KW_PROGRAM, &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    const auto [shown, said] = run("timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(pid));
    EXPECT_TRUE(shown) << said;
    std::this_thread::sleep_for(std::chrono::seconds(2));  // into the intro
    const auto sent = Clock::now();
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::printf("from SIGTERM to the program's end: %.3f s\n", seconds_since(sent));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    std::ifstream in(err);
    std::string line;
    int sound_lines = 0;
    while (std::getline(in, line)) {
        EXPECT_EQ(line.rfind("[kwambolet] ", 0), 0u) << "only the game's own log: " << line;
        if (line.find("sound device") != std::string::npos) ++sound_lines;
    }
    // A machine with a sound card says nothing about it.
    EXPECT_LE(sound_lines, 1);
    std::error_code ec;
    fs::remove_all(folder, ec);
}

}  // namespace
