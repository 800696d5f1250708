// The two steps that book a finished round: the step that enters the game-over screen (its
// bookkeeping and the controller's counters) and the screen's first step (a new best score and
// the round's coins). Each is timed alone, with the save folder on the disk the benchmark runs
// from (the build folder), so the stores pay for real writes and syncs; the label says which
// kind of file system that was.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/vfs.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/game_runner.hpp"

namespace {

namespace fs = std::filesystem;

// A fresh folder beside the benchmark, removed afterwards.
class DiskFolder {
public:
    DiskFolder() {
        std::string pattern = (fs::current_path() / "kw-bench-save-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~DiskFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    DiskFolder(const DiskFolder&) = delete;
    DiskFolder& operator=(const DiskFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string file_system_kind(const fs::path& folder) {
    constexpr long kTmpfsMagic = 0x01021994;
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0) return "unknown file system";
    return long(info.f_type) == kTmpfsMagic ? "tmpfs (memory)" : "disk";
}

// A round that ends with a new best score, coins and catches to book.
void finish_a_round(tools::GameRunner& r) {
    game::Globals& g = r.g();
    g.points = r.controller()->Highscore + 10;
    g.verkregenmunten = 7;
    g.verkregencandycane = 1;
    g.aantalkaasbroodjesingame = 3;
    r.controller()->verkregenmuntenfix = 0;
}

double timed_step(headless::Harness& h) {
    const auto start = std::chrono::steady_clock::now();
    h.step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// which: 0 the step that enters the screen, 1 the screen's first step.
void game_over_step(benchmark::State& state, int which) {
    DiskFolder folder;
    if (folder.path().empty()) {
        state.SkipWithError("cannot make a save folder beside the benchmark");
        return;
    }
    tools::RunnerOptions options;
    options.save_dir = folder.path();
    tools::GameRunner r(options);
    r.start_and_skip_intro();
    r.skip_help();
    headless::Harness& h = r.h;
    eng::World& w = r.world();
    std::vector<double> times;
    for (auto _ : state) {
        w.goto_room("rm_game");
        h.step();
        finish_a_round(r);
        w.goto_room("rm_highscore");
        const double entry = timed_step(h);
        const double first = timed_step(h);
        const double t = which == 0 ? entry : first;
        state.SetIterationTime(t);
        times.push_back(t);
    }
    if (times.empty()) return;
    // The rare slow step is what a player sees as a hitch, so the tail is reported too.
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) { return times[std::size_t(share * double(times.size() - 1))] * 1000; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["slowest_ms"] = at(1);
    state.SetLabel(file_system_kind(folder.path()));
}

void BM_GameOverEntryStep(benchmark::State& state) { game_over_step(state, 0); }
void BM_GameOverFirstStep(benchmark::State& state) { game_over_step(state, 1); }
BENCHMARK(BM_GameOverEntryStep)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameOverFirstStep)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
