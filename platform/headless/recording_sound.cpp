/*
 * Voices run on steps, not on real time: play() gives each one a number of steps, and
 * advance_step() counts it down and drops it at zero. Pause, resume and stop go by sound name and
 * act on every voice of that sound. These calls are logged with the current step and room even
 * when no voice matched.
 */
#include "platform/headless/recording_sound.hpp"

#include <algorithm>
#include <cmath>

namespace headless {

RecordingSound::RecordingSound(std::function<double(const std::string&)> length_of)
    : length_of_(std::move(length_of)) {}

// The 4097th call pushes out the oldest, so plays_of() and play_count() can miss early plays of a
// long run.
void RecordingSound::keep(SoundCall call) {
    calls_.push_back(std::move(call));
    if (calls_.size() > kKeptCalls) calls_.pop_front();
}

void RecordingSound::record(const std::string& op, const std::string& sound) {
    keep(SoundCall{op, sound, 0, false, 1, 1, step_, room_});
}

eng::VoiceId RecordingSound::play(const std::string& sound, int priority, bool loop, double gain, double pitch) {
    // Asked before anything changes, so a throw for an unknown sound leaves neither a voice nor a
    // recorded call, for looping sounds too.
    const double seconds = length_of_(sound);
    // At 60 steps a second, 0.5 seconds at pitch 2 lasts 15 steps. A pitch of zero or less counts
    // as 1, and the minimum of one step keeps even an empty sound playing until the next
    // advance_step().
    const double steps = std::max(1.0, std::ceil(seconds * 60.0 / (pitch > 0 ? pitch : 1)));
    const eng::VoiceId id = next_id_++;
    voices_.push_back(Voice{id, sound, priority, loop, false, steps});
    keep(SoundCall{"play", sound, priority, loop, gain, pitch, step_, room_});
    return id;
}

// A paused voice still counts as playing.
bool RecordingSound::is_playing(const std::string& sound) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.sound == sound; });
}

// True only if the sound has a voice and all its voices are paused.
bool RecordingSound::is_paused(const std::string& sound) const {
    bool any = false;
    for (const Voice& v : voices_) {
        if (v.sound != sound) continue;
        if (!v.paused) return false;
        any = true;
    }
    return any;
}

void RecordingSound::pause(const std::string& sound) {
    for (Voice& v : voices_)
        if (v.sound == sound) v.paused = true;
    record("pause", sound);
}

void RecordingSound::resume(const std::string& sound) {
    for (Voice& v : voices_)
        if (v.sound == sound) v.paused = false;
    record("resume", sound);
}

void RecordingSound::stop(const std::string& sound) {
    std::erase_if(voices_, [&](const Voice& v) { return v.sound == sound; });
    record("stop", sound);
}

void RecordingSound::pause_all() {
    for (Voice& v : voices_) v.paused = true;
    record("pause_all", "");
}

void RecordingSound::stop_all() {
    voices_.clear();
    record("stop_all", "");
}

std::vector<std::string> RecordingSound::paused_sounds() const {
    std::vector<std::string> out;
    for (const Voice& v : voices_)
        if (v.paused && std::find(out.begin(), out.end(), v.sound) == out.end()) out.push_back(v.sound);
    return out;
}

void RecordingSound::advance_step() {
    ++step_;
    for (Voice& v : voices_)
        if (!v.paused && !v.loop) v.steps_left -= 1;
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.steps_left <= 0; });
}

std::vector<SoundCall> RecordingSound::plays_of(const std::string& sound) const {
    std::vector<SoundCall> out;
    for (const SoundCall& c : calls_)
        if (c.op == "play" && c.sound == sound) out.push_back(c);
    return out;
}

}  // namespace headless
