// Everything the desktop build stands the game on, in one place: the window (or offscreen
// view), its canvas and input, the mixer with the game's sounds, and the desktop services.
// The app adds its games service, builds a world on platform() and calls run().
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/room_plan.hpp"
#include "engine/world.hpp"
#include "platform/desktop.hpp"
#include "platform/sdl/event_pump.hpp"
#include "platform/sdl/frame_loop.hpp"
#include "platform/sdl/mixer_sound.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/window.hpp"

namespace synth {
class SoundBook;
}

namespace sdlplat {

struct DesktopOptions {
    int view_height = 1920;
    eng::DisplayInfo display;                     // what the game is told about the screen
    std::filesystem::path save_dir;               // empty: the per-user folder
    std::filesystem::path assets = KW_ASSET_DIR;  // fonts.json, sounds.json and room_plan.json
    std::filesystem::path log_file;               // empty: stderr only
    WindowOptions window;                         // its view height is taken from view_height
    MixerOptions mixer;
};

// What the save's choices have a room draw and play, made ahead by the art and the sound.
class ChoiceNeeds : public eng::RoomNeeds {
public:
    ChoiceNeeds(SpriteArt& art, MixerSound& sound) : art_(art), sound_(sound) {}
    void will_draw(const std::string& room, const std::vector<std::pair<const eng::Sprite*, int>>& frames) override {
        art_.will_draw(room, frames);
    }
    void will_play(const std::string& room, const std::vector<std::string>& sounds) override {
        sound_.will_play(room, sounds);
    }

private:
    SpriteArt& art_;
    MixerSound& sound_;
};

class Desktop {
public:
    explicit Desktop(const DesktopOptions& options);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Canvas, sound, seeds and services; the games service is left for the app to set.
    eng::Platform platform();

    // In the window until it is closed, then the game-end event.
    void run(eng::World& world, const Overlay& overlay = {});
    // Offscreen: `steps` steps, then the view as a PNG.
    void run_offscreen(eng::World& world, int steps, const std::filesystem::path& png,
                       const std::function<void(std::uint64_t)>& before_step = {}, const Overlay& overlay = {});

    desktop::Log log;
    desktop::SaveArea save_area;
    desktop::Clock clock;
    desktop::Display display;
    desktop::Vibration vibration;
    desktop::Notices notices;
    desktop::Links links;
    desktop::Review review;
    desktop::TimeSeeds seeds;
    // What each room draws and plays and the rooms next to it: the art and sound made ahead.
    eng::RoomPlan room_plan;
    Window window;
    SdlCanvas canvas;
    EventPump pump;
    std::unique_ptr<synth::SoundBook> sounds;
    std::unique_ptr<MixerSound> sound;
    ChoiceNeeds needs;
};

}  // namespace sdlplat
