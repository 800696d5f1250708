// Sound as the game uses it: play at a priority, loop, gain and pitch; pause, resume and stop
// by sound; pause or stop everything. The settings (music, sound) are game rules, not here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

using VoiceId = std::int64_t;

class Sound {
public:
    virtual ~Sound() = default;

    virtual VoiceId play(const std::string& sound, int priority, bool loop, double gain = 1, double pitch = 1) = 0;
    // True while any voice of the sound exists, paused voices included.
    virtual bool is_playing(const std::string& sound) const = 0;
    // True while the sound has voices and all of them are paused.
    virtual bool is_paused(const std::string& sound) const = 0;
    virtual void pause(const std::string& sound) = 0;
    virtual void resume(const std::string& sound) = 0;
    virtual void stop(const std::string& sound) = 0;
    virtual void pause_all() = 0;
    virtual void stop_all() = 0;
    // Names of the sounds that have a paused voice.
    virtual std::vector<std::string> paused_sounds() const = 0;

    // Called once per step by the world; headless voices end after their length in steps.
    virtual void advance_step() {}
    // Said by the world as it enters a room, before the room's instances and code run: a
    // backend may make ready what the room and its neighbours play, and let go of the rest.
    virtual void room_entered(const std::string& room) { (void)room; }
};

}  // namespace eng
