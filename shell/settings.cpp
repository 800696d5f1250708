/*
 * Produces the settings in two layers: a complete set of built-in values, then whatever a JSON
 * file replaces. Loading works on a local copy, so a file that fails partway throws and yields no
 * half-changed settings. The achievement names put in by the defaults also decide which names a
 * file may override and which ones the lookup accepts.
 */
#include "shell/settings.hpp"

#include <cmath>
#include <cstdint>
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
    // Each constant starts out as its own service id, so a lookup works before any file has
    // replaced it.
    for (const char* a : kAchievements) s.achievement_ids[a] = a;
    return s;
}

namespace {

// The seed as a 64-bit whole number; anything else (a text, a fraction, a number past the range)
// is refused rather than converted.
std::int64_t seed_from(const nlohmann::json& v, const std::string& where) {
    // A double holds 2^63 exactly but not INT64_MAX, hence the strict d < kLimit below; the lower
    // bound -2^63 is itself allowed.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<std::int64_t>();
    // The parser stores non-negative whole numbers as unsigned, so ordinary positive seeds arrive
    // here and negative ones in the line above.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::uint64_t(INT64_MAX)) return v.get<std::int64_t>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // A whole number written as a float passes, so 1e3 becomes 1000, while 1.5 is refused.
        if (std::isfinite(d) && d == std::floor(d) && d >= -kLimit && d < kLimit) return std::int64_t(d);
    }
    throw std::runtime_error("settings: " + where + ": save_seed must be a whole number from " +
                             std::to_string(INT64_MIN) + " to " + std::to_string(INT64_MAX) + ", not " + v.dump());
}

}  // namespace

GameSettings GameSettings::from_file(const std::filesystem::path& file) {
    GameSettings s = defaults();
    std::ifstream in(file);
    if (!in) throw std::runtime_error("settings: cannot open " + file.string());
    try {
        const auto j = nlohmann::json::parse(in);
        if (!j.is_object())
            throw std::runtime_error("settings: " + file.string() + ": must be a JSON object ({...}), not " +
                                     (j.is_array() ? "an array" : std::string("a ") + j.type_name()));
        if (j.contains("save_seed")) s.save_seed = seed_from(j.at("save_seed"), file.string());
        if (s.save_seed == 0) throw std::runtime_error("settings: save_seed must not be 0");
        if (j.contains("community_link")) s.community_link = j.at("community_link").get<std::string>();
        if (j.contains("leaderboard_id")) s.leaderboard_id = j.at("leaderboard_id").get<std::string>();
        if (j.contains("achievement_ids"))
            for (const auto& [k, v] : j.at("achievement_ids").items()) {
                // Checked before the assignment because operator[] would silently add a misspelt
                // name.
                if (!s.achievement_ids.count(k)) throw std::runtime_error("settings: unknown achievement " + k);
                s.achievement_ids[k] = v.get<std::string>();
            }
    } catch (const nlohmann::json::exception& e) {
        // Only the JSON library's exceptions are reworded here; the runtime_errors thrown inside
        // the try pass through unchanged.
        throw std::runtime_error("settings: " + file.string() + ": " + e.what());
    }
    return s;
}

const std::string& GameSettings::achievement_id(const std::string& name) const {
    auto it = achievement_ids.find(name);
    if (it == achievement_ids.end()) throw std::logic_error("unknown achievement " + name);
    return it->second;
}

}  // namespace game
