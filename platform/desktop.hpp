// The platform services of the desktop build: files in the user's folder, the local date, the
// display the game was told about, rumble, links, in-game notices, and the debug log.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/random.hpp"
#include "engine/services.hpp"

typedef struct _SDL_Haptic SDL_Haptic;

namespace desktop {

// stderr with a prefix, and a file when one is given.
class Log : public eng::Log {
public:
    explicit Log(std::string prefix = "kwambolet", const std::filesystem::path& file = {});
    void debug(const std::string& line) override;

private:
    std::string prefix_;
    std::ofstream file_;
};

// The per-user folder SDL names for the game, or the folder given; made if missing.
class SaveArea : public eng::SaveArea {
public:
    explicit SaveArea(std::filesystem::path folder = {});
    std::filesystem::path folder() const override { return folder_; }

private:
    std::filesystem::path folder_;
};

// The game's data folder: `given` when one was given, else the first of `beside_program` (taken
// from the program's own folder) and `fallback` that holds `marker`. Throws one sentence naming
// where it looked.
std::filesystem::path find_data_folder(const std::filesystem::path& given, const std::filesystem::path& beside_program,
                                       const std::filesystem::path& fallback,
                                       const std::string& marker = "sprites.json");

class Clock : public eng::Clock {
public:
    eng::LocalDate today() const override;
};

// What the options said about the screen (by default 1080 x 1920, no inset).
class Display : public eng::Display {
public:
    explicit Display(eng::DisplayInfo info = {}) : info_(info) {}
    eng::DisplayInfo info() const override { return info_; }

private:
    eng::DisplayInfo info_;
};

// Rumble on the first haptic device that has it; a log line otherwise. Strength is a percentage.
class Vibration : public eng::Vibration {
public:
    explicit Vibration(eng::Log& log);
    ~Vibration() override;
    Vibration(const Vibration&) = delete;
    Vibration& operator=(const Vibration&) = delete;
    void vibrate(int milliseconds, int strength) override;

private:
    eng::Log& log_;
    SDL_Haptic* haptic_ = nullptr;
    bool subsystem_ = false;
};

// Messages as notices over the game, one after another, each for a few seconds. The window
// draws the current one; advance() is called once per step.
class Notices : public eng::Messages {
public:
    static constexpr int kSteps = 180;     // three seconds
    static constexpr int kFadeSteps = 15;  // fade in and out
    static constexpr std::size_t kMaxWaiting = 16;

    void show(const std::string& text) override;
    void advance();
    bool empty() const { return queue_.empty(); }
    const std::string& current() const { return queue_.front(); }
    double current_alpha() const;  // 0..1, for the fade
    std::size_t waiting() const { return queue_.size(); }

private:
    std::deque<std::string> queue_;
    int age_ = 0;
};

// Only web links are handed to the system; anything else is refused and logged. A link that
// cannot be opened (no program for it on this desktop) is logged and the player is told where
// it leads.
class Links : public eng::Links {
public:
    // True once the link is on its way; false with SDL's error set to the reason.
    using Opener = std::function<bool(const std::string& url)>;
    Links(eng::Log& log, eng::Messages& messages, Opener opener = {});  // empty: the system's opener
    void open(const std::string& url) override;
    static bool is_web_link(const std::string& url);
    // The system's way to open a link: SDL_OpenURL, after a look for the program it runs, since
    // SDL reports success whether or not that program exists.
    static bool system_opener(const std::string& url);

private:
    eng::Log& log_;
    eng::Messages& messages_;
    Opener opener_;
};

// Seeds from the clock and the system's entropy: every run plays differently.
class TimeSeeds : public eng::SeedSource {
public:
    std::uint64_t next_seed() override;
};

// The desktop has no store to ask for a review: a log line stands in for the prompt.
class Review : public eng::Review {
public:
    explicit Review(eng::Log& log) : log_(log) {}
    void ask() override { log_.debug("review prompt asked"); }

private:
    eng::Log& log_;
};

}  // namespace desktop
