/*
 * Renders named sounds to PCM, fits them to the device's format and plays them on SDL_mixer
 * channels. Samples go from a slot, filled by a worker or by the thread that asks, into a chunk
 * for one sound and pitch, and then to a voice, whose index is its channel number. lock_ covers
 * the slots' rendering state and the work queue, which the workers share with the caller; chunks
 * and voices are not touched by the workers. A long sound may be given its voice before it is
 * rendered; play and advance_step start such voices once the samples exist.
 */
#include "platform/sdl/mixer_sound.hpp"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <utility>

namespace sdlplat {

namespace {

// The sound libraries report every failed try on stderr (eight lines when there is no sound
// card) before SDL gives up; those lines are held back while a device is looked for.
class HeldStderr {
public:
    // Swaps descriptor 2 itself, so writes that bypass stdio are caught too. The flush first sends
    // earlier text to the real stderr. If no temporary file can be made, saved_ stays -1 and
    // nothing is redirected.
    HeldStderr() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = file_ ? dup(2) : -1;
        if (saved_ >= 0) dup2(fileno(file_), 2);
    }
    // Harmless after an explicit release: by then saved_ is -1 and file_ is null, so the second
    // call does nothing.
    ~HeldStderr() { release(); }
    HeldStderr(const HeldStderr&) = delete;
    HeldStderr& operator=(const HeldStderr&) = delete;

    // Back to the real stderr; what was written meanwhile.
    std::string release() {
        std::string said;
        if (saved_ >= 0) {
            // Text still buffered has to reach the file before descriptor 2 points back at the
            // real stderr.
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
            // The duplicated descriptor shares the file's offset, which stands at the end of what
            // was written.
            std::rewind(file_);
            char buffer[512];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) said.append(buffer, n);
        }
        if (file_) std::fclose(file_);
        file_ = nullptr;
        return said;
    }

private:
    std::FILE* file_;
    int saved_ = -1;
};

bool try_open(int rate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Exactly this format, whatever the device takes: SDL converts, and the game's mono buffers
    // play without a stereo copy of each.
    if (Mix_OpenAudioDevice(rate, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0) return true;
    // Undoes the successful init, so that a second try starts the subsystem anew and picks up the
    // driver hint set by then.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Pitch as a whole number, so that it can be an exact map key: 1.004 and 1 both give 100 and share
// one chunk. The floor of 1 keeps a tiny pitch from becoming a step of 0.
int hundredths_of(double pitch) {
    return std::max(1, int(std::lround(pitch * 100)));
}

// Frames of n samples read `step` samples apart.
std::size_t resampled_frames(std::size_t n, double step) {
    // n is unsigned, so n - 1 would wrap around for an empty sound.
    if (n == 0 || step <= 0) return 0;
    // Counts the read positions that do not pass the last sample: 5 samples at step 1.5 are read
    // at 0, 1.5 and 3, and floor(4 / 1.5) + 1 = 3.
    return std::size_t(std::floor(double(n - 1) / step)) + 1;
}

}  // namespace

// Linear interpolation between neighbouring samples. The step joins pitch and rate: pitch 2 with a
// 22050 Hz source on a 44100 Hz device gives 2 * 22050 / 44100 = 1, so each sample is read once.
// An empty source gives an empty result, which chunk replaces with a silent frame.
std::vector<std::int16_t> resample(const PcmBuffer& pcm, double pitch, int device_rate, int device_channels) {
    const double step = pitch * pcm.rate / device_rate;
    const std::size_t n = pcm.samples.size();
    const std::size_t frames = resampled_frames(n, step);
    if (frames == 0) return {};
    std::vector<std::int16_t> out;
    out.reserve(frames * std::size_t(device_channels));
    for (std::size_t f = 0; f < frames; ++f) {
        const double at = double(f) * step;
        const std::size_t i = std::min(n - 1, std::size_t(at));
        const double t = at - double(i);
        // The last sample has no neighbour, so it is blended with itself.
        const double a = pcm.samples[i], b = i + 1 < n ? pcm.samples[i + 1] : a;
        const auto v = std::int16_t(std::lround(a + (b - a) * t));
        for (int c = 0; c < device_channels; ++c) out.push_back(v);
    }
    return out;
}

bool MixerSound::is_held(int channel) const {
    return std::find(held_.begin(), held_.end(), channel) != held_.end();
}

// Short sounds of known size stay in memory once made. Long ones, and all sounds when no size
// function was given, can be dropped by room_entered.
bool MixerSound::held_for_the_run(const Slot& slot) {
    return slot.size && !slot.long_sound;
}

MixerSound::MixerSound(std::vector<std::string> names, Render render, MixerOptions options)
    : render_(std::move(render)),
      plan_(options.rooms),
      max_pitched_bytes_(options.pitched_bytes),
      step_clock_(options.step_clock) {
    const auto start = std::chrono::steady_clock::now();
    // Comes before any rendering to chunks, which need the device's rate and channel count.
    open_audio(options);
    for (std::string& name : names) {
        Slot slot;
        if (options.size) {
            slot.size = options.size(name);
            slot.long_sound = slot.size->samples * sizeof(std::int16_t) >= options.long_bytes;
        }
        // A repeated name keeps its first slot. Entries are not removed later, only their samples,
        // so references to a slot stay valid while the lock is released.
        pcm_.emplace(std::move(name), std::move(slot));
    }
    if (options.render_at_start)
        for (auto& [name, slot] : pcm_) chunk(name, 1);
    startup_seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Expects the lock held and returns with it held, but renders without it so that other threads can
// go on. The rendering flag keeps them from making the same sound meanwhile. An exception is
// caught here, since leaving a worker thread it would end the program; the first one is kept in
// failed_ for the calling thread.
void MixerSound::render_into(Slot& slot, const std::string& sound, std::unique_lock<std::mutex>& lock) {
    slot.rendering = true;
    lock.unlock();
    std::shared_ptr<const PcmBuffer> made;
    std::exception_ptr failed;
    try {
        made = std::make_shared<const PcmBuffer>(render_(sound));
    } catch (...) {
        failed = std::current_exception();
    }
    lock.lock();
    slot.rendering = false;
    slot.pcm = std::move(made);
    if (failed && !failed_) failed_ = failed;
    // Wakes both callers waiting in pcm and workers waiting for a long render to end.
    rendered_.notify_all();
}

// Replaces any earlier workers. With a room plan they serve the wanted sounds and then wait for
// more; without one they go once through every sound and finish.
void MixerSound::render_in_background(unsigned workers) {
    stop_workers();
    const unsigned count = std::max(1u, workers);
    {
        std::lock_guard lock(lock_);
        if (plan_) {
            queue_wanted();
        } else {
            queued_.clear();
            for (const auto& [name, slot] : pcm_) queued_.push_back(name);
            next_queued_ = 0;
        }
        // Set before the threads exist, so that a play right after this call already counts on
        // them.
        working_ = count;
    }
    auto work = [this](std::stop_token stop) {
        std::unique_lock lock(lock_);
        while (!stop.stop_requested() && !failed_) {
            if (next_queued_ < queued_.size()) {
                // Looks at the front entry without taking it. A worker that has to wait leaves it
                // in place and looks again afterwards, when the queue may have been rebuilt.
                auto it = pcm_.find(queued_[next_queued_]);
                const bool todo = it != pcm_.end() && !it->second.pcm && !it->second.rendering;
                // Rendering a tune holds several times its size for a while: one at a time,
                // so that side by side they do not add up to a peak.
                if (todo && it->second.long_sound && long_rendering_ > 0) {
                    // stop_workers does not signal this condition, but the long render in progress
                    // ends with a notify, after which the loop sees the stop.
                    rendered_.wait(lock);
                    continue;
                }
                ++next_queued_;
                if (!todo) continue;
                const bool long_sound = it->second.long_sound;
                long_rendering_ += long_sound ? 1 : 0;
                render_into(it->second, it->first, lock);
                // The lock is held from the notify in render_into to here, so a worker woken by it
                // finds the count already lowered.
                long_rendering_ -= long_sound ? 1 : 0;
                continue;
            }
            if (!plan_) break;  // all made: nothing more comes
            queue_changed_.wait(lock);
        }
        // Once this reaches 0, chunk_now_or_queued no longer leaves long sounds to the queue and
        // has them rendered on the calling thread.
        --working_;
    };
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back(work);
}

void MixerSound::stop_workers() {
    {
        // Under the lock: a worker sees the stop before it waits, or is waiting for the call.
        std::lock_guard lock(lock_);
        for (std::jthread& w : workers_) w.request_stop();
    }
    queue_changed_.notify_all();
    // lock_ must be free here, because the workers need it to finish.
    workers_.clear();  // joins: each ends after the sound it is rendering
}

// Drops a sound's samples and its chunks at every pitch. Keys sort by name, then hundredths, which
// are at least 1, so {sound, 0} is just before the first. The caller holds lock_ and has checked
// that the sound is not playing, as the mixer reads these bytes directly.
void MixerSound::release(const std::string& sound, Slot& slot) {
    for (auto c = chunks_.lower_bound({sound, 0}); c != chunks_.end() && c->first.first == sound;) {
        // Chunks at pitch 1 were never added to the count, so they are not taken off it.
        if (c->first.second != 100) pitched_bytes_ -= c->second.samples.size() * sizeof(std::int16_t);
        c = chunks_.erase(c);
    }
    slot.pcm.reset();
}

// Works out which sounds the room and those near it need, frees long or unsized ones outside that
// set, and queues what is missing. Without a plan it only notes the room's name.
void MixerSound::room_entered(const std::string& room) {
    room_ = room;
    if (!plan_) return;
    std::vector<std::string> wanted;  // the room's own first
    const auto want = [&](const std::string& s) {
        if (std::find(wanted.begin(), wanted.end(), s) == wanted.end()) wanted.push_back(s);
    };
    for (const std::string& r : plan_->near(room)) {
        if (const eng::RoomPlan::Row* row = plan_->find(r))
            for (const std::string& s : row->sounds) want(s);
        // Besides the plan's own list, a room wants what was played there before and what
        // will_play announced for it.
        for (const auto* more : {&played_in_, &chosen_})
            if (auto it = more->find(r); it != more->end())
                for (const std::string& s : it->second) want(s);
    }
    std::lock_guard lock(lock_);
    for (auto& [name, slot] : pcm_)
        if (slot.pcm && !held_for_the_run(slot) && std::find(wanted.begin(), wanted.end(), name) == wanted.end() && !is_playing(name))
            release(name, slot);
    wanted_ = std::move(wanted);
    queue_wanted();
}

// Announces sounds for a room, replacing any earlier choice for it. All names are checked first,
// so an unknown one throws before anything changes.
void MixerSound::will_play(const std::string& room, const std::vector<std::string>& sounds) {
    for (const std::string& s : sounds)
        if (!pcm_.contains(s)) throw std::out_of_range("unknown sound " + s);
    chosen_[room] = std::set<std::string>(sounds.begin(), sounds.end());
    // Wanted now if the room is the one showing or next to it.
    if (plan_ && !room_.empty()) {
        const std::vector<std::string> near = plan_->near(room_);
        if (std::find(near.begin(), near.end(), room) != near.end()) room_entered(room_);
    }
}

// Rebuilds the queue from nothing; the caller holds lock_. Sounds made or being made are left out,
// so repeated calls do not repeat work. The order is the priority: voices already waiting, then
// the wanted sounds, then the short ones kept for the run.
void MixerSound::queue_wanted() {
    queued_.clear();
    next_queued_ = 0;
    const auto queue = [this](const std::string& s) {
        auto it = pcm_.find(s);
        if (it != pcm_.end() && !it->second.pcm && !it->second.rendering &&
            std::find(queued_.begin(), queued_.end(), s) == queued_.end())
            queued_.push_back(s);
    };
    for (const Voice& v : voices_)
        if (v.id != 0 && v.waiting) queue(v.sound);
    for (const std::string& s : wanted_) queue(s);
    for (const auto& [name, slot] : pcm_)
        if (held_for_the_run(slot)) queue(name);
    queue_changed_.notify_all();
}

bool MixerSound::holds(const std::string& sound) {
    std::lock_guard lock(lock_);
    auto it = pcm_.find(sound);
    return it != pcm_.end() && it->second.pcm != nullptr;
}

void MixerSound::open_audio(const MixerOptions& options) {
    const char* before = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    // Copied, because SDL owns the string and may free it when the hint is changed below.
    const std::string previous = before ? before : "";
    if (!options.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
    bool open = false;
    {
        HeldStderr held;
        open = try_open(options.rate);
        const std::string said = held.release();
        if (open) std::fputs(said.c_str(), stderr);  // a device is there: what was said may matter
    }
    if (!open) {
        // No sound device (a server, a test machine): the dummy driver keeps time silently.
        without_device_ = true;
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open = try_open(options.rate);
    }
    // The hint is global to the process, so it is put back whether or not a device was opened.
    if (previous.empty())
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    else
        SDL_SetHint(SDL_HINT_AUDIODRIVER, previous.c_str());
    if (!open)
        throw std::runtime_error(std::string("cannot open audio, not even the dummy driver: ") +
                                 Mix_GetError());
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    Uint16 format = 0;
    // What was really opened; resampling and step lengths go by these values.
    Mix_QuerySpec(&device_rate_, &format, &device_channels_);
    const int voices = std::max(1, options.voices);
    Mix_AllocateChannels(voices);
    // Kept the same size as the mixer's channels, since one index serves both.
    voices_.assign(std::size_t(voices), Voice{});
}

MixerSound::~MixerSound() {
    // The order matters: workers use the members and must end first, and channels must be silent
    // before the chunks they read are freed, all while the audio is still open.
    stop_workers();
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const PcmBuffer> MixerSound::pcm(const std::string& sound) {
    auto it = pcm_.find(sound);
    if (it == pcm_.end()) throw std::out_of_range("unknown sound " + sound);
    Slot& slot = it->second;
    std::unique_lock lock(lock_);
    // Not rendered yet: its worker is waited for, or this thread renders it before its turn.
    while (!slot.pcm && !failed_) {
        if (slot.rendering)
            rendered_.wait(lock);
        else
            render_into(slot, sound, lock);
    }
    // After one failed render each call throws that first error, even for a sound that was made.
    if (failed_) std::rethrow_exception(failed_);
    // A shared pointer, so the caller's samples outlive a later release of the slot.
    return slot.pcm;
}

// Frees pitched copies in key order, not by age, until the total fits: with a limit of 100 bytes
// and 130 held, dropping a 40-byte copy leaves 90 and ends the loop. The total can stay over the
// limit when every copy is in use.
void MixerSound::trim_pitched(const std::pair<std::string, int>& keep) {
    for (auto c = chunks_.begin(); c != chunks_.end() && pitched_bytes_ > max_pitched_bytes_;) {
        const auto& [sound, hundredths] = c->first;
        const bool in_use = hundredths == 100 || (sound == keep.first && hundredths == keep.second) ||
                            std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
                                // A finished voice keeps its id until its channel is reused, so
                                // its copy counts as in use until then.
                                return v.id != 0 && v.sound == sound && v.hundredths == hundredths;
                            });
        if (in_use) {
            ++c;
            continue;
        }
        pitched_bytes_ -= c->second.samples.size() * sizeof(std::int16_t);
        c = chunks_.erase(c);
    }
}

Mix_Chunk* MixerSound::chunk(const std::string& sound, double pitch) {
    const int hundredths = hundredths_of(pitch);
    auto key = std::make_pair(sound, hundredths);
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second.chunk.get();
    // Fetched before the map entry is created, so a failed render leaves no empty entry behind.
    const std::shared_ptr<const PcmBuffer> source = pcm(sound);
    const PcmBuffer& p = *source;
    Buffer& b = chunks_[key];
    const bool as_it_is = hundredths == 100 && p.rate == device_rate_ && device_channels_ == 1 && !p.samples.empty();
    if (!as_it_is) {
        // Uses the rounded pitch, so the samples match the key they are stored under.
        b.samples = resample(p, hundredths / 100.0, device_rate_, device_channels_);
        if (b.samples.empty()) b.samples.assign(std::size_t(device_channels_), 0);  // a silent frame
    }
    // Without a copy, the chunk points into the slot's own samples; sharing ownership keeps them
    // alive if the slot lets go.
    if (as_it_is) b.source = source;
    const std::vector<std::int16_t>& played = as_it_is ? p.samples : b.samples;
    // SDL_mixer only reads the bytes; the buffer outlives the chunk.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(played.data()));
    b.chunk.reset(Mix_QuickLoad_RAW(bytes, Uint32(played.size() * sizeof(std::int16_t))));
    if (!b.chunk) {
        // Otherwise the next call would find the entry and return its null chunk.
        chunks_.erase(key);
        throw std::runtime_error("cannot load sound " + sound + ": " + Mix_GetError());
    }
    if (hundredths != 100) {
        pitched_bytes_ += b.samples.size() * sizeof(std::int16_t);
        Mix_Chunk* made = b.chunk.get();
        // The new key is passed along because no voice uses this chunk yet, and the trim could
        // pick it.
        trim_pitched(key);
        return made;
    }
    return b.chunk.get();
}

// With the step clock a voice lives as long as its counted steps, whatever the device does;
// without it the mixer decides, and a waiting voice counts as playing.
bool MixerSound::alive(int channel) const {
    const Voice& v = voices_[std::size_t(channel)];
    if (v.id == 0) return false;
    return step_clock_ ? v.steps_left > 0 : v.waiting || Mix_Playing(channel) != 0;
}

// Takes the first channel without a live voice. With all voices at priority 5, a request at 5 gets
// -1, while one at 6 halts the voice with the lowest id, the oldest.
int MixerSound::free_channel(int priority) {
    int lowest = -1;
    for (int ch = 0; ch < int(voices_.size()); ++ch) {
        if (!alive(ch)) return ch;
        if (lowest < 0 || voices_[std::size_t(ch)].priority < voices_[std::size_t(lowest)].priority ||
            (voices_[std::size_t(ch)].priority == voices_[std::size_t(lowest)].priority &&
             voices_[std::size_t(ch)].id < voices_[std::size_t(lowest)].id))
            lowest = ch;
    }
    // Full: the least important voice (the oldest among equals) makes way for a more important one.
    if (lowest < 0 || voices_[std::size_t(lowest)].priority >= priority) return -1;
    Mix_HaltChannel(lowest);
    return lowest;
}

// Null means that a long sound is still to be made and workers will make it. In other cases the
// chunk is returned, rendered on this thread if need be.
Mix_Chunk* MixerSound::chunk_now_or_queued(const std::string& sound, double pitch) {
    if (auto it = chunks_.find({sound, hundredths_of(pitch)}); it != chunks_.end()) return it->second.chunk.get();
    auto it = pcm_.find(sound);
    if (it == pcm_.end()) throw std::out_of_range("unknown sound " + sound);
    {
        std::lock_guard lock(lock_);
        if (failed_) std::rethrow_exception(failed_);
        Slot& slot = it->second;
        if (slot.long_sound && !slot.pcm && working_ > 0) {
            if (!slot.rendering) {
                // Goes in front of what is left in the queue. A second entry further back is
                // skipped later, as the sound is made by then.
                queued_.insert(queued_.begin() + std::ptrdiff_t(next_queued_), sound);
                queue_changed_.notify_one();
            }
            return nullptr;
        }
    }
    // Outside the block above, since chunk takes lock_ itself through pcm.
    return chunk(sound, pitch);
}

double MixerSound::steps_of(double frames, bool loop) const {
    // The frames at the device's rate, as steps of a 60th of a second (at least one).
    return loop ? std::numeric_limits<double>::infinity() : std::max(1.0, std::ceil(frames * 60.0 / device_rate_));
}

// Predicts the length chunk will produce, before the samples exist, so it must follow the same
// cases. 22050 samples at 22050 Hz on a 44100 Hz device at pitch 1 have step 0.5 and give
// floor(22049 / 0.5) + 1 = 44099 frames.
std::size_t MixerSound::device_frames(const PcmSize& size, int hundredths) const {
    if (hundredths == 100 && size.rate == device_rate_ && device_channels_ == 1 && size.samples > 0)
        return size.samples;
    // Resampled; nothing at all plays as one silent frame.
    return std::max<std::size_t>(1, resampled_frames(size.samples, hundredths / 100.0 * size.rate / device_rate_));
}

// Returns 0 when no channel can be had or the mixer refuses. A pitch of 0 or less plays as 1, and
// the gain is clamped: 0.5 becomes volume 64 of 128.
eng::VoiceId MixerSound::play(const std::string& sound, int priority, bool loop, double gain, double pitch) {
    start_waiting();
    const double p = pitch > 0 ? pitch : 1;
    Mix_Chunk* c = chunk_now_or_queued(sound, p);
    // Noted even if no channel is found below, so the next visit to this room has the sound made
    // early.
    if (plan_) played_in_[room_].insert(sound);
    const int ch = free_channel(priority);
    if (ch < 0) return 0;
    Voice v{next_id_++, sound, priority, false, hundredths_of(p), 0, loop,
            int(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME))};
    if (c) {
        if (!start_on(ch, c, v)) return 0;
        v.steps_left = steps_of(double(c->alen) / (sizeof(std::int16_t) * std::size_t(device_channels_)), loop);
    } else {
        // A long sound not made yet (its length is known): it plays once the workers have it,
        // and meanwhile counts as playing, its length running from now.
        v.waiting = true;
        // The size is present here, because only a slot with a size is ever marked long.
        v.steps_left = steps_of(double(device_frames(*pcm_.at(sound).size, v.hundredths)), loop);
    }
    voices_[std::size_t(ch)] = v;
    return v.id;
}

bool MixerSound::start_on(int channel, Mix_Chunk* chunk, const Voice& v) {
    // The volume belongs to the channel and would otherwise be left over from its previous voice.
    Mix_Volume(channel, v.volume);
    return Mix_PlayChannel(channel, chunk, v.loop ? -1 : 0) >= 0;
}

// Starts the voices whose samples have arrived since they were played. The lock covers only the
// look at the slot and is released before chunk, which takes it again.
void MixerSound::start_waiting() {
    for (int ch = 0; ch < int(voices_.size()); ++ch) {
        Voice& v = voices_[std::size_t(ch)];
        if (v.id == 0 || !v.waiting) continue;
        if (!alive(ch)) {
            v = Voice{};  // ran its length out before it was made
            continue;
        }
        {
            std::lock_guard lock(lock_);
            if (failed_) {
                v = Voice{};  // nothing to play; the next play says why
                continue;
            }
            if (!pcm_.at(v.sound).pcm) continue;
        }
        Mix_Chunk* c = chunk(v.sound, v.hundredths / 100.0);
        v.waiting = false;
        if (!start_on(ch, c, v)) {
            v = Voice{};
            continue;
        }
        const bool held = is_held(ch);
        // Pausing an idle channel has no effect in the mixer, so a pause or suspend that came
        // while the voice waited is applied now.
        if (v.paused || held) Mix_Pause(ch);
    }
}

void MixerSound::advance_step() {
    start_waiting();
    if (!step_clock_) return;
    for (int ch = 0; ch < int(voices_.size()); ++ch) {
        if (!alive(ch)) continue;
        Voice& v = voices_[std::size_t(ch)];
        const bool held = is_held(ch);
        // Paused and held voices use up none of their length.
        if (v.paused || held) continue;
        v.steps_left -= 1;
        // Ends the sound on the step its length says, even if the device is running behind.
        if (v.steps_left <= 0) Mix_HaltChannel(ch);
    }
}

int MixerSound::waiting_voices() const {
    int n = 0;
    for (int ch = 0; ch < int(voices_.size()); ++ch) n += alive(ch) && voices_[std::size_t(ch)].waiting ? 1 : 0;
    return n;
}

// Walks by index and hands out the voice itself, so the callback may clear it, as stop does.
template <class F>
void MixerSound::each_voice_of(const std::string& sound, F&& f) {
    for (int ch = 0; ch < int(voices_.size()); ++ch)
        if (alive(ch) && voices_[std::size_t(ch)].sound == sound) f(ch, voices_[std::size_t(ch)]);
}

bool MixerSound::is_playing(const std::string& sound) const {
    for (int ch = 0; ch < int(voices_.size()); ++ch)
        if (alive(ch) && voices_[std::size_t(ch)].sound == sound) return true;
    return false;
}

// True only if the sound has live voices and all of them are paused.
bool MixerSound::is_paused(const std::string& sound) const {
    bool any = false;
    for (int ch = 0; ch < int(voices_.size()); ++ch) {
        if (!alive(ch) || voices_[std::size_t(ch)].sound != sound) continue;
        if (!voices_[std::size_t(ch)].paused) return false;
        any = true;
    }
    return any;
}

void MixerSound::pause(const std::string& sound) {
    each_voice_of(sound, [](int ch, Voice& v) {
        Mix_Pause(ch);
        v.paused = true;
    });
}

void MixerSound::resume(const std::string& sound) {
    each_voice_of(sound, [](int ch, Voice& v) {
        Mix_Resume(ch);
        v.paused = false;
    });
}

void MixerSound::stop(const std::string& sound) {
    each_voice_of(sound, [](int ch, Voice& v) {
        Mix_HaltChannel(ch);
        v = Voice{};
    });
}

void MixerSound::pause_all() {
    for (int ch = 0; ch < int(voices_.size()); ++ch)
        if (alive(ch)) {
            Mix_Pause(ch);
            voices_[std::size_t(ch)].paused = true;
        }
}

void MixerSound::stop_all() {
    Mix_HaltChannel(-1);
    std::fill(voices_.begin(), voices_.end(), Voice{});
}

// Holds what is sounding and remembers the channels, so that wake leaves alone voices the game had
// paused. A second call adds no channel twice. Waiting voices are listed too, and start_waiting
// then starts them paused.
void MixerSound::suspend() {
    for (int ch = 0; ch < int(voices_.size()); ++ch)
        if (alive(ch) && !Mix_Paused(ch) && !is_held(ch)) {
            Mix_Pause(ch);
            held_.push_back(ch);
        }
}

void MixerSound::wake() {
    for (int ch : held_)
        if (alive(ch) && !voices_[std::size_t(ch)].paused) Mix_Resume(ch);
    held_.clear();
}

std::vector<std::string> MixerSound::paused_sounds() const {
    std::vector<std::string> out;
    for (int ch = 0; ch < int(voices_.size()); ++ch) {
        const Voice& v = voices_[std::size_t(ch)];
        if (alive(ch) && v.paused && std::find(out.begin(), out.end(), v.sound) == out.end())
            out.push_back(v.sound);
    }
    return out;
}

std::size_t MixerSound::bytes() const {
    std::size_t n = 0;
    for (const auto& [name, slot] : pcm_)
        if (slot.pcm) n += slot.pcm->samples.size() * sizeof(std::int16_t);
    // Chunks that play a slot's samples directly have an empty buffer of their own, so nothing is
    // counted twice.
    for (const auto& [key, b] : chunks_) n += b.samples.size() * sizeof(std::int16_t);
    return n;
}

int MixerSound::live_voices() const {
    int n = 0;
    for (int ch = 0; ch < int(voices_.size()); ++ch) n += alive(ch) ? 1 : 0;
    return n;
}

}  // namespace sdlplat
