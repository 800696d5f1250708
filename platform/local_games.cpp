#include "platform/local_games.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/files.hpp"
#include "engine/types.hpp"

namespace desktop {

LocalGames::LocalGames(std::filesystem::path folder, eng::Log& log, std::vector<std::string> achievements)
    : folder_(std::move(folder)), log_(log), order_(std::move(achievements)) {
    load();
}

void LocalGames::load() {
    std::error_code ec;
    if (!std::filesystem::exists(file(), ec)) return;  // no record yet
    std::string text;
    try {
        text = eng::read_file(file());
    } catch (const eng::FileError& e) {
        log_.debug(std::string("games: ") + e.what() + "; starting afresh");
        return;
    }
    try {
        const auto j = nlohmann::json::parse(text);
        for (const auto& [id, a] : j.at("achievements").items())
            achievements_[id] = Achievement{a.at("unlocked").get<bool>(), a.at("progress").get<long long>()};
        for (const auto& [board, best] : j.at("scores").items()) scores_[board] = best.get<double>();
    } catch (const std::exception& e) {
        // Keep the unreadable file for a person to look at; start afresh.
        log_.debug("games: unreadable " + file().string() + " (" + e.what() + ")");
        keep_unreadable_file();
        achievements_.clear();
        scores_.clear();
    }
}

void LocalGames::keep_unreadable_file() {
    try {
        const eng::CopyAside kept = eng::copy_aside(file(), ".bad");
        log_.debug("games: kept it as " + kept.copy.filename().string());
        for (const auto& old : kept.dropped) log_.debug("games: removed the older copy " + old.filename().string());
    } catch (const eng::FileError& e) {
        log_.debug(std::string("games: could not keep a copy: ") + e.what());
    }
}

void LocalGames::work_started() { holding_ = true; }

void LocalGames::work_finished() {
    holding_ = false;
    if (changed_) store();
}

void LocalGames::changed() {
    changed_ = true;
    if (!holding_) store();
}

void LocalGames::store() {
    nlohmann::json j;
    j["achievements"] = nlohmann::json::object();
    for (const auto& [id, a] : achievements_) j["achievements"][id] = {{"unlocked", a.unlocked}, {"progress", a.progress}};
    j["scores"] = nlohmann::json::object();
    for (const auto& [board, best] : scores_) j["scores"][board] = best;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    try {
        eng::replace_file(file(), j.dump(1));
        changed_ = false;
    } catch (const eng::FileError& e) {
        // What is in memory is written whole by the next change.
        log_.debug(std::string("games: ") + e.what() + "; games.json keeps its earlier content");
    }
}

void LocalGames::sign_in_check() { log_.debug("games: signed in locally"); }

void LocalGames::unlock(const std::string& id) {
    Achievement& a = achievements_[id];
    if (a.unlocked) return;
    a.unlocked = true;
    changed();
}

void LocalGames::increment(const std::string& id, int by) {
    if (by <= 0) return;  // zero increments are sent freely and change nothing
    achievements_[id].progress += by;
    changed();
}

void LocalGames::submit_score(const std::string& board, double score, const std::string& tag) {
    (void)tag;
    if (!std::isfinite(score)) return;
    auto it = scores_.find(board);
    if (it != scores_.end() && it->second >= score) return;
    scores_[board] = score;
    changed();
}

void LocalGames::show_achievements() { overlay_ = Overlay::achievements; }

void LocalGames::show_leaderboard(const std::string& board) {
    overlay_ = Overlay::leaderboard;
    board_ = board;
}

double LocalGames::best(const std::string& board) const {
    auto it = scores_.find(board);
    return it == scores_.end() ? 0 : it->second;
}

void LocalGames::draw_overlay(eng::Canvas& c, int w, int h) const {
    if (overlay_ == Overlay::none) return;
    c.rect(0, 0, w, h, eng::c_black, 0.8);
    c.rect(40, 120, w - 40, h - 120, eng::make_colour(255, 241, 208), 1);
    c.set_font("fnt_fortnight3");
    c.set_alpha(1);
    c.set_colour(eng::make_colour(59, 35, 20));
    c.set_halign(eng::HAlign::center);
    const bool list = overlay_ == Overlay::achievements;
    c.text(w / 2.0, 150, list ? "Prestaties" : "Highscores", 1, 1);
    c.set_halign(eng::HAlign::left);
    if (list) {
        double y = 240;
        const double line = (h - 400) / double(order_.size() + 1);
        const double scale = std::min(0.5, line / 70);
        for (const std::string& id : order_) {
            auto it = achievements_.find(id);
            const Achievement a = it == achievements_.end() ? Achievement{} : it->second;
            std::string row = (a.unlocked ? "[x] " : "[ ] ") + id;
            if (a.progress > 0) row += "   " + std::to_string(a.progress);
            c.text(80, y, row, scale, scale);
            y += line;
        }
    } else {
        c.text(80, 260, "Jouw beste score: " + eng::number_to_text(best(board_)), 0.8, 0.8);
    }
    c.set_halign(eng::HAlign::center);
    c.text(w / 2.0, h - 200, "Tik om te sluiten", 0.6, 0.6);
    c.set_halign(eng::HAlign::left);
}

}  // namespace desktop
