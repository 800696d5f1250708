// Runs the game offscreen (SDL's offscreen driver, software renderer) for a number of steps,
// with optional scripted taps, and writes the last frame as a PNG.
//
//   snapshot --steps N --out FILE.png [--room NAME] [--tap X,Y@STEP ...] [--press X,Y@STEP ...]
//            [--release X,Y@STEP ...] [--bot take|decline] [game options: --display WxH
//            --safe-top N --save-dir DIR --seed N --settings FILE]
//
// Without --room the real start-up runs from its first step. With --room the game starts up,
// then goes to that room; the N steps (and the taps' step numbers) count from there. --bot lets
// the autoplay bot play (taking or declining the continue) instead of scripted taps.
#include <iostream>
#include <map>

#include "app/desktop_game.hpp"
#include "tools/bot.hpp"

namespace {

struct Options {
    app::GameOptions game;
    int steps = 0;
    std::filesystem::path out;
    std::string room;
    std::multimap<int, eng::InputEvent> input;  // by step
    std::optional<tools::PlayerOptions> bot;
};

[[noreturn]] void usage(const std::string& why) {
    std::cerr << "snapshot: " << why
              << "\nusage: snapshot --steps N --out FILE.png [--room NAME] [--tap X,Y@STEP ...] [--press X,Y@STEP]"
                 " [--release X,Y@STEP] [--bot take|decline] [--display WxH] [--safe-top N] [--save-dir DIR]"
                 " [--seed N]\n";
    std::exit(2);
}

// "X,Y@STEP"
void add_pointer(Options& o, const std::string& v, std::initializer_list<eng::InputEvent::Kind> kinds) {
    const auto comma = v.find(','), at = v.find('@');
    if (comma == std::string::npos || at == std::string::npos || at < comma) usage("expected X,Y@STEP, got " + v);
    const double x = std::stod(v.substr(0, comma)), y = std::stod(v.substr(comma + 1, at - comma - 1));
    const int step = std::stoi(v.substr(at + 1));
    for (auto k : kinds) o.input.emplace(step, eng::InputEvent{k, x, y, 0});
}

Options parse(int argc, char** argv) {
    using K = eng::InputEvent::Kind;
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(a + " needs a value");
            return argv[++i];
        };
        try {
            if (app::take_game_option(o.game, argc, argv, i)) continue;
            if (a == "--steps")
                o.steps = std::stoi(value());
            else if (a == "--out")
                o.out = value();
            else if (a == "--room")
                o.room = value();
            else if (a == "--tap")
                add_pointer(o, value(), {K::down, K::up});
            else if (a == "--press")
                add_pointer(o, value(), {K::down});
            else if (a == "--release")
                add_pointer(o, value(), {K::up});
            else if (a == "--bot") {
                const std::string v = value();
                if (v != "take" && v != "decline") usage("--bot takes take or decline");
                // Plays on and on, lingering on each game-over screen long enough to be seen.
                o.bot = tools::PlayerOptions{1000000, v == "take", 600};
            }
            else
                usage("unknown option " + a);
        } catch (const std::logic_error& e) {
            usage(std::string("bad value for ") + a + ": " + e.what());
        }
    }
    if (o.steps < 1) usage("--steps must be at least 1");
    if (o.out.empty()) usage("--out is needed");
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    try {
        app::DesktopGame game(o.game, true);
        eng::World& w = game.world();
        game.start();
        std::uint64_t base = 0;
        if (!o.room.empty()) {
            if (!w.rooms().find(o.room)) usage("unknown room " + o.room);
            w.step();  // into the intro room
            w.step();  // the controller has drawn once: the layout is known to the game
            w.destroy_all("obj_starter");
            w.goto_room(o.room);
            w.step();
            base = w.step_count();
        }
        std::optional<tools::Player> player;
        if (o.bot) player.emplace(w, *o.bot);
        game.desktop().run_offscreen(
            w, o.steps, o.out,
            [&](std::uint64_t step) {
                if (player) player->act();
                auto [from, to] = o.input.equal_range(int(step - base));
                for (auto it = from; it != to; ++it) w.input().push(it->second);
            },
            game.overlay());
    } catch (const std::exception& e) {
        std::cerr << "snapshot: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
