// The hub, from which the category pages and the coin room are reached, and the coin room.
#include <array>

#include "shop/obj_shop.hpp"
#include "shop/pages.hpp"

namespace game {

namespace {

struct HubRow {
    const char* title;
    double Globals::*count;  // null: the row leads nowhere yet
    const char* suffix;
    double count_dy;
    const char* picture;
    double angle;
    const char* button;
};

// clang-format off
constexpr std::array<HubRow, 6> kHubRows{{
    {"Broodjes", &Globals::hoeveelbroodjes, "/15 unlocked", 180, "spr_kwamboletbroodjee", 0, "obj_rmbroodjes"},
    {"Netten", &Globals::hoeveelvangnetten, "/13 unlocked", 180, "spr_vangnetshop", 10, "obj_rmvangnetten"},
    {"Upgrades", &Globals::hoeveelupgrades, "/4 max", 190, "spr_pijltje", 0, "obj_rmupgrades"},
    {"Muziek", &Globals::hoeveelmuziek, "/6 unlocked", 180, "spr_geluid", 0, "obj_rmmuziek"},
    {"Achtergronden", &Globals::hoeveelachtergrond, "/6 unlocked", 180, "spr_dag", 0, "obj_rmachtergrond"},
    {"Skins", nullptr, nullptr, 0, nullptr, 0, nullptr},
}};
// clang-format on

constexpr double kTitleX = 675;
constexpr double kPictureX = 245;  // the middle of the row's free left part

void draw_coin_tile(obj_shop& shop, eng::Canvas& c) {
    const auto& spr = shop.world().sprites();
    c.sprite(spr.get("spr_balk_klein_shop"), 0, kPanelX, 225);
    shop.ensure("obj_gotormmunten", 340, 280, "KoopKnop");
    c.sprite_stretched(spr.get("spr_munten"), 0, 125, 280, 175, 175);
}

void draw_hub_row(obj_shop& shop, eng::Canvas& c, const HubRow& r, double y) {
    draw_panel(shop, c, Season::none, y);
    // Dark text: white reads badly on the cream panels.
    plain_text(c, kTitleX, y + 65, r.title, 1);
    if (!r.count) {
        plain_text(c, kTitleX, y + 280, "Binnenkort", 1);
        draw_picture(shop, c, "spr_vraagteken", 0, 0, y - 75, 2);
        return;
    }
    plain_text(c, kTitleX, y + r.count_dy, eng::number_to_text(shop.g().*r.count) + r.suffix, 0.5);
    draw_picture(shop, c, r.picture, 0, kPictureX, y + 250, 1, r.angle);
    shop.ensure(r.button, 425, y + 250, "KoopKnop");
}

}  // namespace

void draw_hub_page(obj_shop& shop, eng::Canvas& c) {
    draw_coin_tile(shop, c);
    // The rows start below the coin tile, 600 apart.
    for (std::size_t i = 0; i < kHubRows.size(); ++i)
        draw_hub_row(shop, c, kHubRows[i], 625 + kRowStep * double(i));
}

void draw_coin_page(obj_shop& shop, eng::Canvas& c) {
    draw_panel(shop, c, Season::none, 225);
    plain_text(c, 550, 280, "50 munten", 1);
    shop.ensure("obj_adbutton", 240, 440, "KoopKnop");
}

}  // namespace game
