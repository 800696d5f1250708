/*
 * The record is read from games.json once, in the constructor, and lives in memory from then on.
 * Each real change goes through changed(), which writes the whole record at once or, between
 * work_started() and work_finished(), leaves the write to the finish. File errors are logged and
 * the game goes on with what memory holds. The two show methods only note which screen is open.
 */
#include "platform/local_games.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/files.hpp"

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
        // at() throws on a missing key, so a file without either section counts as unreadable as a
        // whole.
        for (const auto& [id, a] : j.at("achievements").items())
            achievements_[id] = Achievement{a.at("unlocked").get<bool>(), a.at("progress").get<long long>()};
        for (const auto& [board, best] : j.at("scores").items()) scores_[board] = best.get<double>();
    } catch (const std::exception& e) {
        // Keep the unreadable file for a person to look at; start afresh.
        log_.debug("games: unreadable " + file().string() + " (" + e.what() + ")");
        // The copy is made now because the next store() replaces games.json. The maps are cleared
        // afterwards since parsing may have filled part of them before it failed.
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
    // Both sections are written even when empty, because load() requires them.
    j["achievements"] = nlohmann::json::object();
    for (const auto& [id, a] : achievements_) j["achievements"][id] = {{"unlocked", a.unlocked}, {"progress", a.progress}};
    j["scores"] = nlohmann::json::object();
    for (const auto& [board, best] : scores_) j["scores"][board] = best;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    try {
        eng::replace_file(file(), j.dump(1));
        // Cleared only once the write succeeded, so after a failure the next work_finished() tries
        // again even without a new change.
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
    // Progress alone does not unlock anything; that takes unlock().
    achievements_[id].progress += by;
    changed();
}

void LocalGames::submit_score(const std::string& board, double score, const std::string& tag) {
    (void)tag;
    // JSON has no NaN or infinity: the library writes them as null, which load() cannot read as a
    // number, and the whole record would be given up.
    if (!std::isfinite(score)) return;
    auto it = scores_.find(board);
    // An equal or lower score causes no write. A board's first score is kept even when negative,
    // although best() gives 0 for a board without one.
    if (it != scores_.end() && it->second >= score) return;
    scores_[board] = score;
    changed();
}

void LocalGames::show_achievements() { screen_ = Screen::achievements; }

void LocalGames::show_leaderboard(const std::string& board) {
    screen_ = Screen::leaderboard;
    board_ = board;
}

double LocalGames::best(const std::string& board) const {
    auto it = scores_.find(board);
    return it == scores_.end() ? 0 : it->second;
}

}  // namespace desktop
