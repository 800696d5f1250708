// A headless game taken into a round, with the little actions the flow tests repeat.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "round/heart.hpp"
#include "round/net.hpp"
#include "shell/save_file.hpp"
#include "tools/game_runner.hpp"

namespace flow {

struct Flow {
    tools::GameRunner r;

    explicit Flow(tools::RunnerOptions o = {}) : r(o) {}

    eng::World& w() { return r.world(); }
    game::Globals& g() { return r.g(); }
    game::obj_vangnet* net() { return w().find<game::obj_vangnet>(); }
    game::obj_hart* heart() { return w().find<game::obj_hart>(); }

    // From the start-up through the home screen's start button into a round whose net has
    // landed (the home items have fallen away).
    void into_landed_round() {
        r.start_and_skip_intro();
        r.skip_help();
        ASSERT_TRUE(r.run_until_room("rm_home", 10));
        r.h.step();
        if (g().showlog) press("obj_kruisjelog");  // the first visit opens the update log
        tap("obj_knop_start");
        ASSERT_TRUE(r.run_until_room("rm_game", 10));
        for (int i = 0; i < 400 && !(net() && net()->start); ++i) r.h.step();
        ASSERT_TRUE(net() && net()->start);
    }

    // A good snack past its loss line: missed in the next step.
    void miss_a_snack() {
        w().create("obj_kwamboletbroodje", 540, w().view_height() + 150, "Broodjes");
        r.h.step();
    }

    eng::Box box_of(const char* type) {
        eng::Instance* i = w().first(type);
        EXPECT_NE(i, nullptr) << type;
        return i ? i->bbox() : eng::Box{};
    }
    void tap(const char* type) {
        const eng::Box b = box_of(type);
        r.h.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    }
    // Taps and steps until the button has acted (three steps for the press pattern).
    void press(const char* type, int steps = 3) {
        tap(type);
        r.h.run(steps);
    }

    // A finger on the net that follows the lowest good snack and steps aside from spoiled ones
    // about to land, for a number of steps or until `enough` says so.
    void catch_snacks(int steps, const std::function<bool()>& enough = {}) {
        r.h.press(net()->x, net()->y + 20);
        r.h.step();  // the finger takes the net before it moves
        for (int i = 0; i < steps && w().in_room("rm_game") && !(enough && enough()); ++i) {
            const eng::Instance* lowest = nullptr;
            for (eng::Instance* s : w().all_of("Parent_goede"))
                if (s->y < net()->y + 40 && (!lowest || s->y > lowest->y)) lowest = s;
            double x = lowest ? lowest->x : net()->x;
            for (eng::Instance* bad : w().all_of("Parent_bedorven"))
                if (bad->y > net()->y - 400 && bad->y < net()->y + 40 && std::abs(bad->x - x) < 240)
                    x = bad->x < x ? bad->x + 250 : bad->x - 250;
            r.h.move(std::clamp(x, 60.0, 1020.0), net()->y + 20);
            r.h.step();
        }
        r.h.release(net() ? net()->x : 540, 1400);
    }

    game::SaveFile stored() {
        static headless::RecordingLog log;
        game::SaveFile s(r.h.save_dir(), log);
        EXPECT_TRUE(s.load("0"));
        return s;
    }
};

}  // namespace flow
