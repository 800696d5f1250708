// The games service on the desktop: unlocks, increments and best scores are kept in a JSON file
// in the save area, and the achievements and leaderboard screens are a simple overlay that a tap
// closes.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas.hpp"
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

    // The overlay: while it shows, the game gets no pointer input; a release closes it.
    bool overlay_open() const { return overlay_ != Overlay::none; }
    void close_overlay() { overlay_ = Overlay::none; }
    void draw_overlay(eng::Canvas& canvas, int view_width, int view_height) const;

    std::filesystem::path file() const { return folder_ / "games.json"; }

    void work_started() override;
    void work_finished() override;

private:
    void load();
    void keep_unreadable_file();
    void changed();
    void store();
    enum class Overlay { none, achievements, leaderboard };
    std::filesystem::path folder_;
    eng::Log& log_;
    std::vector<std::string> order_;
    std::map<std::string, Achievement> achievements_;
    std::map<std::string, double> scores_;
    Overlay overlay_ = Overlay::none;
    std::string board_;
    bool holding_ = false;
    bool changed_ = false;  // memory holds what the file does not yet
};

}  // namespace desktop
