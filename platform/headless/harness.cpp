/*
 * Runs a real world on recording fakes, so tests can drive the game without a window or devices.
 * The constructor prepares the save folder and the fakes, then hands the world pointers to them.
 * Tests queue input through the helpers or the script, and step() delivers the input scripted for
 * the coming step before the world runs it.
 */
#include "platform/headless/harness.hpp"

#include <atomic>
#include <random>

#include "platform/synth/synth.hpp"

namespace headless {

using Kind = eng::InputEvent::Kind;

namespace {
std::filesystem::path fresh_temp_folder() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The counter separates harnesses within one process, the random number those of test
    // processes running side by side.
    const auto name = "kw-test-" + std::to_string(rd()) + "-" + std::to_string(counter++);
    auto p = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(p);
    return p;
}
}  // namespace

double recipe_sound_length(const std::string& sound) {
    // Loaded at the first call and shared by all later ones, so the recipes are read once per
    // process.
    static const synth::SoundBook book = synth::SoundBook::load(std::filesystem::path(KW_ASSET_DIR) / "sounds.json");
    return book.length_seconds(sound);
}

Harness::Harness(const eng::Registry& registry, const eng::Rooms& rooms, const eng::SpriteBank& sprites,
                 HarnessOptions options)
    : seeds(options.seed) {
    auto length = options.sound_length ? options.sound_length : recipe_sound_length;
    sound = std::make_unique<RecordingSound>(length);
    if (options.save_dir.empty()) {
        save_dir_ = fresh_temp_folder();
        // Only a folder made here is deleted at the end; one the test names is kept, so a second
        // harness can load what the first saved.
        own_save_dir_ = true;
    } else {
        save_dir_ = options.save_dir;
        std::filesystem::create_directories(save_dir_);
    }
    save_area_ = std::make_unique<FakeSaveArea>(save_dir_);
    // The same view height goes to the display and to the world's options, so the two agree; 1080
    // matches the world's fixed view width.
    display.display = eng::DisplayInfo{1080, double(options.view_height), 0};
    eng::Platform platform;
    platform.canvas = &canvas;
    platform.sound = sound.get();
    platform.seeds = &seeds;
    platform.needs = &needs;
    platform.services = eng::Services{save_area_.get(), &clock,   &display, &vibration, &games,
                                      &links,           &messages, &review, &log};
    world_ = std::make_unique<eng::World>(registry, rooms, sprites, platform,
                                          eng::WorldOptions{options.view_height, options.strict});
}

Harness::~Harness() {
    // The world goes first because it holds pointers to the fakes and the save area. The removal
    // below takes an error code so that a failure does not throw from the destructor.
    world_.reset();
    if (own_save_dir_) {
        std::error_code ec;
        std::filesystem::remove_all(save_dir_, ec);
    }
}

void Harness::step() {
    // The number of the step about to run: with 41 steps done, input scripted for 42 is pushed
    // now. It must be queued before world_->step(), which latches input at its start.
    const std::uint64_t next = world_->step_count() + 1;
    auto [from, to] = script_.equal_range(next);
    for (auto it = from; it != to; ++it) push(it->second);
    script_.erase(from, to);
    world_->step();
}

void Harness::run(int steps) {
    for (int i = 0; i < steps; ++i) step();
}

void Harness::press(double x, double y) { push({Kind::down, x, y, 0}); }
void Harness::release(double x, double y) { push({Kind::up, x, y, 0}); }
void Harness::move(double x, double y) { push({Kind::move, x, y, 0}); }
void Harness::tap(double x, double y) {
    // Both events are queued with no step between them, so the same step receives the press and
    // the release.
    press(x, y);
    release(x, y);
}
void Harness::cancel() { push({Kind::cancel, 0, 0, 0}); }
void Harness::key(int code) { push({Kind::key, 0, 0, code}); }
void Harness::background() { push({Kind::background, 0, 0, 0}); }
void Harness::foreground() { push({Kind::foreground, 0, 0, 0}); }

}  // namespace headless
