// Recording fakes of every platform service.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/room_plan.hpp"
#include "engine/services.hpp"

namespace headless {

// Hands back the folder it was given without creating it; the harness makes the folder first.
class FakeSaveArea : public eng::SaveArea {
public:
    explicit FakeSaveArea(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path folder() const override { return folder_; }

private:
    std::filesystem::path folder_;
};

class FakeClock : public eng::Clock {
public:
    // Fixed, so that date-dependent play repeats exactly. A test moves the day by assigning it,
    // and the next today() returns the new value.
    eng::LocalDate date{2026, 12, 26};
    eng::LocalDate today() const override { return date; }
};

class FakeDisplay : public eng::Display {
public:
    // The harness fills this in before it builds the world; a later change shows at the next
    // info().
    eng::DisplayInfo display;
    eng::DisplayInfo info() const override { return display; }
};

// One line per call, e.g. "vibrate 2500 50", "unlock ach_logo_burp", "increment ach_starts_1 1",
// "submit lb_highscore 40 Zirodederoriridu".
class CallLog {
public:
    // Oldest call first. It grows until clear(), so a test can clear it to look only at what
    // follows.
    std::vector<std::string> calls;
    void clear() { calls.clear(); }
    int count(const std::string& line) const;
    bool has(const std::string& line) const { return count(line) > 0; }
};

class RecordingVibration : public eng::Vibration, public CallLog {
public:
    void vibrate(int milliseconds, int strength) override;
};

class RecordingGames : public eng::GamesService, public CallLog {
public:
    void sign_in_check() override { calls.push_back("sign_in_check"); }
    void unlock(const std::string& id) override { calls.push_back("unlock " + id); }
    void increment(const std::string& id, int by) override;
    void submit_score(const std::string& board, double score, const std::string& tag) override;
    void show_achievements() override { calls.push_back("show_achievements"); }
    void show_leaderboard(const std::string& board) override { calls.push_back("show_leaderboard " + board); }
};

class RecordingLinks : public eng::Links, public CallLog {
public:
    // Records every link as given, including those the desktop service would refuse as not being
    // web addresses.
    void open(const std::string& url) override { calls.push_back("open " + url); }
};

class RecordingMessages : public eng::Messages, public CallLog {
public:
    // The text stands alone, with no verb before it, so a test looks for the message itself.
    void show(const std::string& text) override { calls.push_back(text); }
};

class RecordingReview : public eng::Review, public CallLog {
public:
    void ask() override { calls.push_back("ask"); }
};

class RecordingLog : public eng::Log, public CallLog {
public:
    bool echo = false;  // also print to stderr
    void debug(const std::string& line) override;
};

// What the game said each room will draw and play by the save's choices: the latest per room,
// art as the plan's piece names.
class RecordingNeeds : public eng::RoomNeeds {
public:
    // Clearing first makes the new list replace the old one. Repeated pieces collapse into one and
    // their order is lost. An empty list still leaves an entry for the room, unlike a room never
    // mentioned. The sprite pointers are dereferenced, so none may be null.
    void will_draw(const std::string& room, const std::vector<std::pair<const eng::Sprite*, int>>& frames) override {
        std::set<std::string>& pieces = art[room];
        pieces.clear();
        for (const auto& [s, f] : frames) pieces.insert(eng::art_piece_name(*s, f));
    }
    void will_play(const std::string& room, const std::vector<std::string>& list) override {
        // Replaces the room's whole set, with repeats collapsed, as will_draw does for art.
        sounds[room] = std::set<std::string>(list.begin(), list.end());
    }
    // Reading with [] adds an empty entry for an unknown room; use find() or count() to tell
    // "nothing needed" from "never told".
    std::map<std::string, std::set<std::string>> art, sounds;
};

}  // namespace headless
