#include "platform/local_games.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>


namespace desktop {

LocalGames::LocalGames(std::filesystem::path folder, eng::Log& log, std::vector<std::string> achievements)
    : folder_(std::move(folder)), log_(log), order_(std::move(achievements)) {
    load();
}

void LocalGames::load() {
    std::ifstream in(file());
    if (!in) return;
    try {
        const auto j = nlohmann::json::parse(in);
        for (const auto& [id, a] : j.at("achievements").items())
            achievements_[id] = Achievement{a.at("unlocked").get<bool>(), a.at("progress").get<long long>()};
        for (const auto& [board, best] : j.at("scores").items()) scores_[board] = best.get<double>();
    } catch (const std::exception& e) {
        // Keep the unreadable file for a person to look at; start afresh.
        log_.debug("games: unreadable " + file().string() + " (" + e.what() + "); kept as games.json.bad");
        std::error_code ec;
        std::filesystem::copy_file(file(), folder_ / "games.json.bad",
                                   std::filesystem::copy_options::overwrite_existing, ec);
        achievements_.clear();
        scores_.clear();
    }
}

void LocalGames::store() const {
    nlohmann::json j;
    j["achievements"] = nlohmann::json::object();
    for (const auto& [id, a] : achievements_) j["achievements"][id] = {{"unlocked", a.unlocked}, {"progress", a.progress}};
    j["scores"] = nlohmann::json::object();
    for (const auto& [board, best] : scores_) j["scores"][board] = best;
    const auto tmp = folder_ / "games.json.tmp";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << j.dump(1);
        if (!out) {
            log_.debug("games: could not write " + tmp.string());
            std::filesystem::remove(tmp, ec);
            return;
        }
    }
    std::filesystem::rename(tmp, file(), ec);
    if (ec) {
        log_.debug("games: could not replace " + file().string() + ": " + ec.message());
        std::filesystem::remove(tmp, ec);
    }
}

void LocalGames::sign_in_check() { log_.debug("games: signed in locally"); }

void LocalGames::unlock(const std::string& id) {
    Achievement& a = achievements_[id];
    if (a.unlocked) return;
    a.unlocked = true;
    store();
}

void LocalGames::increment(const std::string& id, int by) {
    if (by <= 0) return;  // zero increments are sent freely and change nothing
    achievements_[id].progress += by;
    store();
}

void LocalGames::submit_score(const std::string& board, double score, const std::string& tag) {
    (void)tag;
    if (!std::isfinite(score)) return;
    auto it = scores_.find(board);
    if (it != scores_.end() && it->second >= score) return;
    scores_[board] = score;
    store();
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
