// Running a world in the window: 60 steps a second of game time, input pumped before each step,
// the picture shown after each step's draw, notices over the game; while the window is away
// the world is suspended, as a phone suspends an app. And the offscreen run tools use: a number
// of steps as fast as they go, then the view as a PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/world.hpp"
#include "platform/desktop.hpp"
#include "platform/sdl/event_pump.hpp"
#include "platform/sdl/mixer_sound.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/window.hpp"

namespace sdlplat {

// Draws the current notice (if any) over the view and lets it age by one step.
class NoticePainter {
public:
    explicit NoticePainter(std::string font = "fnt_fortnight4") : font_(std::move(font)) {}
    void draw(SdlCanvas& canvas, const desktop::Notices& notices);

private:
    std::string font_;
    std::string wrapped_for_, wrapped_;  // the current notice, broken into lines once
};

// What the app may lay over the game: a screen of its own drawn over the view, which takes the
// pointer events it wants before the game sees them.
struct Overlay {
    std::function<bool(const eng::InputEvent&)> keep_for_game;  // false: the overlay took it
    std::function<void(SdlCanvas&)> draw;
};

struct LoopParts {
    eng::World& world;
    Window& window;
    SdlCanvas& canvas;
    EventPump& pump;
    desktop::Notices* notices = nullptr;
    Overlay overlay = {};
    MixerSound* sound = nullptr;  // held while the window is away
};

// The allocator's free pages given back to the system every few seconds of game time: caches
// that let go of many small blocks (texts, transformed copies, short sounds) leave holes in its
// arenas that it would otherwise keep for the rest of the run. It takes about a millisecond,
// which the window's loop spends in its wait for the next step.
class FreePages {
public:
    bool due(std::uint64_t step) const { return step >= next_; }
    void give_back(std::uint64_t step);

private:
    std::uint64_t next_ = 0;
};

// Steps of game time that may be caught up at once after a stall; the rest is dropped.
constexpr int kMaxCatchUp = 4;

// The window's loop, one pass at a time: the input, the steps that are due and their pictures,
// then a wait for the next step. While the window is away no step runs and the sounds hold;
// the loop sleeps until something happens.
class WindowLoop {
public:
    explicit WindowLoop(LoopParts parts);
    // One pass; false once the app is asked to end, after the world's game-end event.
    bool pass();
    bool suspended() const { return suspended_; }

private:
    bool pump();  // false: the app is asked to end
    void suspend();
    void wake();

    LoopParts parts_;
    NoticePainter painter_;
    FreePages pages_;
    double frequency_;
    double behind_;  // seconds of game time due
    std::uint64_t last_;
    bool suspended_ = false;
};

// Until the window is closed; then the world's game-end event runs.
void run_window(LoopParts parts);

// One step with its notices, as both loops do it; the picture is not shown.
void step_once(LoopParts& parts, NoticePainter& painter);

// `steps` steps as fast as they run (before_step gets the coming step's number, for scripted
// input), then the view is written to `png`.
void run_offscreen(LoopParts parts, int steps, const std::filesystem::path& png,
                   const std::function<void(std::uint64_t)>& before_step = {});

// Greedy word wrap to a width in pixels of the font.
std::string wrap_text(SdlCanvas& canvas, const std::string& font, const std::string& text, int max_width);

}  // namespace sdlplat
