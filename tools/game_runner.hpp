// The whole game on the headless platform: for tests, the bot and the benchmarks. A fixed seed,
// a save folder of its own (a fresh temporary one unless given), and every call recorded.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/headless/harness.hpp"
#include "shell/game.hpp"
#include "shell/obj_game.hpp"

namespace tools {

struct RunnerOptions {
    int view_height = 1920;
    std::uint64_t seed = 1;
    std::filesystem::path save_dir;  // empty: a fresh temporary folder
    bool strict = true;
    game::GameSettings settings = game::GameSettings::defaults();
};

class GameRunner {
public:
    explicit GameRunner(const RunnerOptions& o = {})
        : h(game::registry(), game::rooms(), game::sprites(),
            headless::HarnessOptions{o.view_height, o.seed, o.strict, o.save_dir, {}}),
          game(h.world(), o.settings) {}

    headless::Harness h;
    game::Game game;

    eng::World& world() { return h.world(); }
    game::Globals& g() { return game.g; }
    game::obj_game* controller() { return world().find<game::obj_game>(); }

    void start(std::string_view room = "rm_beginvoorbegin") { world().start(room); }

    // Steps until the world is in the room; false if it did not get there in `max` steps.
    bool run_until_room(std::string_view room, int max) {
        for (int i = 0; i < max; ++i) {
            if (world().in_room(room)) return true;
            h.step();
        }
        return world().in_room(room);
    }

    // The real start-up, with the intro skipped by a tap as soon as it takes one.
    void start_and_skip_intro() {
        start();
        h.run(29);
        h.tap(540, 960);
        h.step();
        h.step();  // the next room has started
    }

    // Leaves the help pages, where every start lands until the player first grabs the net, by
    // their "Skip" link; does nothing in any other room.
    void skip_help() {
        if (!world().in_room("rm_help1")) return;
        h.tap(950, 60);
        run_until_room("rm_home", 10);
    }
};

}  // namespace tools
