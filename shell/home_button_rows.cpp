// The rows of the home buttons: their names, images, conditions and actions.
#include <array>

#include "shell/home_buttons.hpp"

namespace game {

// name, plain image, pressed image, inert while the secret burp is up, plain while falling, action
// clang-format off
std::span<const MenuButtonRow> menu_button_rows() {
    static constexpr std::array<MenuButtonRow, 7> rows = {{
        {"obj_knop_start", {"spr_knop_start"}, {"spr_knop_start_muis"}, false, true, start_round},
        {"obj_knop_shop", {"spr_knop_shop"}, {"spr_knop_shop_muis"}, false, false, open_shop},
        {"obj_knop_help", {"spr_knop_help", 0}, {"spr_knop_help", 1}, false, true, open_help},
        {"obj_knop_stats", {"spr_knop_stats", 0}, {"spr_knop_stats", 1}, false, true, open_stats},
        {"obj_knop_discord", {"spr_knop_discord", 0}, {"spr_knop_discord", 1}, false, true, open_community},
        {"obj_knop_achievements", {"spr_knop_achievements", 0}, {"spr_knop_achievements", 1}, true, true,
         show_achievements},
        {"obj_knop_leaderboard", {"spr_knop_leaderboard", 0}, {"spr_knop_leaderboard", 1}, true, true,
         show_leaderboard},
    }};
    return rows;
}
// clang-format on

// name, setting and its key, images on / on pressed / off / off pressed, buzzes when switched on
// clang-format off
std::span<const ToggleRow> toggle_rows() {
    static constexpr std::array<ToggleRow, 3> rows = {{
        {"obj_knop_muziek", &Globals::muziek, "muziek",
         {"spr_knop_muziek_aan"}, {"spr_knop_muziek_aan_muis"},
         {"spr_knop_muziek_uit"}, {"spr_knop_muziek_uit_muis"}, false},
        {"obj_knop_geluid", &Globals::geluid, "geluid",
         {"spr_knop_geluid_aan"}, {"spr_knop_geluid_aan_muis"},
         {"spr_knop_geluid_uit"}, {"spr_knop_geluid_uit_muis"}, false},
        {"obj_knop_virbate", &Globals::vibratie, "vibratie",
         {"spr_knop_vibratie", 0}, {"spr_knop_vibratie", 1},
         {"spr_knop_vibratie", 2}, {"spr_knop_vibratie", 3}, true},
    }};
    return rows;
}
// clang-format on

}  // namespace game
