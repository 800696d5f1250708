#include <cmath>

#include "shell/draw.hpp"
#include "shop/obj_shop.hpp"
#include "shop/pages.hpp"

namespace game {

namespace {

const char* panel_sprite(Season s) {
    switch (s) {
        case Season::kerst: return "spr_balk_shop_kerst";
        case Season::halloween: return "spr_halloweenbalk";
        case Season::none: break;
    }
    return "spr_balk_shop";
}

}  // namespace

int frame_at(double index) { return int(std::floor(index + eng::kTolerance)); }

void draw_panel(obj_shop& shop, eng::Canvas& c, Season season, double y) {
    c.sprite(shop.world().sprites().get(panel_sprite(season)), 0, kPanelX, y);
}

void shadowed_text(eng::Canvas& c, double x, double y, const std::string& text, double scale) {
    c.set_halign(eng::HAlign::center);
    c.set_valign(eng::VAlign::top);
    draw_text_standard(c, x, y, text, 0, eng::c_white, scale);
}

void plain_text(eng::Canvas& c, double x, double y, const std::string& text, double scale, eng::Colour colour,
                const char* font) {
    c.set_halign(eng::HAlign::center);
    c.set_valign(eng::VAlign::top);
    c.set_font(font);
    c.set_colour(colour);
    c.set_alpha(1);
    c.text(x, y, text, scale, scale);
}

void row_text(eng::Canvas& c, Season season, double x, double y, const std::string& text, double scale,
              const char* plain_font) {
    if (season == Season::kerst)
        shadowed_text(c, x, y, text, scale);
    else
        plain_text(c, x, y, text, scale, season == Season::halloween ? eng::c_white : kPlainText, plain_font);
}

void draw_picture(obj_shop& shop, eng::Canvas& c, const char* sprite, int frame, double x, double y, double scale,
                  double angle) {
    c.sprite(shop.world().sprites().get(sprite), frame, x, y, scale, scale, angle);
}

void draw_price(obj_shop& shop, eng::Canvas& c, Season season, double x, double y, const std::string& text,
                Currency currency, int candy_frame) {
    row_text(c, season, x, y, text, 0.8);
    c.set_halign(eng::HAlign::center);
    // The icons stand to the right of the text's middle, clear of the longest price.
    const double icon_x = x + 150;
    switch (currency) {
        case Currency::munten: draw_picture(shop, c, "spr_muntshop", 0, icon_x, y - 5); break;
        case Currency::candycanes: draw_picture(shop, c, "spr_candycane", 0, icon_x + 40, y + 85, 0.65); break;
        case Currency::snoepjes: draw_picture(shop, c, "spr_pompoencurrency", candy_frame, icon_x, y - 5); break;
    }
}

}  // namespace game
