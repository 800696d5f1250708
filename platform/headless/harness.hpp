// A headless world for tests and tools: recording canvas and sound, fixed random source, fake
// services, and input that can be given now or scripted for a later step.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/world.hpp"
#include "platform/headless/fakes.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/headless/recording_sound.hpp"

namespace headless {

struct HarnessOptions {
    int view_height = 1920;
    std::uint64_t seed = 1;
    bool strict = true;             // creating on a missing layer throws
    std::filesystem::path save_dir;  // empty: a fresh temporary folder, removed afterwards
    // A sound's length in seconds; empty: from the game's sound recipes (unknown sounds throw).
    std::function<double(const std::string&)> sound_length;
};

// The lengths of the sounds in the game's recipes (assets/sounds.json), loaded once.
double recipe_sound_length(const std::string& sound);

class Harness {
public:
    Harness(const eng::Registry& registry, const eng::Rooms& rooms, const eng::SpriteBank& sprites,
            HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    eng::World& world() { return *world_; }
    const std::filesystem::path& save_dir() const { return save_dir_; }

    void step();
    void run(int steps);

    // Input for the next step.
    void press(double x, double y);
    void release(double x, double y);
    void move(double x, double y);
    void tap(double x, double y);  // press and release between two steps
    void cancel();
    void key(int code);
    void background();
    void foreground();
    // Input for a later step: `step` is the world's step number at which it is latched.
    void at(std::uint64_t step, eng::InputEvent e) { script_.emplace(step, e); }

    RecordingCanvas canvas;
    std::unique_ptr<RecordingSound> sound;
    eng::FixedSeedSource seeds;
    FakeClock clock;
    FakeDisplay display;
    RecordingVibration vibration;
    RecordingGames games;
    RecordingLinks links;
    RecordingMessages messages;
    RecordingReview review;
    RecordingLog log;
    RecordingNeeds needs;

private:
    void push(eng::InputEvent e) { world_->input().push(e); }
    std::filesystem::path save_dir_;
    bool own_save_dir_ = false;
    std::unique_ptr<FakeSaveArea> save_area_;
    std::unique_ptr<eng::World> world_;
    std::multimap<std::uint64_t, eng::InputEvent> script_;
};

}  // namespace headless
