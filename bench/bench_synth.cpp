// Start-up cost of the sound synthesizer: every recipe of the game turned into PCM.
#include <benchmark/benchmark.h>

#include "platform/synth/synth.hpp"

namespace {

// Loads the recipes on the first call only, which falls inside whichever loop asks first; later
// calls share that book.
const synth::SoundBook& book() {
    static const synth::SoundBook b = synth::SoundBook::load(KW_ASSET_DIR "/sounds.json");
    return b;
}

void BM_RenderEverySoundOneByOne(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& name : book().names()) benchmark::DoNotOptimize(book().render(name));
}
// Wall time, as below, so the two can be compared: CPU time of the main thread would miss work
// done on other threads.
BENCHMARK(BM_RenderEverySoundOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderEverySoundOnAllCores(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(book().render_all());
}
BENCHMARK(BM_RenderEverySoundOnAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadRecipes(benchmark::State& state) {
    // Goes past book() to load afresh each time.
    for (auto _ : state) benchmark::DoNotOptimize(synth::SoundBook::load(KW_ASSET_DIR "/sounds.json"));
}
BENCHMARK(BM_LoadRecipes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
