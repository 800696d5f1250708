// The upgrade page: the disco and heart upgrades with their level markers, prices and times, the
// two balloon power-ups (shown owned) and a row that asks for ideas.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "shop/obj_shop.hpp"
#include "shop/pages.hpp"

namespace game {

namespace {

constexpr double kTextX = 640;
constexpr double kPictureX = 235;
constexpr double kSmall = 0.4;

std::string one_decimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// Six markers; the first is always lit, the others once the level has passed their step.
void draw_markers(obj_shop& shop, eng::Canvas& c, double y, const std::array<bool, 5>& lit) {
    const eng::Sprite& s = shop.world().sprites().get("spr_blokje");
    for (int i = 0; i < 6; ++i) c.sprite(s, i == 0 || lit[std::size_t(i - 1)] ? 1 : 0, 480 + 60 * i, y + 260);
}

void draw_level_texts(obj_shop& shop, eng::Canvas& c, double y, const UpgradeItem& u, const char* next,
                      const std::string& current, const std::string& current_maxed) {
    if (shop.maxed(u)) {
        plain_text(c, kTextX, y + 150, "Huidige tijd: " + current_maxed + " Seconden", kSmall);
        return;
    }
    plain_text(c, 520, y + 110, "Volgende upgrade:", kSmall);
    plain_text(c, 790, y + 110, next, kSmall);
    plain_text(c, kTextX, y + 155, current + " Seconden", kSmall);
    draw_price(shop, c, Season::none, 250, y + 385, eng::number_to_text(upgrade_price(shop.g(), u)), Currency::munten,
               0);
}

// The disco snack runs through its five frames, one every 20 drawn steps.
void draw_disco_snack(obj_shop& shop, eng::Canvas& c, double y) {
    draw_picture(shop, c, "spr_kwamboletspeciaal", int(shop.discoo), kPictureX, y + 215, 1.75, 330);
    if (--shop.disco <= 0) {
        shop.disco = 20;
        shop.discoo = shop.discoo >= 4 ? 0 : shop.discoo + 1;
    }
}

// The heart fills from the bottom once every `factor` steps.
void draw_filling_heart(obj_shop& shop, eng::Canvas& c, double y) {
    if (shop.hoogte > 0)
        shop.hoogte -= 150 / shop.factor;
    else
        shop.hoogte = 150;
    const auto& spr = shop.world().sprites();
    const double hx = kPictureX - 112.5, hy = y + 215 - 112.5;
    const double top = std::max(0.0, shop.hoogte);
    c.sprite_part(spr.get("spr_hartopvuller"), 0, 0, top, 150, 150 - top, hx, hy + 1.5 * top, 1.5, 1.5);
    c.sprite(spr.get("spr_hartborder"), 0, hx, hy, 1.5, 1.5);
}

// What sets one upgrade row apart from the other.
struct UpgradeRowLook {
    void (*picture)(obj_shop&, eng::Canvas&, double y);
    std::array<bool, 5> lit;    // markers 2 to 6
    const char* next;           // what the next upgrade brings
    std::string current;        // the current time, labelled
    std::string current_maxed;  // the current time once the last level is bought
};

UpgradeRowLook disco_look(double level) {
    return {draw_disco_snack,
            {level >= 12, level >= 14, level >= 16, level >= 18, level >= 20},
            "+ 2 Seconden",
            "Huidige tijd:" + std::string(14, ' ') + eng::number_to_text(level),
            eng::number_to_text(level)};
}

UpgradeRowLook heart_look(double level) {
    return {draw_filling_heart,
            {level <= 7.5, level <= 7, level <= 6.5, level <= 6, level <= 5.5},
            "- 0,5 Seconden",
            "Huidige tijd:" + std::string(12, ' ') + one_decimal(level - 1),
            eng::number_to_text(level - 1)};
}

void draw_upgrade_row(obj_shop& shop, eng::Canvas& c, const UpgradeItem& u, double y,
                      const UpgradeRowLook& look) {
    draw_panel(shop, c, Season::none, y);
    look.picture(shop, c, y);
    plain_text(c, kTextX, y + 25, u.title, 0.8);
    draw_markers(shop, c, y, look.lit);
    draw_level_texts(shop, c, y, u, look.next, look.current, look.current_maxed);
    shop.ensure(u.tile, 400, y + 285, "KoopKnop");
}

void draw_balloon_row(obj_shop& shop, eng::Canvas& c, double y, const char* icon, const char* line) {
    draw_panel(shop, c, Season::none, y);
    draw_picture(shop, c, "spr_ballonshop", 0, kPictureX, y + 215);
    draw_picture(shop, c, icon, 0, kPictureX - 70, y + 215 - 70);
    plain_text(c, kTextX, y + 25, "Ballon powerup", 0.8);
    plain_text(c, kTextX, y + 110, line, 0.45);
    plain_text(c, kTextX, y + 160, "(Kans 50%)", 0.45);
    // Both power-ups come with the game: the owned image, as a picture.
    draw_picture(shop, c, "spr_knop_koop", 4, 450, y + 225);
}

void draw_ideas_row(obj_shop& shop, eng::Canvas& c, double y) {
    draw_panel(shop, c, Season::none, y);
    shadowed_text(c, 540, y + 120, "Binnenkort meer!", 1);
    plain_text(c, 540, y + 260, "Heb je een idee voor een powerup?\nLaat het ons dan weten via onze socials!",
               0.45);
}

}  // namespace

void draw_upgrade_page(obj_shop& shop, eng::Canvas& c) {
    const auto ups = upgrade_items();
    draw_upgrade_row(shop, c, ups[0], shop.yy = row_y(0), disco_look(upgrade_level(shop.g(), ups[0])));
    draw_upgrade_row(shop, c, ups[1], shop.yy = row_y(1), heart_look(upgrade_level(shop.g(), ups[1])));
    draw_balloon_row(shop, c, shop.yy = row_y(2), "spr_powerup_2X", "Punten verdubbelen");
    draw_balloon_row(shop, c, shop.yy = row_y(3), "spr_powerup_anitschimmel", "Geen bedorven broodjes");
    draw_ideas_row(shop, c, shop.yy = row_y(4));
}

}  // namespace game
