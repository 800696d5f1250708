// The games service on the desktop: unlocks, increments and best scores are kept in a JSON file
// in the save area; asking for the achievements or leaderboard screen opens it for the app to
// draw over the game until the player closes it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/services.hpp"
#include "engine/work.hpp"

namespace desktop {

// Changes within one piece of the world's work reach the file in one write at its finish.
class LocalGames : public eng::GamesService, public eng::WorkListener {
public:
    // `achievements` lists every achievement id in the order the overlay shows them.
    LocalGames(std::filesystem::path folder, eng::Log& log, std::vector<std::string> achievements);

    void sign_in_check() override;
    void unlock(const std::string& id) override;
    void increment(const std::string& id, int by) override;
    void submit_score(const std::string& board, double score, const std::string& tag) override;
    void show_achievements() override;
    void show_leaderboard(const std::string& board) override;

    struct Achievement {
        bool unlocked = false;
        long long progress = 0;
    };
    const std::map<std::string, Achievement>& achievements() const { return achievements_; }
    double best(const std::string& board) const;

    // Which of the service's screens shows, if any; the app draws it over the game and closes it.
    enum class Screen { none, achievements, leaderboard };
    Screen screen() const { return screen_; }
    bool overlay_open() const { return screen_ != Screen::none; }
    void close_overlay() { screen_ = Screen::none; }
    const std::vector<std::string>& order() const { return order_; }
    const std::string& board() const { return board_; }

    std::filesystem::path file() const { return folder_ / "games.json"; }

    void work_started() override;
    void work_finished() override;

private:
    void load();
    void keep_unreadable_file();
    void changed();
    void store();
    std::filesystem::path folder_;
    eng::Log& log_;
    std::vector<std::string> order_;
    std::map<std::string, Achievement> achievements_;
    std::map<std::string, double> scores_;
    Screen screen_ = Screen::none;
    std::string board_;
    bool holding_ = false;
    bool changed_ = false;  // memory holds what the file does not yet
};

}  // namespace desktop
