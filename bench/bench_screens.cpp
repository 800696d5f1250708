// The whole game in the offscreen window with the software renderer (the slowest path a player
// can have), one fresh game per benchmark:
// - a frame of each screen (step, draw and show), overlays included, with the worst frame seen,
//   and the worst with the work for later frames that follows the show (busy_worst_ms);
// - the first frames of each room as a player meets it: the intro runs at 60 steps a second until
//   the earliest tap may leave it, then the rooms on the shortest way there (by the room plan's
//   neighbours) each show for half a second, as a quick player's would, and the room's first
//   frames (new art and all) are timed. No frame should take longer than one (16.7 ms). The
//   art the room's plan lists for later (made once it shows, not ahead) is timed too: how soon
//   after the room shows all of it is made (later_ms; -1 if not within that second).
// KW_BENCH_SAVE="key=number,..." starts each game from a save holding those values, e.g. a
// chosen backdrop and tune: "selectedachtergrond=3,selectedmuziekje=2".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/desktop_game.hpp"
#include "shell/save_file.hpp"
#include "tools/bot.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

class Session {
public:
    Session() : save_(fresh_folder()), game_(options(save_), true) {
        parts_.emplace(sdlplat::LoopParts{game_.world(), game_.desktop().window, game_.desktop().canvas,
                                          game_.desktop().pump, &game_.desktop().notices, game_.overlay()});
        if (const char* stored = std::getenv("KW_BENCH_SAVE")) store(stored);
        game_.start();
    }
    ~Session() {
        parts_.reset();
        std::error_code ec;
        fs::remove_all(save_, ec);
    }

    eng::World& world() { return game_.world(); }
    game::Globals& g() { return game_.game().g; }

    // One frame as the window shows it; its time in ms. The work for later frames that follows
    // it (art made ahead) is timed apart: busy_ms() is the whole.
    double frame() {
        const auto t = Clock::now();
        if (player_) player_->act();
        sdlplat::step_once(*parts_, painter_);
        game_.desktop().window.present();
        const double shown = ms_since(t);
        game_.desktop().canvas.after_show();
        busy_ = ms_since(t);
        return shown;
    }
    double busy_ms() const { return busy_; }
    // A frame, then the rest of its 60th of a second waited out (workers go on meanwhile).
    double paced_frame() {
        const auto t = Clock::now();
        const double ms = frame();
        std::this_thread::sleep_until(t + std::chrono::microseconds(16667));
        return ms;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) frame();
    }
    void tap(double x, double y) {
        world().input().push({eng::InputEvent::Kind::down, x, y, 0});
        world().input().push({eng::InputEvent::Kind::up, x, y, 0});
    }
    void play() { player_.emplace(world(), tools::PlayerOptions{1000000, false, 0}); }
    void stop_playing() { player_.reset(); }
    void save(const fs::path& png) { game_.desktop().window.save_png(png); }

    // The intro at 60 steps a second up to the earliest step a tap may leave it.
    void intro_in_real_time() {
        while (world().step_count() < 31) paced_frame();
    }
    // Out of the intro into a room, as the screenshot tool does.
    void go(const std::string& room) {
        world().destroy_all("obj_starter");
        world().goto_room(room);
    }
    // Whether all the art the plan lists for the room's later frames is made.
    bool later_art_made(const std::string& room) {
        const eng::RoomPlan::Row* row = game_.desktop().room_plan.find(room);
        if (!row) return true;
        for (const std::string& name : row->later) {
            const auto [sprite, file] = eng::find_art_piece(world().sprites(), name);
            if (game_.desktop().canvas.sprite_art().needs_making(*sprite, file)) return false;
        }
        return true;
    }
    // The rooms after this one on the shortest way to `room`, moving only to neighbours.
    std::vector<std::string> way_to(const std::string& room) {
        const eng::RoomPlan& plan = game_.desktop().room_plan;
        std::map<std::string, std::string> came_from{{world().room_name(), ""}};
        std::deque<std::string> open{world().room_name()};
        while (!open.empty() && !came_from.contains(room)) {
            const std::string at = open.front();
            open.pop_front();
            for (const std::string& n : plan.near(at))
                if (came_from.emplace(n, at).second) open.push_back(n);
        }
        std::vector<std::string> way;
        for (std::string at = room; came_from.contains(at) && !came_from[at].empty(); at = came_from[at])
            way.insert(way.begin(), at);
        return way;
    }

private:
    // "key=number,..." into the save file before the game reads it.
    void store(const std::string& values) {
        game::SaveFile file(game_.desktop().save_area.folder(), game_.desktop().log);
        file.set_protection(2);
        file.store([&](game::SaveFile& f) {
            std::stringstream list(values);
            for (std::string item; std::getline(list, item, ',');)
                if (const auto eq = item.find('='); eq != std::string::npos)
                    f.set(item.substr(0, eq), std::stod(item.substr(eq + 1)));
        });
    }
    static fs::path fresh_folder() {
        const fs::path p = fs::temp_directory_path() / ("kw-bench-screens-" + std::to_string(std::random_device{}()));
        fs::create_directories(p);
        return p;
    }
    static app::GameOptions options(const fs::path& save) {
        app::GameOptions o;
        o.save_dir = save;
        o.seed = 5;
        return o;
    }

    fs::path save_;
    app::DesktopGame game_;
    std::optional<sdlplat::LoopParts> parts_;
    sdlplat::NoticePainter painter_;
    std::optional<tools::Player> player_;
    double busy_ = 0;
};

// --- a frame of each screen ---------------------------------------------------------------------

struct Screen {
    const char* name;
    std::function<void(Session&)> reach;
    bool keeps_playing = false;  // the bot plays on while frames are timed
};

void in_round(Session& s) {
    s.go("rm_game");
    s.run(2);
    s.play();
    s.run(600);  // ten seconds of play: snacks, counters, scenery
}

// A room entered straight from the intro, then `steps` steps in it.
std::function<void(Session&)> visit(const char* room, int steps) {
    return [room, steps](Session& s) {
        s.go(room);
        s.run(steps);
    };
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> list = {
        {"intro", [](Session& s) { s.run(60); }},
        {"help", [](Session& s) {
             s.run(31);
             s.tap(540, 960);  // leaves the intro: a first start shows the help pages
             s.run(40);
         }},
        {"home", visit("rm_home", 120)},
        {"round", in_round, true},
        {"round_end_overlay", [](Session& s) {
             in_round(s);
             s.stop_playing();
             s.g().pauze = true;
             if (!s.world().exists("obj_adofzo")) s.world().create("obj_adofzo", 0, 0, "Menu");
             s.run(60);
         }},
        {"pause_menu", [](Session& s) {
             in_round(s);
             s.stop_playing();
             s.world().input().push({eng::InputEvent::Kind::up, 0, 0, 0});
             s.run(2);
             s.tap(985, 95);  // the settings button
             s.run(30);
         }},
        {"game_over", visit("rm_highscore", 120)},
        {"stats", visit("rm_stats", 60)},
        {"shop", visit("rm_shop", 60)},
        {"shop_coins", visit("rm_shop_munt", 60)},
        {"shop_snacks", visit("rm_shop_broodjes", 60)},
        {"shop_nets", visit("rm_shop_netten", 60)},
        {"shop_tunes", visit("rm_shop_geluidjes", 60)},
        {"shop_backgrounds", visit("rm_shop_achtergronden", 60)},
        {"shop_upgrades", visit("rm_shop_upgrades", 60)},
    };
    return list;
}

void BM_ScreenFrame(benchmark::State& state, const Screen& screen) {
    Session s;
    screen.reach(s);
    if (!screen.keeps_playing) s.stop_playing();
    // KW_BENCH_SHOTS names a folder for a picture of each screen, to compare by eye or with
    // another build: taken as the screen is reached, so the same build gives the same picture.
    if (const char* shots = std::getenv("KW_BENCH_SHOTS")) {
        s.frame();
        s.save(fs::path(shots) / (std::string(screen.name) + ".png"));
    }
    double worst = 0, busy = 0;
    for (auto _ : state) {
        worst = std::max(worst, s.frame());
        busy = std::max(busy, s.busy_ms());
    }
    state.counters["worst_ms"] = worst;
    state.counters["busy_worst_ms"] = busy;
}

// --- the first frames of each room --------------------------------------------------------------

const std::vector<const char*>& rooms() {
    static const std::vector<const char*> list = {"rm_help1",         "rm_home",          "rm_game",
                                                  "rm_highscore",     "rm_stats",         "rm_shop",
                                                  "rm_shop_munt",     "rm_shop_broodjes", "rm_shop_netten",
                                                  "rm_shop_geluidjes", "rm_shop_achtergronden",
                                                  "rm_shop_upgrades"};
    return list;
}

void BM_FirstFramesOfRoom(benchmark::State& state, const std::string& room) {
    double first = 0, worst = 0, later = -1;
    for (auto _ : state) {
        Session s;
        s.intro_in_real_time();
        const std::vector<std::string> way = s.way_to(room);
        if (way.empty() || way.back() != room) {
            state.SkipWithError(("no way to " + room).c_str());
            return;
        }
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            s.go(way[i]);
            for (int f = 0; f < 30; ++f) s.paced_frame();
        }
        s.go(room);
        const auto shown = Clock::now();
        s.frame();  // the step that leaves the room before
        first = s.paced_frame();
        worst = first;
        later = -1;
        // The rest of the room's first second: art that shows a little later, the first sounds.
        for (int i = 1; i < 60; ++i) {
            if (later < 0 && s.later_art_made(room)) later = ms_since(shown);
            worst = std::max(worst, s.paced_frame());
        }
        state.SetIterationTime(first / 1000);
    }
    state.counters["first_ms"] = first;
    state.counters["worst_ms"] = worst;
    state.counters["later_ms"] = later;
}

const bool registered = [] {
    for (const Screen& s : screens())
        benchmark::RegisterBenchmark((std::string("BM_ScreenFrame/") + s.name).c_str(), BM_ScreenFrame, s)
            ->Unit(benchmark::kMillisecond);
    for (const char* r : rooms())
        benchmark::RegisterBenchmark((std::string("BM_FirstFramesOfRoom/") + r).c_str(), BM_FirstFramesOfRoom,
                                     std::string(r))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
