// Platform services the game reaches through the world: thin interfaces, each with a real
// implementation (platform/) and a recording one for tests (platform/headless/).
#pragma once

#include <filesystem>
#include <string>

namespace eng {

// Where the game may keep its files (one folder, created on demand by the platform).
class SaveArea {
public:
    virtual ~SaveArea() = default;
    virtual std::filesystem::path folder() const = 0;
};

struct LocalDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDate today() const = 0;
};

// Display size in pixels and the top safe-area inset (notch, status bar).
struct DisplayInfo {
    double width = 1080;
    double height = 1920;
    double top_inset = 0;
};

class Display {
public:
    virtual ~Display() = default;
    virtual DisplayInfo info() const = 0;
};

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void vibrate(int milliseconds, int strength) = 0;
};

// The outside games service: fire and forget, nothing is read back but the sign-in answer.
class GamesService {
public:
    virtual ~GamesService() = default;
    // Asks whether the player is signed in; when the answer comes back successfully and says
    // no, the implementation starts the sign-in itself.
    virtual void sign_in_check() = 0;
    virtual void unlock(const std::string& achievement_id) = 0;
    virtual void increment(const std::string& achievement_id, int by) = 0;
    virtual void submit_score(const std::string& leaderboard_id, double score, const std::string& tag) = 0;
    virtual void show_achievements() = 0;
    virtual void show_leaderboard(const std::string& leaderboard_id) = 0;
};

class Links {
public:
    virtual ~Links() = default;
    virtual void open(const std::string& url) = 0;
};

// A message the player can read without anything waiting for it.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void show(const std::string& text) = 0;
};

class Review {
public:
    virtual ~Review() = default;
    virtual void ask() = 0;
};

class Log {
public:
    virtual ~Log() = default;
    virtual void debug(const std::string& line) = 0;
};

// The bundle a world is given. Every member must outlive the world.
struct Services {
    SaveArea* save_area = nullptr;
    Clock* clock = nullptr;
    Display* display = nullptr;
    Vibration* vibration = nullptr;
    GamesService* games = nullptr;
    Links* links = nullptr;
    Messages* messages = nullptr;
    Review* review = nullptr;
    Log* log = nullptr;
};

}  // namespace eng
