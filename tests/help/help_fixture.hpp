// The help pages and the statistics page reached the way the game reaches them: a fresh install
// starts through the intro into the help pages; the statistics page is entered from home.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/help.hpp"
#include "shell/stats.hpp"
#include "tools/game_runner.hpp"

namespace helptest {

struct Screen {
    tools::GameRunner r;

    explicit Screen(int view_height = 1920) : r(tools::RunnerOptions{.view_height = view_height}) {
        r.start_and_skip_intro();
    }

    eng::World& w() { return r.world(); }
    game::Globals& g() { return r.g(); }
    headless::Harness& h() { return r.h; }
    void step(int n = 1) { r.h.run(n); }
    bool home() { return w().in_room("rm_home"); }
    int clicks() { return r.h.sound->play_count("snd_button"); }

    eng::Instance& the(const char* type) {
        eng::Instance* i = w().first(type);
        if (!i) throw std::runtime_error(std::string("no ") + type + " in " + w().room_name());
        return *i;
    }
    void tap_on(const char* type) {
        const eng::Box b = the(type).bbox();
        r.h.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    }

    // The texts of the last frame drawn at full strength (not the faint shadow copies).
    std::vector<headless::DrawCall> texts() {
        std::vector<headless::DrawCall> out;
        for (const headless::DrawCall& c : r.h.canvas.texts())
            if (c.alpha == 1) out.push_back(c);
        return out;
    }
    std::vector<headless::DrawCall> texts_in(eng::Colour colour) {
        std::vector<headless::DrawCall> out;
        for (const headless::DrawCall& c : texts())
            if (c.colour == colour) out.push_back(c);
        return out;
    }
    std::optional<headless::DrawCall> text(const std::string& s) {
        for (const headless::DrawCall& c : texts())
            if (c.text == s) return c;
        return std::nullopt;
    }
};

// The help pages, opened by a first start.
struct Help : Screen {
    explicit Help(int view_height = 1920) : Screen(view_height) {
        EXPECT_TRUE(w().in_room("rm_help1"));
        step();
    }
    game::obj_help& help() { return *w().find<game::obj_help>(); }
    // Shows a page from the next step on.
    void show(int page) { g().hoeverintut = page; }
};

// The statistics page, entered from the home screen.
struct Stats : Screen {
    Stats() {
        r.skip_help();
        EXPECT_TRUE(home());
        w().goto_room("rm_stats");
        step();
        EXPECT_TRUE(w().in_room("rm_stats"));
        step();  // drawn
    }
};

}  // namespace helptest
