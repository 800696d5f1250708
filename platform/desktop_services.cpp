/*
 * Implements the desktop services that the engine calls through its interfaces. Constructors
 * acquire what a service needs, such as a log file, a save folder or a haptic device, and the
 * per-call methods then work from that state. A missing save or data folder throws, since the game
 * cannot run without one, while a missing log file, rumble device or link opener only leaves a log
 * line or a notice. Notices keep a queue and an age that show(), advance() and current_alpha()
 * share.
 */
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <chrono>
#include <ctime>
#include <iostream>
#include <random>
#include <vector>

#include "platform/desktop.hpp"

namespace desktop {

namespace fs = std::filesystem;

Log::Log(std::string prefix, const fs::path& file) : prefix_(std::move(prefix)) {
    if (!file.empty()) {
        // Append mode keeps the lines of earlier runs. A file that cannot be opened is reported on
        // stderr and the log carries on without it.
        file_.open(file, std::ios::app);
        if (!file_) std::cerr << "[" << prefix_ << "] cannot write the log file " << file.string() << "\n";
    }
}

void Log::debug(const std::string& line) {
    std::cerr << "[" << prefix_ << "] " << line << "\n";
    // Flushing each line keeps the last ones readable after a crash. Once a write fails, the
    // stream tests false and later lines go to stderr only.
    if (file_) file_ << line << "\n" << std::flush;
}

namespace {
fs::path user_folder() {
    // SDL allocates this string, so it is copied into a path before SDL_free releases it.
    char* p = SDL_GetPrefPath("kwamboletbroodje", "kwamboletbroodje");
    if (!p) throw std::runtime_error(std::string("no folder for the save file: ") + SDL_GetError());
    fs::path folder(p);
    SDL_free(p);
    return folder;
}
}  // namespace

SaveArea::SaveArea(fs::path folder) : folder_(folder.empty() ? user_folder() : std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The folder itself decides, not the return value of create_directories, which is also false
    // when the folder already existed.
    if (!fs::is_directory(folder_))
        throw std::runtime_error("cannot make the save folder " + folder_.string() + ": " + ec.message());
}

namespace {
fs::path program_folder() {
    char* p = SDL_GetBasePath();
    if (!p) return {};
    fs::path folder(p);
    SDL_free(p);
    return folder;
}
}  // namespace

fs::path find_data_folder(const fs::path& given, const fs::path& beside_program, const fs::path& fallback,
                          const std::string& marker) {
    std::error_code ec;
    // A folder given explicitly is final: if it lacks the marker this throws, so a mistyped option
    // is not hidden by data found elsewhere.
    if (!given.empty()) {
        if (fs::is_regular_file(given / marker, ec)) return given;
        throw std::runtime_error("no game data in " + given.string() + " (given with --assets): it has no " +
                                 marker);
    }
    std::vector<fs::path> looked;
    // With no program folder this candidate is skipped. Normalising resolves any ".." as text,
    // which keeps the path readable in the error below.
    if (const fs::path base = program_folder(); !base.empty())
        looked.push_back((base / beside_program).lexically_normal());
    if (!fallback.empty()) looked.push_back(fallback);
    // Order is priority: the folder beside the program wins over the fallback when both hold the
    // marker.
    for (const fs::path& folder : looked)
        if (fs::is_regular_file(folder / marker, ec)) return folder;
    std::string where;
    for (const fs::path& folder : looked) where += (where.empty() ? "" : " and ") + folder.string();
    throw std::runtime_error("no game data found: looked in " + (where.empty() ? "no folder" : where) +
                             " (give the data folder with --assets DIR)");
}

eng::LocalDate Clock::today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so tm_year 126 with tm_mon 11 becomes year
    // 2026, month 12.
    return eng::LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Vibration::Vibration(eng::Log& log) : log_(log) {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!subsystem_) return;
    // Stops at the first device whose rumble initialises; every other device opened on the way is
    // closed again.
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
            haptic_ = h;
        else if (h)
            SDL_HapticClose(h);
    }
}

Vibration::~Vibration() {
    // The device must be closed before its subsystem is shut down, and the subsystem is only
    // released if this object started it.
    if (haptic_) SDL_HapticClose(haptic_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Vibration::vibrate(int milliseconds, int strength) {
    if (haptic_ && milliseconds > 0) {
        // Maps the percentage to SDL's 0 to 1 range: 50 gives 0.5, and 150 is held at 1.
        const float s = std::clamp(strength / 100.0f, 0.0f, 1.0f);
        if (SDL_HapticRumblePlay(haptic_, s, Uint32(milliseconds)) == 0) return;
    }
    // Reached without a device, for a duration of zero or less, and when SDL fails to play the
    // rumble.
    log_.debug("vibrate " + std::to_string(milliseconds) + " ms at strength " + std::to_string(strength));
}

Links::Links(eng::Log& log, eng::Messages& messages, Opener opener)
    : log_(log), messages_(messages), opener_(std::move(opener)) {
    if (!opener_) opener_ = system_opener;
}

bool Links::is_web_link(const std::string& url) {
    auto starts = [&](const std::string& scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    if (!starts("http://") && !starts("https://")) return false;
    // Spaces and control characters have no business in a link handed to the system.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Unsigned, so that bytes of UTF-8 text above 0x7F are not taken for negative values and
        // refused as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

namespace {
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
// SDL hands links to xdg-open on these desktops.
bool on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    // With "/usr/bin:/bin" the first piece ends at 8 and the second starts at 9 and ends at 13;
    // start then becomes 14, past the size, and the loop ends. Empty pieces, including an unset
    // PATH, are skipped.
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const fs::path dir = dirs.substr(start, end - start);
        if (!dir.empty() && access((dir / program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}
#endif
}  // namespace

bool Links::system_opener(const std::string& url) {
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
    if (!on_path("xdg-open")) {
        // Sets SDL's error because open() logs SDL_GetError() for whatever opener failed.
        SDL_SetError("no program to open links with (xdg-open, of the Debian package xdg-utils)");
        return false;
    }
#endif
    return SDL_OpenURL(url.c_str()) == 0;
}

void Links::open(const std::string& url) {
    if (!is_web_link(url)) {
        log_.debug("refused to open a link that is not a web address: " + url);
        return;
    }
    if (opener_(url)) return;
    log_.debug("could not open " + url + ": " + SDL_GetError());
    messages_.show("Deze link kan hier niet geopend worden. Je vindt hem op:\n" + url);
}

std::uint64_t TimeSeeds::next_seed() {
    std::random_device rd;
    const auto now = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    // Two draws fill the high and low halves of the seed. The clock is mixed in so that seeds
    // still vary where random_device is predictable; the multiplier is odd, so distinct clock
    // values stay distinct.
    return (std::uint64_t(rd()) << 32 ^ rd()) ^ now * 0x9E3779B97F4A7C15ull;
}

void Notices::show(const std::string& text) {
    // The notice on screen counts towards the limit, so a full queue lasts at most 16 times 180
    // steps. A message arriving then is dropped.
    if (queue_.size() >= kMaxWaiting)
        return;  // a burst of messages should not keep the screen busy for minutes
    queue_.push_back(text);
}

void Notices::advance() {
    if (queue_.empty()) return;
    // Resetting the age with the pop lets the next notice start its own fade-in, and leaves 0 for
    // a message that arrives on an empty queue.
    if (++age_ >= kSteps) {
        queue_.pop_front();
        age_ = 0;
    }
}

double Notices::current_alpha() const {
    if (queue_.empty()) return 0;
    // At age 0 the alpha is 1/15, it reaches 1 at age 14, holds until age 165 and is back at 1/15
    // at age 179, the last step shown.
    const double in = double(age_ + 1) / kFadeSteps, out = double(kSteps - age_) / kFadeSteps;
    return std::clamp(std::min(in, out), 0.0, 1.0);
}

}  // namespace desktop
