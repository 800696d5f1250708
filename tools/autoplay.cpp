// Plays the game headless with a simple bot, as fast as the machine allows, and prints one JSON
// line per round. The bot uses the pointer as a finger would: it grabs the net and slides it
// under the lowest good snack, keeping clear of spoiled ones; at a lost round it takes or
// declines the continue; on the game-over screen it restarts, and after the last round it goes
// home by the home button.
//
//   autoplay --save-dir DIR --seed N --rounds K [--continue take|decline] [--max-steps N]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "shell/round_access.hpp"
#include "tools/game_runner.hpp"

namespace {

using Kind = eng::InputEvent::Kind;

struct Options {
    std::filesystem::path save_dir;
    std::uint64_t seed = 1;
    int rounds = 1;
    bool take_continue = false;
    long max_steps = 2'000'000;
};

[[noreturn]] void usage(const std::string& why) {
    std::cerr << "autoplay: " << why
              << "\nusage: autoplay --save-dir DIR --seed N --rounds K [--continue take|decline] [--max-steps N]\n";
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(a + " needs a value");
            return argv[++i];
        };
        try {
            if (a == "--save-dir")
                o.save_dir = value();
            else if (a == "--seed")
                o.seed = std::stoull(value());
            else if (a == "--rounds")
                o.rounds = std::stoi(value());
            else if (a == "--max-steps")
                o.max_steps = std::stol(value());
            else if (a == "--continue") {
                const std::string v = value();
                if (v != "take" && v != "decline") usage("--continue takes take or decline");
                o.take_continue = v == "take";
            } else
                usage("unknown option " + a);
        } catch (const std::logic_error&) {
            usage("bad value for " + a);
        }
    }
    if (o.save_dir.empty()) usage("--save-dir is needed");
    if (o.rounds < 1) usage("--rounds must be at least 1");
    return o;
}

// The finger: down, moves at most `kReach` pixels a step, up.
class Finger {
public:
    static constexpr double kReach = 60;
    explicit Finger(headless::Harness& h) : h_(h) {}
    bool down() const { return down_; }
    void press(double x, double y) {
        h_.press(x, y);
        down_ = true;
        x_ = x, y_ = y;
    }
    void release() {
        if (down_) h_.release(x_, y_);
        down_ = false;
    }
    void toward(double x) {
        const double dx = std::clamp(x - x_, -kReach, kReach);
        x_ += dx;
        if (down_) h_.move(x_, y_);
    }
    void tap(double x, double y) {
        release();
        h_.tap(x, y);
    }

private:
    headless::Harness& h_;
    bool down_ = false;
    double x_ = 0, y_ = 0;
};

struct RoundStats {
    long steps = 0;
    int misses = 0;
    bool heart_was_spent = false;
    bool overlay_seen = false;
    bool continue_taken = false;
};

class Bot {
public:
    Bot(tools::GameRunner& r, const Options& o) : r_(r), o_(o), finger_(r.h) {}

    int run() {
        r_.start_and_skip_intro();
        int booked = 0;
        for (long step = 0; step < o_.max_steps; ++step) {
            eng::World& w = r_.world();
            if (w.in_room("rm_home")) {
                if (booked >= o_.rounds) return 0;  // ends at home, nothing booked twice
                at_home();
            } else if (w.in_room("rm_game")) {
                in_round();
            } else if (w.in_room("rm_highscore")) {
                if (!on_game_over(booked)) return 0;
            } else if (w.in_room("rm_help1")) {
                skip_help();
            } else {
                finger_.release();
            }
            r_.h.step();
        }
        std::cerr << "autoplay: gave up after " << o_.max_steps << " steps\n";
        return 1;
    }

private:
    // Taps a button in its middle, and again if nothing came of it after a while.
    void tap_button(const char* type) {
        eng::Instance* b = r_.world().first(type);
        if (!b) return;
        const std::uint64_t now = r_.world().step_count();
        if (tapped_ == b->handle() && now - tapped_at_ < 20) return;
        const eng::Box box = b->bbox();
        finger_.tap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        tapped_ = b->handle();
        tapped_at_ = now;
    }

    // The first start shows the help pages: "Skip" in the top-right corner leaves them.
    void skip_help() {
        const std::uint64_t now = r_.world().step_count();
        if (now - tapped_at_ < 20) return;
        finger_.tap(950, 60);
        tapped_at_ = now;
    }

    void at_home() {
        round_ = RoundStats{};
        if (r_.g().showlog)
            tap_button("obj_kruisjelog");
        else if (!r_.g().spelbegonnen)
            tap_button("obj_knop_start");
    }

    void in_round() {
        eng::World& w = r_.world();
        over_steps_ = 0;
        ++round_.steps;
        watch_losses();
        if (w.exists("obj_adofzo")) {
            finger_.release();
            round_.overlay_seen = true;
            if (o_.take_continue && w.exists("obj_adbutton")) {
                round_.continue_taken = true;
                tap_button("obj_adbutton");
            } else {
                tap_button("obj_closead");
            }
            return;
        }
        eng::Instance* net = w.first("obj_vangnet");
        if (!net) return;
        if (!finger_.down()) {
            // The net only takes hold of a finger once it has landed.
            if (game::net_has_landed(w)) finger_.press(net->x, net->y + 20);
            return;
        }
        finger_.toward(target_x(*net));
    }

    // Counts the losses: the heart being spent, and each round-end overlay.
    void watch_losses() {
        eng::World& w = r_.world();
        eng::Instance* heart = w.first("obj_hart");
        const bool spent = heart && heart_spent(*heart);
        if (spent && !round_.heart_was_spent) ++round_.misses;
        round_.heart_was_spent = spent;
        const bool overlay = w.exists("obj_adofzo");
        if (overlay && !overlay_up_) ++round_.misses;
        overlay_up_ = overlay;
    }
    static bool heart_spent(const eng::Instance& heart);

    // Under the lowest good snack still above the net, unless a spoiled one is about to land
    // there; then as far from the spoiled one as the lane allows.
    double target_x(const eng::Instance& net) {
        eng::World& w = r_.world();
        const eng::Instance* best = nullptr;
        for (const char* group : {"Parent_goede", "obj_snoepje"})
            for (eng::Instance* s : w.all_of(group))
                if (s->y < net.y + 40 && (!best || s->y > best->y)) best = s;
        double x = best ? best->x - 10 : net.x;
        for (eng::Instance* bad : w.all_of("Parent_bedorven")) {
            if (bad->y < net.y - 450 || bad->y > net.y + 40) continue;
            if (std::abs(bad->x - x) < 230) x = bad->x < x ? bad->x + 240 : bad->x - 240;
        }
        return std::clamp(x, 80.0, 1000.0);
    }

    // Reports once the screen's first step has credited the coins, then restarts or goes home.
    bool on_game_over(int& booked) {
        finger_.release();
        if (++over_steps_ == 2) {
            report(booked + 1);
            ++booked;
        }
        if (over_steps_ >= 2 && !r_.g().wachtmetklik)
            tap_button(booked >= o_.rounds ? "obj_knop_mainmenu" : "obj_knop_restart");
        return true;
    }

    void report(int round) {
        const game::Globals& g = r_.g();
        std::printf(
            "{\"round\": %d, \"points\": %s, \"coins\": %s, \"catches\": %s, \"misses\": %d, \"steps\": %ld, "
            "\"net\": %s, \"continue\": %s, \"rounds_played\": %s, \"points_total\": %s, \"coins_total\": %s, "
            "\"balance\": %s}\n",
            round, eng::number_to_text(g.points).c_str(), eng::number_to_text(g.verkregenmunten).c_str(),
            eng::number_to_text(g.gevangen).c_str(), round_.misses, round_.steps,
            eng::number_to_text(g.selectednet).c_str(), round_.continue_taken ? "true" : "false",
            eng::number_to_text(g.aantalgamesgespeeld).c_str(), eng::number_to_text(g.puntentotaal).c_str(),
            eng::number_to_text(g.muntentotaal).c_str(), eng::number_to_text(g.munten).c_str());
        std::fflush(stdout);
        round_ = RoundStats{};
        overlay_up_ = false;
    }

    tools::GameRunner& r_;
    const Options& o_;
    Finger finger_;
    RoundStats round_;
    eng::Handle tapped_;
    std::uint64_t tapped_at_ = 0;
    bool overlay_up_ = false;
    int over_steps_ = 0;
};

}  // namespace

#include "round/heart.hpp"

bool Bot::heart_spent(const eng::Instance& heart) {
    const auto* h = dynamic_cast<const game::obj_hart*>(&heart);
    return h && h->hartverloren;
}

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    tools::GameRunner runner(tools::RunnerOptions{.seed = o.seed, .save_dir = o.save_dir, .strict = false});
    Bot bot(runner, o);
    return bot.run();
}
