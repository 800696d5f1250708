// One engine step of a real round: a headless game world in the game room with the net landed,
// dragged to and fro, and 10, 40, 200 or 1000 falling snacks of every kind kept alive (those that
// near the net go back to the top, spawns beyond the number are taken away), drawn into the
// recording canvas. The cost should grow with the number of snacks, not with its square.
#include <benchmark/benchmark.h>

#include <cmath>

#include "round/good_snack_table.hpp"
#include "round/net.hpp"
#include "round/spoiled_snack_table.hpp"
#include "tools/game_runner.hpp"

namespace {

void put_snacks(eng::World& w, int snacks) {
    const auto& good = game::good_snack_kinds();
    const auto& spoiled = game::spoiled_snack_kinds();
    for (int i = 0; i < snacks; ++i) {
        const char* type = i % 10 == 9  ? "obj_snoepje"
                           : i % 3 == 2 ? spoiled[std::size_t(i) % spoiled.size()].name
                                        : good[std::size_t(i) % good.size()].name;
        w.create(type, 100 + (i * 97) % 880, -100 - (i * 35) % 1600, "Broodjes");
    }
}

void keep_snacks_alive(eng::World& w, const game::obj_vangnet& net, int snacks) {
    int alive = 0;
    for (eng::Instance* s : w.all_of("Parent_broodjes")) {
        if (++alive > snacks) {
            s->destroy();
            continue;
        }
        if (s->y > net.y - 200) s->y -= 1700;
    }
}

void BM_RoundStep(benchmark::State& state) {
    // The real start-up (controller, save object), then straight into a round.
    tools::GameRunner r;
    r.start_and_skip_intro();
    r.skip_help();
    headless::Harness& h = r.h;
    eng::World& w = r.world();
    w.destroy_all("Parent_mainmenu");
    w.goto_room("rm_game");
    h.step();
    auto* net = w.find<game::obj_vangnet>();
    while (!net->start) h.step();
    h.press(540, net->y);
    h.step();
    const int snacks = int(state.range(0));
    put_snacks(w, snacks);
    long steps = 0;
    for (auto _ : state) {
        h.move(540 + 400 * std::sin(steps++ * 0.02), net->y);
        h.step();
        keep_snacks_alive(w, *net, snacks);
    }
    state.counters["snacks"] = w.count("Parent_broodjes");
}
BENCHMARK(BM_RoundStep)->ArgName("snacks")->Arg(10)->Arg(40)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
