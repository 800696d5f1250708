// The games service's achievement and leaderboard constants (their service identifiers are
// settings, see GameSettings).
#pragma once

#include <array>

namespace game {

// Game::submit_highscore does not read this name: it sends every score to settings.leaderboard_id,
// so changing the text here does not move scores to another board.
constexpr const char* lb_highscore = "lb_highscore";
// The tag sent with every score.
constexpr const char* kScoreTag = "Zirodederoriridu";

// These names are keys, not the service's identifiers: Game::unlock and Game::increment pass them
// through settings.achievement_id first, so a renamed text must be renamed in the settings too.
// Compare them by content and not by pointer, since equal literals in different source files need
// not share an address.
constexpr const char* ach_starts_1 = "ach_starts_1";
constexpr const char* ach_starts_2 = "ach_starts_2";
constexpr const char* ach_starts_3 = "ach_starts_3";
constexpr const char* ach_starts_4 = "ach_starts_4";
constexpr const char* ach_rewards_1 = "ach_rewards_1";
constexpr const char* ach_rewards_2 = "ach_rewards_2";
constexpr const char* ach_rewards_3 = "ach_rewards_3";
constexpr const char* ach_logo_burp = "ach_logo_burp";
constexpr const char* ach_secret_burp = "ach_secret_burp";
constexpr const char* ach_new_highscore = "ach_new_highscore";
constexpr const char* ach_distance_10 = "ach_distance_10";
constexpr const char* ach_distance_100 = "ach_distance_100";
constexpr const char* ach_distance_1000 = "ach_distance_1000";
constexpr const char* ach_disco = "ach_disco";
constexpr const char* ach_caught_1 = "ach_caught_1";
constexpr const char* ach_caught_2 = "ach_caught_2";
constexpr const char* ach_caught_3 = "ach_caught_3";
constexpr const char* ach_balloon_first = "ach_balloon_first";
constexpr const char* ach_balloons_1 = "ach_balloons_1";
constexpr const char* ach_balloons_2 = "ach_balloons_2";
constexpr const char* ach_burp_first = "ach_burp_first";
constexpr const char* ach_burps_1 = "ach_burps_1";
// The list below takes the 23 constants above plus 28 names spelled in place, two each for seven
// snacks and seven nets: 23 + 28 = 51. A new constant must be added there as well and the array's
// size raised with it. One entry too many does not compile, but one too few compiles and leaves a
// nullptr at the end for whoever walks the list.
constexpr const char* ach_burps_2 = "ach_burps_2";

// All 51 achievements; the per-snack and per-net ones are spelled where the round is booked
// (a test holds the two together).
constexpr std::array<const char*, 51> kAchievements = {
    ach_starts_1, ach_starts_2, ach_starts_3, ach_starts_4, ach_rewards_1, ach_rewards_2,
    ach_rewards_3, ach_logo_burp, ach_secret_burp, ach_new_highscore, ach_distance_10,
    ach_distance_100, ach_distance_1000, ach_disco,
    "ach_kaasbroodjes_1", "ach_kaasbroodjes_2", "ach_fantasiebroodjes_1", "ach_fantasiebroodjes_2",
    "ach_kaneelbroodjes_1", "ach_kaneelbroodjes_2", "ach_kaasstengels_1", "ach_kaasstengels_2",
    "ach_worstenbroodjes_1", "ach_worstenbroodjes_2", "ach_croissants_1", "ach_croissants_2",
    "ach_saucijzenbroodjes_1", "ach_saucijzenbroodjes_2",
    ach_caught_1, ach_caught_2, ach_caught_3, ach_balloon_first, ach_balloons_1, ach_balloons_2,
    ach_burp_first, ach_burps_1, ach_burps_2,
    "ach_net_vangnet_1", "ach_net_vangnet_2", "ach_net_plastictas_1", "ach_net_plastictas_2",
    "ach_net_debaby_1", "ach_net_debaby_2", "ach_net_oven_1", "ach_net_oven_2", "ach_net_kartonnendoos_1",
    "ach_net_kartonnendoos_2", "ach_net_fortnighttas_1", "ach_net_fortnighttas_2", "ach_net_winkelmand_1",
    "ach_net_winkelmand_2"};

}  // namespace game
