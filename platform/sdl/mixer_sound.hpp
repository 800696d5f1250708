// The game's sound on SDL_mixer: PCM buffers (mono, 16 bit) from the synthesizer, played on a
// fixed number of channels. A full mixer drops its lowest-priority voice for a more important
// one. The mixer runs mono at the synthesizer's rate (SDL widens it for the device), so a
// buffer is played as it is, without a copy. SDL_mixer has no pitch, so a pitched sound is a
// resampled copy, made once per sound and pitch (to the hundredth) and kept while the copies
// fit their budget. With a room plan, a short sound's buffer is rendered at start and held for
// the run, and a long one's (a tune) while the room showing or one next to it may play it, or
// while it plays: entering a room lets go of the others and has the workers render what the
// room and its neighbours play. A long sound played before it is rendered starts once a worker
// has made it, while the game sees it playing from the call on. Without a sound device the
// dummy driver stands in, so the game runs the same, silently.
#pragma once

#include <SDL_mixer.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/room_plan.hpp"
#include "engine/sound.hpp"

namespace sdlplat {

struct PcmBuffer {
    int rate = 44100;
    std::vector<std::int16_t> samples;  // mono
};

// A buffer's length, known before it is rendered.
struct PcmSize {
    int rate = 44100;
    std::size_t samples = 0;
};

struct MixerOptions {
    int voices = 32;
    int rate = 44100;
    // The audio driver to try first (empty: SDL's own choice); "dummy" is the fallback.
    std::string driver;
    // Render every buffer when the mixer starts, rather than on each sound's first play.
    bool render_at_start = true;
    // Bytes the pitched copies may take together; those not playing go first.
    std::size_t pitched_bytes = std::size_t(2) << 20;
    // A voice ends after its length in the world's steps, not when the device has played it:
    // an offscreen run goes faster than real time, and what the game hears of its sounds (one
    // still playing or not) must not depend on how fast the machine is.
    bool step_clock = false;
    // The sounds each room plays and the rooms next to it; none: every sound is rendered in the
    // background and kept. It must outlive the mixer.
    const eng::RoomPlan* rooms = nullptr;
    // Each sound's length before it is rendered; none: known only once rendered. A sound known to
    // take `long_bytes` or more is long: a play of it never renders it on the caller's thread
    // while workers run, and with a plan it is held only where the plan wants it. The others are
    // rendered in the background from the start and, with a plan, held for the run.
    std::function<PcmSize(const std::string& name)> size;
    std::size_t long_bytes = std::size_t(1) << 20;
};

// Mono 16-bit played `pitch` times faster, as interleaved frames for a device's rate and
// channel count (linear interpolation).
std::vector<std::int16_t> resample(const PcmBuffer& pcm, double pitch, int device_rate, int device_channels);

class MixerSound : public eng::Sound {
public:
    using Render = std::function<PcmBuffer(const std::string& name)>;

    // `render` makes a sound's buffer; it is called for every name at start-up, or lazily. It
    // must be safe to call from several threads at once when rendering in the background.
    MixerSound(std::vector<std::string> names, Render render, MixerOptions options = {});
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    // 0 when the sound is not played (the mixer is full of voices that matter as much or more).
    // Unknown names throw.
    eng::VoiceId play(const std::string& sound, int priority, bool loop, double gain, double pitch) override;
    bool is_playing(const std::string& sound) const override;
    bool is_paused(const std::string& sound) const override;
    void pause(const std::string& sound) override;
    void resume(const std::string& sound) override;
    void stop(const std::string& sound) override;
    void pause_all() override;
    void stop_all() override;
    std::vector<std::string> paused_sounds() const override;
    // Voices whose buffers the workers have made since start playing; with the step clock, each
    // unpaused voice is one step further on.
    void advance_step() override;
    // With a room plan: buffers no longer wanted go (unless they play), and the workers render
    // what the room and its neighbours play (their plan's and what they played before), the
    // room's own first.
    void room_entered(const std::string& room) override;
    // With a room plan: what the save's choices have a room play beside its plan (a chosen
    // tune), in place of what was said for the room before.
    void will_play(const std::string& room, const std::vector<std::string>& sounds);

    // The app is away: every voice holds where it is, the game's own pauses untouched; on wake
    // exactly those voices go on.
    void suspend();
    void wake();

    // Renders buffers not yet made on `workers` threads while the game goes on: every one, or
    // with a room plan the short ones and those the rooms entered want. A short sound played
    // before its turn is rendered (or waited for) by the caller; a long one is rendered by the
    // workers first of all and its voice starts once it is made (see advance_step).
    void render_in_background(unsigned workers);
    // Whether a sound's buffer is held now.
    bool holds(const std::string& sound);
    // Voices that wait for their buffer: they count as playing, but are not heard yet.
    int waiting_voices() const;

    const std::string& driver() const { return driver_; }
    // No sound device opened: the dummy driver plays, unheard.
    bool without_device() const { return without_device_; }
    double startup_seconds() const { return startup_seconds_; }
    int live_voices() const;
    // Bytes of sound held: the buffers and their pitched copies.
    std::size_t bytes() const;

private:
    struct Buffer {
        std::vector<std::int16_t> samples;  // interleaved frames of the device; empty: the PCM itself
        std::shared_ptr<const PcmBuffer> source;  // what the chunk plays when it plays the PCM itself
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, Mix_FreeChunk};
    };
    // A sound's PCM as the workers and the game's thread share it.
    struct Slot {
        std::shared_ptr<const PcmBuffer> pcm;  // null until rendered
        bool rendering = false;
        std::optional<PcmSize> size;  // known before it is rendered
        bool long_sound = false;      // see MixerOptions::long_bytes
    };
    struct Voice {
        eng::VoiceId id = 0;
        std::string sound;
        int priority = 0;
        bool paused = false;
        int hundredths = 100;  // the pitch of the copy it plays
        double steps_left = 0;  // with the step clock; a looping voice never runs out
        bool loop = false;
        int volume = MIX_MAX_VOLUME;
        bool waiting = false;  // for its buffer, which the workers render: it starts once made
    };
    void open_audio(const MixerOptions& options);
    std::shared_ptr<const PcmBuffer> pcm(const std::string& sound);
    Mix_Chunk* chunk(const std::string& sound, double pitch);
    // The chunk to play now, or null when the sound is long and not held while workers run: it is
    // put first in their queue.
    Mix_Chunk* chunk_now_or_queued(const std::string& sound, double pitch);
    // The voice's length in steps from its chunk's frames at the device's rate.
    double steps_of(double frames, bool loop) const;
    // Frames a buffer of this size is played as at a pitch (in hundredths), as chunk() makes it.
    std::size_t device_frames(const PcmSize& size, int hundredths) const;
    void start_waiting();
    // The chunk started on the channel at the voice's volume, looping if it loops; false when
    // the mixer refuses it.
    bool start_on(int channel, Mix_Chunk* chunk, const Voice& v);
    // The workers' list: sounds voices wait for, then what the rooms near want, then the short
    // sounds. Under lock_, with a plan.
    void queue_wanted();
    void render_into(Slot& slot, const std::string& sound, std::unique_lock<std::mutex>& lock);
    void trim_pitched(const std::pair<std::string, int>& keep);
    void release(const std::string& sound, Slot& slot);  // under lock_
    static bool held_for_the_run(const Slot& slot);  // a short sound, with a plan
    bool is_held(int channel) const;                // paused by the suspension
    void stop_workers();
    bool alive(int channel) const;
    int free_channel(int priority);
    template <class F>
    void each_voice_of(const std::string& sound, F&& f);

    std::map<std::string, Slot> pcm_;  // guarded by lock_ while workers run
    Render render_;
    std::mutex lock_;
    int long_rendering_ = 0;  // long sounds the workers are rendering now, under lock_
    std::condition_variable rendered_;
    std::condition_variable queue_changed_;
    std::vector<std::string> queued_;  // what the workers render, in order; under lock_
    std::size_t next_queued_ = 0;
    unsigned working_ = 0;         // workers still taking sounds; under lock_
    std::vector<std::string> wanted_;  // with a plan: what the room showing and its neighbours play
    const eng::RoomPlan* plan_ = nullptr;
    std::string room_;
    std::map<std::string, std::set<std::string>> played_in_;  // per room, with a plan
    std::map<std::string, std::set<std::string>> chosen_;     // per room, by the save's choices
    std::vector<std::jthread> workers_;
    std::exception_ptr failed_;                             // a worker's failure, thrown on the next play
    std::map<std::pair<std::string, int>, Buffer> chunks_;  // by sound and pitch in hundredths
    std::size_t pitched_bytes_ = 0, max_pitched_bytes_;
    std::vector<Voice> voices_;                             // by channel
    eng::VoiceId next_id_ = 1;
    std::string driver_;
    int device_rate_ = 44100;
    int device_channels_ = 2;
    double startup_seconds_ = 0;
    bool without_device_ = false;
    bool step_clock_ = false;
    std::vector<int> held_;  // channels the suspension paused
};

}  // namespace sdlplat
