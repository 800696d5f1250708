// Plays the game headless with the simple bot of tools/bot.hpp, as fast as the machine allows,
// and prints one JSON line per round: the round's points, coins, catches, misses, steps and net,
// and the totals the game-over screen booked.
//
//   autoplay --save-dir DIR --seed N --rounds K [--continue take|decline] [--max-steps N]
//
// It gives up after --max-steps steps in all, by default a million for each round asked for (a
// round that long means the bot is stuck), so a run of many rounds is never cut short.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/bot.hpp"
#include "tools/game_runner.hpp"

namespace {

struct Options {
    std::filesystem::path save_dir;
    std::uint64_t seed = 1;
    tools::PlayerOptions player;
    long max_steps = 0;  // 0: kStepsPerRound for each round
};

constexpr long kStepsPerRound = 1'000'000;

[[noreturn]] void usage(const std::string& why) {
    std::cerr << "autoplay: " << why
              << "\nusage: autoplay --save-dir DIR --seed N --rounds K [--continue take|decline] [--max-steps N]\n"
                 "  --max-steps: steps in all before giving up (default: "
              << kStepsPerRound << " per round)\n";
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
            if (a == "--save-dir") {
                o.save_dir = value();
            } else if (a == "--seed") {
                o.seed = std::stoull(value());
            } else if (a == "--rounds") {
                o.player.rounds = std::stoi(value());
            } else if (a == "--max-steps") {
                o.max_steps = std::stol(value());
            } else if (a == "--continue") {
                const std::string v = value();
                if (v != "take" && v != "decline") usage("--continue takes take or decline");
                o.player.take_continue = v == "take";
            } else {
                usage("unknown option " + a);
            }
        } catch (const std::logic_error&) {
            usage("bad value for " + a);
        }
    }
    if (o.save_dir.empty()) usage("--save-dir is needed");
    if (o.player.rounds < 1) usage("--rounds must be at least 1");
    if (o.max_steps < 0) usage("--max-steps must not be negative");
    if (o.max_steps == 0) o.max_steps = kStepsPerRound * o.player.rounds;
    return o;
}

std::string num(double v) { return eng::number_to_text(v); }

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    tools::GameRunner runner(tools::RunnerOptions{.seed = o.seed, .save_dir = o.save_dir, .strict = false});
    // A reference to the live globals, so the callback below reads their values at the moment a
    // round is booked.
    const game::Globals& g = runner.g();
    // The player calls this on the second step of the game-over screen, when the coins have been
    // credited, and clears its record of the round only afterwards.
    tools::Player player(runner.world(), o.player, [&](int round, const tools::RoundSeen& seen) {
        // The strings from num are temporaries that live until printf returns, which keeps their
        // c_str pointers valid.
        std::printf(
            "{\"round\": %d, \"points\": %s, \"coins\": %s, \"catches\": %s, \"misses\": %d, \"steps\": %ld, "
            "\"net\": %s, \"continue\": %s, \"rounds_played\": %s, \"points_total\": %s, \"coins_total\": %s, "
            "\"balance\": %s, \"candycanes\": %s}\n",
            round, num(g.points).c_str(), num(g.verkregenmunten).c_str(), num(g.gevangen).c_str(), seen.misses,
            seen.steps, num(g.selectednet).c_str(), seen.continue_taken ? "true" : "false",
            num(g.aantalgamesgespeeld).c_str(), num(g.puntentotaal).c_str(), num(g.muntentotaal).c_str(),
            num(g.munten).c_str(), num(g.candycanes).c_str());
        // Hands over each line as its round is booked, even when the output is piped and would
        // otherwise be buffered.
        std::fflush(stdout);
    });
    runner.start();
    for (long step = 0; step < o.max_steps; ++step) {
        // The player acts before the step so that its pointer events are queued when the step
        // runs. False means it is home again after the last round.
        if (!player.act()) return 0;
        runner.h.step();
    }
    // Goes to the error stream, leaving only JSON lines on standard output; rounds already booked
    // have been printed.
    std::cerr << "autoplay: gave up after " << o.max_steps << " steps\n";
    return 1;
}
