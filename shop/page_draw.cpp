/*
 * Draws the pieces that the shop's pages are put together from: the panel, the row texts, the
 * pictures and the prices. The season picks the panel's sprite in draw_panel and the text style in
 * row_text, and draw_price builds on row_text and draw_picture. The canvas keeps its alignment,
 * font and colour between calls, so the text helpers set what they need before drawing and do not
 * put the old state back.
 */
#include <algorithm>
#include <cmath>

#include "shell/draw.hpp"
#include "shop/obj_shop.hpp"
#include "shop/pages.hpp"

namespace game {

namespace {

const char* panel_sprite(Season s) {
    switch (s) {
        case Season::kerst:
            return "spr_balk_shop_kerst";
        case Season::halloween:
            return "spr_halloweenbalk";
        case Season::none:
            break;
    }
    return "spr_balk_shop";
}

}  // namespace

// The length counts bytes, so a letter stored in several bytes makes the text smaller. 40 letters
// in a width of 700 give 700 / (35 * 40) = 0.5. An empty text takes the largest scale, which
// avoids dividing by zero.
double fitting_scale(const std::string& text, double width, double largest) {
    constexpr double kLetterWidth = 35;  // fnt_fortnight at full size, on average
    return text.empty() ? largest : std::min(largest, width / (kLetterWidth * double(text.size())));
}

// The tolerance lifts an index that rounding left a hair under a whole number, so repeated
// fractions do not show the previous frame once too often.
int frame_at(double index) {
    return int(std::floor(index + eng::kTolerance));
}

void draw_panel(obj_shop& shop, eng::Canvas& c, Season season, double y) {
    c.sprite(shop.world().sprites().get(panel_sprite(season)), 0, kPanelX, y);
}

void shadowed_text(eng::Canvas& c, double x, double y, const std::string& text, double scale,
                   eng::HAlign align) {
    c.set_halign(align);
    c.set_valign(eng::VAlign::top);
    draw_text_standard(c, x, y, text, 0, eng::c_white, scale);
}

void plain_text(eng::Canvas& c, double x, double y, const std::string& text, double scale, eng::Colour colour,
                const char* font, eng::HAlign align) {
    c.set_halign(align);
    c.set_valign(eng::VAlign::top);
    c.set_font(font);
    c.set_colour(colour);
    c.set_alpha(1);
    c.text(x, y, text, scale, scale);
}

void row_text(eng::Canvas& c, Season season, double x, double y, const std::string& text, double scale,
              const char* plain_font, eng::HAlign align) {
    if (season == Season::kerst)
        shadowed_text(c, x, y, text, scale, align);
    else
        plain_text(c, x, y, text, scale, season == Season::halloween ? eng::c_white : kPanelTextColour,
                   plain_font, align);
}

void draw_picture(obj_shop& shop, eng::Canvas& c, const char* sprite, int frame, double x, double y,
                  double scale, double angle) {
    c.sprite(shop.world().sprites().get(sprite), frame, x, y, scale, scale, angle);
}

void draw_price(obj_shop& shop, eng::Canvas& c, Season season, double x, double y, const std::string& text,
                Currency currency, int candy_frame) {
    row_text(c, season, x, y, text, 0.8, "fnt_fortnight", eng::HAlign::right);
    // The price text left the alignment at right; later canvas text starts from centred again.
    c.set_halign(eng::HAlign::center);
    const double icon_x = x + 15;
    switch (currency) {
        case Currency::munten:
            draw_picture(shop, c, "spr_muntshop", 0, icon_x, y - 10);
            break;
        case Currency::candycanes:
            draw_picture(shop, c, "spr_candycane", 0, icon_x + 26, y + 75, 0.65);
            break;
        case Currency::snoepjes:
            draw_picture(shop, c, "spr_pompoencurrency", candy_frame, icon_x, y - 10);
            break;
    }
}

}  // namespace game
