/*
 * Builds the settings by taking a full set of defaults and laying a JSON file's members over it,
 * so a file may name just what it changes. The result is returned by value, and a failure throws
 * before the caller receives anything half filled.
 */
#include "shell/settings.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "shell/achievements.hpp"
#include "shell/save_file.hpp"

namespace game {

GameSettings GameSettings::defaults() {
    GameSettings s;
    s.save_seed = kDefaultSaveSeed;
    s.community_link = "https://kwamboletbroodje.nl/community";
    s.leaderboard_id = lb_highscore;
    // Each constant starts out as its own service id. These entries also form the list of names
    // that from_file() accepts.
    for (const char* a : kAchievements) s.achievement_ids[a] = a;
    return s;
}

GameSettings GameSettings::from_file(const std::filesystem::path& file) {
    GameSettings s = defaults();
    std::ifstream in(file);
    if (!in) throw std::runtime_error("settings: cannot open " + file.string());
    try {
        const auto j = nlohmann::json::parse(in);
        if (j.contains("save_seed")) s.save_seed = j.at("save_seed").get<std::int64_t>();
        // Tested after the override, so it covers the seed whichever way it was set.
        if (s.save_seed == 0) throw std::runtime_error("settings: save_seed must not be 0");
        if (j.contains("community_link")) s.community_link = j.at("community_link").get<std::string>();
        if (j.contains("leaderboard_id")) s.leaderboard_id = j.at("leaderboard_id").get<std::string>();
        if (j.contains("achievement_ids"))
            for (const auto& [k, v] : j.at("achievement_ids").items()) {
                // Stops a misspelt name from adding an entry that no lookup would ask for.
                if (!s.achievement_ids.count(k)) throw std::runtime_error("settings: unknown achievement " + k);
                s.achievement_ids[k] = v.get<std::string>();
            }
    } catch (const nlohmann::json::exception& e) {
        // Parse and type errors become runtime_error with the file's name; the two errors thrown
        // above are not JSON exceptions and pass through unchanged.
        throw std::runtime_error("settings: " + file.string() + ": " + e.what());
    }
    return s;
}

// The reference points into the map and lasts as long as that entry does.
const std::string& GameSettings::achievement_id(const std::string& name) const {
    auto it = achievement_ids.find(name);
    if (it == achievement_ids.end()) throw std::logic_error("unknown achievement " + name);
    return it->second;
}

}  // namespace game
