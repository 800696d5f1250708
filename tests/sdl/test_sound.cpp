// The mixer without a sound device: the dummy driver stands in, voices are tracked, the cap
// drops the least important voice, pitch is a resampled copy.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <memory>
#include <numbers>
#include <set>
#include <thread>

#include "platform/sdl/book_sound.hpp"
#include "platform/sdl/mixer_sound.hpp"

namespace {

using sdlplat::MixerSound;
using sdlplat::PcmBuffer;

// Checks the mixer on the dummy audio driver, with sounds computed in code. tone() makes a 440 Hz
// sine, and make_mixer() gives a mixer four sound names and a function that renders them on
// request. snd_kort lasts 0.05 seconds so that it can end during a test; the others last 30
// seconds so that they are still playing when asked about. Voices are started with play() and then
// followed by sound name. The last tests call resample() directly and build a mixer from a parsed
// sound book.
PcmBuffer tone(double seconds) {
    PcmBuffer p;
    p.samples.resize(std::size_t(seconds * p.rate));
    for (std::size_t i = 0; i < p.samples.size(); ++i)
        p.samples[i] = std::int16_t(8000 * std::sin(double(i) * 2 * std::numbers::pi * 440 / p.rate));
    return p;
}

MixerSound make_mixer(int voices, std::vector<std::string>* rendered = nullptr, bool at_start = true,
                      bool step_clock = false) {
    sdlplat::MixerOptions o;
    o.voices = voices;
    o.step_clock = step_clock;
    o.driver = "no-such-driver";  // as on a machine without sound: the dummy driver must take over
    o.render_at_start = at_start;
    return MixerSound(
        {"snd_kort", "snd_lang", "snd_muziek", "snd_button"},
        [rendered](const std::string& name) {
            if (rendered) rendered->push_back(name);
            return tone(name == "snd_kort" ? 0.05 : 30);
        },
        o);
}

TEST(MixerSound, FallsBackToTheDummyDriver) {
    MixerSound sound = make_mixer(8);
    EXPECT_EQ(sound.driver(), "dummy");
    EXPECT_GT(sound.play("snd_lang", 1, false, 1, 1), 0);
    EXPECT_TRUE(sound.is_playing("snd_lang"));
}

// The real drivers are tried as the game tries them; what their libraries say about a missing
// sound card is held back, and the mixer tells the desktop there was no device.
TEST(MixerSound, LookingForADeviceIsQuiet) {
    for (const char* driver : {"alsa", "no-such-driver", ""}) {
        sdlplat::MixerOptions o;
        o.driver = driver;
        o.render_at_start = false;
        ::testing::internal::CaptureStderr();
        bool without = false;
        std::string used;
        {
            MixerSound sound({"snd_kort"}, [](const std::string&) { return tone(0.05); }, o);
            without = sound.without_device();
            used = sound.driver();
        }
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(without, used == "dummy") << driver;
        if (without) {
            EXPECT_EQ(said, "") << driver;
        }
    }
}

// Offscreen runs go faster than real time: with the step clock a voice lasts its length in
// steps however quickly the steps come, a paused voice waits, and a loop goes on.
TEST(MixerSound, TheStepClockEndsVoicesByTheSteps) {
    MixerSound sound = make_mixer(8, nullptr, true, true);
    sound.play("snd_kort", 1, false, 1, 1);  // 0.05 s: 3 steps
    sound.play("snd_lang", 1, false, 1, 1);  // 30 s: 1800 steps
    sound.play("snd_muziek", 1, true, 1, 1);
    sound.play("snd_button", 1, false, 1, 1);
    sound.pause("snd_button");
    auto run = [&](int steps) {
        for (int i = 0; i < steps; ++i) sound.advance_step();
    };
    run(2);
    EXPECT_TRUE(sound.is_playing("snd_kort"));
    run(1);
    EXPECT_FALSE(sound.is_playing("snd_kort"));
    run(1796);
    EXPECT_TRUE(sound.is_playing("snd_lang")) << "1799 steps: not yet its length, the device's time aside";
    run(1);
    EXPECT_FALSE(sound.is_playing("snd_lang"));
    EXPECT_TRUE(sound.is_playing("snd_muziek"));
    EXPECT_TRUE(sound.is_paused("snd_button")) << "a paused voice does not run down";
    sound.resume("snd_button");
    run(1799);
    EXPECT_TRUE(sound.is_playing("snd_button"));
    run(1);
    EXPECT_FALSE(sound.is_playing("snd_button"));
    EXPECT_EQ(sound.live_voices(), 1);
}

TEST(MixerSound, TracksVoicesThroughPauseResumeAndStop) {
    MixerSound sound = make_mixer(8);
    sound.play("snd_lang", 1, false, 1, 1);
    // A second voice of the same sound. Pause, resume and stop go by name and so act on both
    // voices.
    sound.play("snd_lang", 1, false, 0.5, 1.2);
    sound.play("snd_muziek", 0, true, 1.1, 1);
    EXPECT_FALSE(sound.is_playing("snd_button"));
    EXPECT_FALSE(sound.is_paused("snd_button")) << "no voices: not paused either";

    sound.pause("snd_lang");
    EXPECT_TRUE(sound.is_playing("snd_lang")) << "a paused voice still exists";
    EXPECT_TRUE(sound.is_paused("snd_lang"));
    EXPECT_FALSE(sound.is_paused("snd_muziek"));
    // Two voices are paused but the name is listed once.
    EXPECT_EQ(sound.paused_sounds(), std::vector<std::string>{"snd_lang"});

    sound.resume("snd_lang");
    EXPECT_FALSE(sound.is_paused("snd_lang"));
    sound.stop("snd_lang");
    EXPECT_FALSE(sound.is_playing("snd_lang"));
    EXPECT_TRUE(sound.is_playing("snd_muziek"));

    sound.pause_all();
    EXPECT_TRUE(sound.is_paused("snd_muziek"));
    EXPECT_EQ(sound.paused_sounds(), std::vector<std::string>{"snd_muziek"});
    // The voice of snd_muziek is paused at this point, so this also shows that stop_all ends
    // paused voices.
    sound.stop_all();
    EXPECT_FALSE(sound.is_playing("snd_muziek"));
    EXPECT_EQ(sound.live_voices(), 0);
}

TEST(MixerSound, ASuspensionHoldsEveryVoiceAndKeepsTheGamesOwnPauses) {
    MixerSound sound = make_mixer(8);
    sound.play("snd_kort", 1, false, 1, 1);  // 50 ms: over at once unless held
    sound.play("snd_muziek", 0, true, 1, 1);
    sound.play("snd_lang", 0, false, 1, 1);
    sound.pause("snd_lang");  // the game's pause
    sound.suspend();
    EXPECT_EQ(Mix_Paused(-1), 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(sound.is_playing("snd_kort")) << "held where it was";
    EXPECT_FALSE(sound.is_paused("snd_kort")) << "the game never paused it";
    EXPECT_FALSE(sound.is_paused("snd_muziek"));
    EXPECT_TRUE(sound.is_paused("snd_lang"));
    sound.wake();
    EXPECT_EQ(Mix_Paused(-1), 1) << "the game's pause stays";
    EXPECT_TRUE(sound.is_paused("snd_lang"));
    for (int i = 0; i < 100 && sound.is_playing("snd_kort"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(sound.is_playing("snd_kort")) << "it went on and ended";
    EXPECT_TRUE(sound.is_playing("snd_muziek"));
}

// With room for two voices at priorities 1 and 2, a new voice at 1 only equals the lowest, so
// play() returns 0 and the others go on. A new voice at 3 beats it and takes the place of
// snd_lang, and the count stays at 2.
TEST(MixerSound, AFullMixerDropsTheLeastImportantVoice) {
    MixerSound sound = make_mixer(2);
    sound.play("snd_lang", 1, true, 1, 1);
    sound.play("snd_muziek", 2, true, 1, 1);
    EXPECT_EQ(sound.play("snd_button", 1, false, 1, 1), 0) << "not above the lowest: not played";
    EXPECT_FALSE(sound.is_playing("snd_button"));
    EXPECT_GT(sound.play("snd_button", 3, false, 1, 1), 0);
    EXPECT_FALSE(sound.is_playing("snd_lang")) << "the lowest priority voice made way";
    EXPECT_TRUE(sound.is_playing("snd_muziek"));
    EXPECT_TRUE(sound.is_playing("snd_button"));
    EXPECT_EQ(sound.live_voices(), 2);
}

// Asks again every 10 ms, for at most 300 * 10 ms = 3 seconds, so the test normally ends early and
// a slow machine still gets time.
TEST(MixerSound, AFinishedVoiceIsGone) {
    MixerSound sound = make_mixer(4);
    sound.play("snd_kort", 1, false, 1, 1);
    // The dummy driver plays in real time; 50 ms of sound is over well within the wait.
    for (int i = 0; i < 300 && sound.is_playing("snd_kort"); ++i) SDL_Delay(10);
    EXPECT_FALSE(sound.is_playing("snd_kort"));
}

TEST(MixerSound, UnknownSoundsThrowAndBuffersCanWaitForTheirFirstPlay) {
    std::vector<std::string> rendered;
    MixerSound sound = make_mixer(4, &rendered, false);
    EXPECT_TRUE(rendered.empty());
    sound.play("snd_button", 1, false, 1, 1);
    sound.play("snd_button", 1, false, 1, 1.5);  // a pitched copy of the same buffer
    // One entry after two plays: the buffer is kept after its first use, and the sounds that were
    // not asked for stay unrendered.
    EXPECT_EQ(rendered, std::vector<std::string>{"snd_button"});
    // An unknown name throws; it does not return 0, which is the answer for a voice that found no
    // room.
    EXPECT_THROW(sound.play("snd_nergens", 1, false, 1, 1), std::out_of_range);
}

TEST(MixerSound, HoldsOneCopyOfEachBufferAndItsPitchedCopiesWithinTheirBudget) {
    sdlplat::MixerOptions o;
    o.driver = "no-such-driver";
    o.render_at_start = false;
    o.pitched_bytes = 10000;
    MixerSound sound({"snd_kort"}, [](const std::string&) { return tone(0.05); }, o);
    const std::size_t one = tone(0.05).samples.size() * sizeof(std::int16_t);
    sound.play("snd_kort", 1, false, 1, 1);
    EXPECT_EQ(sound.bytes(), one);  // played as rendered, no device copy beside it
    for (int i = 0; i < 40; ++i) {
        sound.stop_all();
        sound.play("snd_kort", 1, false, 1, 1.5 + i * 0.01);
    }
    EXPECT_GT(sound.bytes(), one);
    EXPECT_LE(sound.bytes(), one + 10000 + one);  // the budget, and the copy just made
    EXPECT_TRUE(sound.is_playing("snd_kort"));
}

TEST(MixerSound, RendersInTheBackgroundAndAPlayTakesItsSoundFirst) {
    std::vector<std::string> rendered;
    std::mutex lock;
    sdlplat::MixerOptions o;
    o.driver = "no-such-driver";
    o.render_at_start = false;
    MixerSound sound(
        {"snd_a", "snd_b", "snd_c", "snd_d"},
        [&](const std::string& name) {
            std::lock_guard hold(lock);
            rendered.push_back(name);
            return tone(0.05);
        },
        o);
    sound.render_in_background(2);
    EXPECT_GT(sound.play("snd_d", 1, false, 1, 1), 0);
    for (const char* name : {"snd_a", "snd_b", "snd_c"}) EXPECT_GT(sound.play(name, 1, false, 1, 1), 0);
    std::lock_guard hold(lock);
    std::sort(rendered.begin(), rendered.end());
    EXPECT_EQ(rendered, (std::vector<std::string>{"snd_a", "snd_b", "snd_c", "snd_d"}));  // each once
}

// With a room plan: entering a room has the workers render what it and its neighbours play,
// and lets go of the other buffers unless they play; a sound played that is not held is
// rendered at once, and what a room played is held for it from then on.
TEST(MixerSound, WithARoomPlanBuffersAreHeldForTheRoomAndItsNeighbours) {
    eng::RoomPlan plan;
    plan.row("rm_a") = {{}, {"snd_a"}, {"rm_b"}};
    plan.row("rm_b") = {{}, {"snd_b"}, {"rm_a", "rm_c"}};
    plan.row("rm_c") = {{}, {"snd_c"}, {}};
    std::map<std::string, int> renders;
    std::mutex lock;
    sdlplat::MixerOptions o;
    o.driver = "no-such-driver";
    o.render_at_start = false;
    o.step_clock = true;
    o.rooms = &plan;
    MixerSound sound(
        {"snd_a", "snd_b", "snd_c", "snd_d"},
        [&](const std::string& name) {
            std::lock_guard hold(lock);
            ++renders[name];
            return tone(0.05);
        },
        o);
    sound.render_in_background(2);
    const auto held = [&](const char* name) {
        for (int i = 0; i < 100 && !sound.holds(name); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return sound.holds(name);
    };
    sound.room_entered("rm_a");
    EXPECT_TRUE(held("snd_a"));
    EXPECT_TRUE(held("snd_b")) << "the neighbour's sound";
    EXPECT_FALSE(sound.holds("snd_c"));
    EXPECT_GT(sound.play("snd_a", 1, true, 1, 1), 0);
    sound.room_entered("rm_c");
    EXPECT_TRUE(held("snd_c"));
    EXPECT_FALSE(sound.holds("snd_b"));
    EXPECT_TRUE(sound.holds("snd_a")) << "let go of while it plays";
    sound.stop("snd_a");
    EXPECT_GT(sound.play("snd_b", 1, false, 1, 1), 0) << "rendered again, at once";
    EXPECT_GT(sound.play("snd_d", 1, false, 1, 1), 0);
    for (int i = 0; i < 10; ++i) sound.advance_step();
    sound.room_entered("rm_c");
    EXPECT_FALSE(sound.holds("snd_a"));
    sound.room_entered("rm_b");
    EXPECT_TRUE(held("snd_d")) << "played in a neighbour before";
    EXPECT_TRUE(held("snd_a"));
    std::lock_guard hold(lock);
    EXPECT_EQ(renders["snd_a"], 2) << "let go of in rm_c, wanted again next to rm_a";
    EXPECT_EQ(renders["snd_b"], 2);
}

// Renders that the test lets go of: a held sound's render waits on its worker until let go.
// A render of a held sound on the test's own thread is noted and not held, so that a play that
// renders on the caller fails the test rather than hanging it.
class HeldRenders {
public:
    explicit HeldRenders(std::set<std::string> held) : held_(std::move(held)) {}
    PcmBuffer operator()(const std::string& name) {
        std::unique_lock lock(lock_);
        ++renders_[name];
        if (std::this_thread::get_id() == caller_) {
            if (held_.contains(name)) on_caller_.push_back(name);
        } else {
            changed_.wait(lock, [&] { return !held_.contains(name); });
        }
        return tone(name == "snd_lied" ? 30 : 0.05);
    }
    void let_go(const std::string& name) {
        std::lock_guard lock(lock_);
        held_.erase(name);
        changed_.notify_all();
    }
    int renders(const std::string& name) {
        std::lock_guard lock(lock_);
        return renders_[name];
    }
    std::vector<std::string> on_caller() {
        std::lock_guard lock(lock_);
        return on_caller_;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::set<std::string> held_;
    std::map<std::string, int> renders_;
    std::vector<std::string> on_caller_;
    const std::thread::id caller_ = std::this_thread::get_id();
};

// A mixer as the game has it: a room plan, lengths known before rendering, the step clock, and
// workers rendering in the background. snd_lied (30 s) is long; the others are short.
struct LateStart {
    explicit LateStart(int voices = 8, std::set<std::string> held = {"snd_lied"}) : renders(std::move(held)) {
        plan.row("rm_a") = {{}, {"snd_kort"}, {}};
        sdlplat::MixerOptions o;
        o.voices = voices;
        o.driver = "no-such-driver";
        o.render_at_start = false;
        o.step_clock = true;
        o.rooms = &plan;
        o.size = [](const std::string& name) {
            return sdlplat::PcmSize{44100, tone(name == "snd_lied" ? 30 : 0.05).samples.size()};
        };
        sound = std::make_unique<MixerSound>(std::vector<std::string>{"snd_kort", "snd_knop", "snd_lied"},
                                             [this](const std::string& n) { return renders(n); }, o);
        sound->render_in_background(2);
        sound->room_entered("rm_a");
    }
    ~LateStart() { renders.let_go("snd_lied"); }  // before the mixer joins its workers
    // Lets the render go, waits for it and takes one step, in which the voice starts.
    void made(const std::string& name) {
        renders.let_go(name);
        for (int i = 0; i < 500 && !sound->holds(name); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(sound->holds(name));
        sound->advance_step();
    }
    void run(int steps) {
        for (int i = 0; i < steps; ++i) sound->advance_step();
    }

    eng::RoomPlan plan;
    HeldRenders renders;
    std::unique_ptr<MixerSound> sound;
};

// A long sound played before it is made starts once a worker has made it; until then the game
// sees it exactly as if it had started: playing, pausable, stoppable, taking its place among
// the voices, and with the step clock its length runs from the play.
TEST(MixerSound, ALongSoundPlayedBeforeItIsMadeStartsWhenMadeAndActsAsIfStartedAtOnce) {
    {
        SCOPED_TRACE("played, then made: heard from then on, over after its length from the play");
        LateStart t;
        EXPECT_GT(t.sound->play("snd_lied", 1, false, 1, 1), 0);
        EXPECT_TRUE(t.sound->is_playing("snd_lied"));
        EXPECT_FALSE(t.sound->is_paused("snd_lied"));
        EXPECT_EQ(t.sound->waiting_voices(), 1);
        EXPECT_EQ(Mix_Playing(-1), 0) << "not heard before it is made";
        t.run(10);
        t.made("snd_lied");  // step 11
        EXPECT_EQ(t.sound->waiting_voices(), 0);
        EXPECT_EQ(Mix_Playing(-1), 1);
        t.run(1788);
        EXPECT_TRUE(t.sound->is_playing("snd_lied")) << "1799 steps from the play";
        t.run(1);
        EXPECT_FALSE(t.sound->is_playing("snd_lied"));
        EXPECT_EQ(t.renders.on_caller(), std::vector<std::string>{});
    }
    {
        SCOPED_TRACE("stopped before it is made: never heard");
        LateStart t;
        t.sound->play("snd_lied", 1, true, 1, 1);
        t.sound->stop("snd_lied");
        EXPECT_FALSE(t.sound->is_playing("snd_lied"));
        t.made("snd_lied");
        EXPECT_EQ(t.sound->live_voices(), 0);
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
    {
        SCOPED_TRACE("paused before it is made: starts paused, waits, and goes on when resumed");
        LateStart t;
        t.sound->play("snd_lied", 1, false, 1, 1);
        t.sound->pause("snd_lied");
        EXPECT_TRUE(t.sound->is_paused("snd_lied"));
        EXPECT_EQ(t.sound->paused_sounds(), std::vector<std::string>{"snd_lied"});
        t.made("snd_lied");
        EXPECT_TRUE(t.sound->is_paused("snd_lied"));
        EXPECT_EQ(Mix_Paused(-1), 1);
        t.run(5000);
        EXPECT_TRUE(t.sound->is_playing("snd_lied")) << "a paused voice does not run down";
        t.sound->resume("snd_lied");
        EXPECT_EQ(Mix_Paused(-1), 0);
        t.run(1799);
        EXPECT_TRUE(t.sound->is_playing("snd_lied"));
        t.run(1);
        EXPECT_FALSE(t.sound->is_playing("snd_lied"));
    }
    {
        SCOPED_TRACE("played twice before it is made: rendered once, both voices start");
        LateStart t;
        t.sound->play("snd_lied", 1, true, 1, 1);
        t.sound->play("snd_lied", 1, true, 1, 1);
        t.made("snd_lied");
        EXPECT_EQ(t.renders.renders("snd_lied"), 1);
        EXPECT_EQ(Mix_Playing(-1), 2);
    }
    {
        SCOPED_TRACE("a full mixer: the waiting voice holds its place and makes way like any other");
        LateStart t(1);
        t.sound->play("snd_lied", 1, true, 1, 1);
        EXPECT_EQ(t.sound->play("snd_kort", 1, false, 1, 1), 0) << "not above the waiting voice";
        EXPECT_GT(t.sound->play("snd_kort", 2, false, 1, 1), 0);
        EXPECT_FALSE(t.sound->is_playing("snd_lied"));
        t.made("snd_lied");
        EXPECT_FALSE(t.sound->is_playing("snd_lied")) << "a voice that made way does not come back";
        EXPECT_EQ(t.sound->live_voices(), 1);
    }
    {
        SCOPED_TRACE("made while the app is away: it starts held and goes on at the wake");
        LateStart t;
        t.sound->play("snd_lied", 1, true, 1, 1);
        t.sound->suspend();
        t.made("snd_lied");
        EXPECT_EQ(Mix_Paused(-1), 1);
        EXPECT_FALSE(t.sound->is_paused("snd_lied")) << "the game never paused it";
        t.sound->wake();
        EXPECT_EQ(Mix_Paused(-1), 0);
        EXPECT_EQ(Mix_Playing(-1), 1);
    }
}

// With lengths known ahead, the short sounds are rendered from the start and held for the run,
// whatever the rooms play; a long one only where a room near wants it, and a short one played
// before its turn is still rendered at once by the caller.
TEST(MixerSound, ShortSoundsAreHeldForTheRunAndLongOnesWhereTheRoomsWantThem) {
    LateStart t(8, {});
    for (const char* name : {"snd_kort", "snd_knop"}) {
        for (int i = 0; i < 500 && !t.sound->holds(name); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(t.sound->holds(name)) << name;
    }
    EXPECT_FALSE(t.sound->holds("snd_lied"));
    t.plan.row("rm_b") = {{}, {"snd_lied"}, {}};
    t.sound->room_entered("rm_b");
    for (int i = 0; i < 500 && !t.sound->holds("snd_lied"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(t.sound->holds("snd_lied"));
    t.sound->room_entered("rm_a");
    EXPECT_FALSE(t.sound->holds("snd_lied"));
    EXPECT_TRUE(t.sound->holds("snd_knop")) << "short: kept though no room near plays it";
    EXPECT_EQ(t.renders.renders("snd_knop"), 1);
}

// What the save's choices have a room play is held with the room's plan, and replaced when
// said again.
TEST(MixerSound, ASoundARoomWillPlayByTheSavesChoiceIsHeldWithItsPlan) {
    LateStart t(8, {});
    t.sound->will_play("rm_a", {"snd_lied"});
    for (int i = 0; i < 500 && !t.sound->holds("snd_lied"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(t.sound->holds("snd_lied")) << "the room showing: wanted at once";
    t.sound->will_play("rm_a", {});
    t.sound->room_entered("rm_a");
    EXPECT_FALSE(t.sound->holds("snd_lied"));
    EXPECT_THROW(t.sound->will_play("rm_a", {"snd_nergens"}), std::out_of_range);
}

TEST(Resample, PitchAndRateChangeTheLength) {
    PcmBuffer p;
    p.rate = 22050;
    p.samples = {0, 100, 200, 300, 400, 500, 600, 700, 800};
    struct Case {
        double pitch;
        int rate, channels;
        std::vector<std::int16_t> expected;
    };
    // The source is read in steps of pitch * 22050 / rate. A step of 0.5 gives (9 - 1) / 0.5 + 1 =
    // 17 samples, with the halfway ones interpolated, so 50 lies between 0 and 100. A step of 4
    // reads samples 0, 4 and 8, and two channels write each of them twice in a row.
    const std::vector<Case> cases = {
        {1, 22050, 1, {0, 100, 200, 300, 400, 500, 600, 700, 800}},
        {2, 22050, 1, {0, 200, 400, 600, 800}},
        {1, 44100, 1, {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800}},
        {4, 22050, 2, {0, 0, 400, 400, 800, 800}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdlplat::resample(p, c.pitch, c.rate, c.channels), c.expected) << c.pitch;
}

}  // namespace

namespace {

TEST(BookSound, EverySoundOfTheBookIsReadyToPlay) {
    const synth::SoundBook book = synth::SoundBook::parse(R"({"sounds": {
        "snd_piep": {"tempo": 120, "tracks": [{"wave": "square", "notes": "C5/8 E5/8"}]},
        "snd_plof": {"tempo": 120, "tracks": [{"wave": "sine", "drop": [12, 0.01], "notes": "C3/4"}]}}})");
    sdlplat::MixerOptions o;
    o.driver = "no-such-driver";
    // The names come from the book, so a name it lacks throws just as in a mixer built by hand.
    auto sound = sdlplat::make_book_sound(book, o);
    EXPECT_GT(sound->startup_seconds(), 0);
    EXPECT_GT(sound->play("snd_piep", 1, false, 1, 1), 0);
    EXPECT_GT(sound->play("snd_plof", 1, true, 1, 0.8), 0);
    EXPECT_TRUE(sound->is_playing("snd_plof"));
    EXPECT_THROW(sound->play("snd_nergens", 1, false, 1, 1), std::out_of_range);
}

}  // namespace
