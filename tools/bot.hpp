// A simple player for tools: it uses the pointer as a finger would (down, slide at most 60 px a
// step, up), grabs the net and slides it under the lowest good snack while keeping clear of
// spoiled ones, taps the first burp, closes the update log, starts rounds, takes or declines the
// continue, restarts from the game-over screen and, after its last round, goes home there. Works
// on any world running the game, headless or in the window.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/world.hpp"
#include "round/heart.hpp"
#include "round/net.hpp"
#include "shell/game.hpp"

namespace tools {

class Finger {
public:
    static constexpr double kReach = 60;
    explicit Finger(eng::Input& input) : in_(input) {}
    bool down() const { return down_; }
    void press(double x, double y) {
        push(eng::InputEvent::Kind::down, x, y);
        down_ = true;
    }
    void release() {
        if (down_) push(eng::InputEvent::Kind::up, x_, y_);
        down_ = false;
    }
    void toward(double x) {
        x_ += std::clamp(x - x_, -kReach, kReach);
        if (down_) push(eng::InputEvent::Kind::move, x_, y_);
    }
    void tap(double x, double y) {
        release();
        push(eng::InputEvent::Kind::down, x, y);
        push(eng::InputEvent::Kind::up, x, y);
    }

private:
    void push(eng::InputEvent::Kind k, double x, double y) {
        x_ = x, y_ = y;
        in_.push(eng::InputEvent{k, x, y, 0});
    }
    eng::Input& in_;
    bool down_ = false;
    double x_ = 0, y_ = 0;
};

struct PlayerOptions {
    int rounds = 1;              // rounds to book before going home
    bool take_continue = false;  // at the round-end overlay
    int linger = 0;              // steps to stay on the game-over screen before leaving it
};

// What one round looked like to the player.
struct RoundSeen {
    long steps = 0;
    int misses = 0;  // the heart spent, and each round-end overlay
    bool continue_taken = false;
};

class Player {
public:
    // `booked` is called on the game-over screen once its first step has credited the coins.
    Player(eng::World& world, PlayerOptions options, std::function<void(int round, const RoundSeen&)> booked = {})
        : w_(world), o_(options), finger_(world.input()), booked_(std::move(booked)) {}

    // Before each step. False once the last round is booked and the player is home again.
    bool act() {
        if (w_.in_room("rm_home")) {
            if (rounds_booked_ >= o_.rounds) return false;
            at_home();
        } else if (w_.in_room("rm_game")) {
            in_round();
        } else if (w_.in_room("rm_highscore")) {
            on_game_over();
        } else if (w_.in_room("rm_help1")) {
            every(20, [&] { finger_.tap(950, 60); });  // "Skip", top right
        } else if (w_.in_room("rm_begin")) {
            every(20, [&] { finger_.tap(540, 960); });  // a tap skips the intro
        } else {
            finger_.release();
        }
        return true;
    }

    int rounds_booked() const { return rounds_booked_; }

private:
    game::Globals& g() { return w_.context<game::Game>().g; }

    template <class F>
    void every(std::uint64_t steps, F&& f) {
        const std::uint64_t now = w_.step_count();
        if (now - acted_at_ < steps) return;
        f();
        acted_at_ = now;
    }

    // Taps a button in its middle, and again if nothing came of it after a while.
    void tap_button(const char* type) {
        eng::Instance* b = w_.first(type);
        if (!b) return;
        if (tapped_ == b->handle() && w_.step_count() - acted_at_ < 20) return;
        const eng::Box box = b->bbox();
        finger_.tap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        tapped_ = b->handle();
        acted_at_ = w_.step_count();
    }

    void at_home() {
        round_ = RoundSeen{};
        if (g().showlog)
            tap_button("obj_kruisjelog");
        else if (!g().spelbegonnen)
            tap_button("obj_knop_start");
    }

    void in_round() {
        over_steps_ = 0;
        ++round_.steps;
        watch_losses();
        if (w_.exists("obj_adofzo")) {
            finger_.release();
            if (o_.take_continue && w_.exists("obj_adbutton")) {
                round_.continue_taken = true;
                tap_button("obj_adbutton");
            } else {
                tap_button("obj_closead");
            }
            return;
        }
        // The first burp ever holds the round until it is tapped, with the hand pointing at it.
        if (w_.exists("obj_hand") && w_.exists("obj_boer")) {
            tap_button("obj_boer");
            return;
        }
        auto* net = w_.find<game::obj_vangnet>();
        if (!net || !net->start) return;  // the net takes a finger once it has landed
        if (finger_.down() && !net->bewegen) finger_.release();  // missed it: lift and try again
        if (!finger_.down())
            finger_.press(net->x, net->y + 20);
        else
            finger_.toward(target_x(*net));
    }

    void watch_losses() {
        auto* heart = w_.find<game::obj_hart>();
        const bool spent = heart && heart->hartverloren;
        if (spent && !heart_was_spent_) ++round_.misses;
        heart_was_spent_ = spent;
        const bool overlay = w_.exists("obj_adofzo");
        if (overlay && !overlay_up_) ++round_.misses;
        overlay_up_ = overlay;
    }

    // Under the lowest good snack still above the net, unless a spoiled one is about to land
    // there; then beside it.
    double target_x(const eng::Instance& net) {
        const eng::Instance* best = nullptr;
        for (const char* group : {"Parent_goede", "obj_snoepje"})
            for (eng::Instance* s : w_.all_of(group))
                if (s->y < net.y + 40 && (!best || s->y > best->y)) best = s;
        double x = best ? best->x - 10 : net.x;
        for (eng::Instance* bad : w_.all_of("Parent_bedorven")) {
            if (bad->y < net.y - 450 || bad->y > net.y + 40) continue;
            if (std::abs(bad->x - x) < 230) x = bad->x < x ? bad->x + 240 : bad->x - 240;
        }
        return std::clamp(x, 80.0, 1000.0);
    }

    void on_game_over() {
        finger_.release();
        if (++over_steps_ == 2) {
            ++rounds_booked_;
            if (booked_) booked_(rounds_booked_, round_);
            round_ = RoundSeen{};
            overlay_up_ = heart_was_spent_ = false;
        }
        if (over_steps_ >= 2 + o_.linger && !g().wachtmetklik)
            tap_button(rounds_booked_ >= o_.rounds ? "obj_knop_mainmenu" : "obj_knop_restart");
    }

    eng::World& w_;
    PlayerOptions o_;
    Finger finger_;
    std::function<void(int, const RoundSeen&)> booked_;
    RoundSeen round_;
    eng::Handle tapped_;
    std::uint64_t acted_at_ = 0;
    bool overlay_up_ = false, heart_was_spent_ = false;
    int over_steps_ = 0;
    int rounds_booked_ = 0;
};

}  // namespace tools
