// Values of the implementation that are settings rather than code: the save scrambler's seed,
// the games-service identifiers and the community link. Defaults live here, in one place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace game {

struct GameSettings {
    std::int64_t save_seed;
    std::string community_link;
    std::string leaderboard_id;                     // for lb_highscore
    std::map<std::string, std::string> achievement_ids;  // constant name -> service id

    static GameSettings defaults();
    // Defaults overridden by the members of a JSON file ({"save_seed": ..., "community_link": ...,
    // "leaderboard_id": ..., "achievement_ids": {...}}); throws std::runtime_error on a bad file.
    static GameSettings from_file(const std::filesystem::path& file);

    // The service id of an achievement constant; an unknown constant is a programming error.
    const std::string& achievement_id(const std::string& name) const;
};

}  // namespace game
