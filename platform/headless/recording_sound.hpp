// Sound without a device: voices live for their sound's length in steps (looping voices until
// stopped), and the recent calls are recorded with the step they came in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/sound.hpp"

namespace headless {

struct SoundCall {
    std::string op;  // "play", "pause", "resume", "stop", "pause_all", "stop_all"
    std::string sound;
    int priority = 0;
    bool loop = false;
    double gain = 1;
    double pitch = 1;
    std::uint64_t step = 0;
    std::string room;  // the room entered last when the call came
};

class RecordingSound : public eng::Sound {
public:
    // length_of gives a sound's length in seconds; unknown sounds throw from it.
    explicit RecordingSound(std::function<double(const std::string&)> length_of);

    eng::VoiceId play(const std::string& sound, int priority, bool loop, double gain, double pitch) override;
    bool is_playing(const std::string& sound) const override;
    bool is_paused(const std::string& sound) const override;
    void pause(const std::string& sound) override;
    void resume(const std::string& sound) override;
    void stop(const std::string& sound) override;
    void pause_all() override;
    void stop_all() override;
    std::vector<std::string> paused_sounds() const override;
    void advance_step() override;
    void room_entered(const std::string& room) override { room_ = room; }

    // The calls kept: the most recent ones, so that a long run does not grow without end (a test
    // sees every call of far more steps than it runs).
    static constexpr std::size_t kKeptCalls = 4096;
    const std::deque<SoundCall>& calls() const { return calls_; }
    // The plays of one sound among the calls kept, in order.
    std::vector<SoundCall> plays_of(const std::string& sound) const;
    int play_count(const std::string& sound) const { return int(plays_of(sound).size()); }
    void clear_calls() { calls_.clear(); }

private:
    struct Voice {
        eng::VoiceId id;
        std::string sound;
        int priority;
        bool loop;
        bool paused;
        double steps_left;
    };
    void keep(SoundCall call);
    void record(const std::string& op, const std::string& sound);
    std::function<double(const std::string&)> length_of_;
    std::vector<Voice> voices_;
    std::deque<SoundCall> calls_;
    eng::VoiceId next_id_ = 1;
    std::uint64_t step_ = 0;
    std::string room_;
};

}  // namespace headless
