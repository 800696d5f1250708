// The shop's pages, drawn by the controller every drawn step in room coordinates: the hub, the
// coin room and the five category pages. A page draws its rows from the top down, and creates
// each row's buttons and tiles as it goes, each only when the room has none of it yet, so all
// appear on the page's first drawn step.
#pragma once

#include <string>

#include "engine/canvas.hpp"
#include "shell/draw.hpp"
#include "shop/catalogue.hpp"

namespace game {

class obj_shop;

void draw_hub_page(obj_shop& shop, eng::Canvas& c);
void draw_coin_page(obj_shop& shop, eng::Canvas& c);
void draw_snack_page(obj_shop& shop, eng::Canvas& c);
void draw_net_page(obj_shop& shop, eng::Canvas& c);
void draw_tune_page(obj_shop& shop, eng::Canvas& c);
void draw_background_page(obj_shop& shop, eng::Canvas& c);
void draw_upgrade_page(obj_shop& shop, eng::Canvas& c);

// --- what the pages share --------------------------------------------------------------------------

// Rows lie 600 pixels apart from y 225 down; their panels start at x 60.
constexpr double kRowTop = 225;
constexpr double kRowStep = 600;
constexpr double kPanelX = 60;
inline double row_y(int n) {
    return kRowTop + kRowStep * n;
}

// The row's panel: plain, Christmas or Halloween.
void draw_panel(obj_shop& shop, eng::Canvas& c, Season season, double y);
// A row's text: shadowed and white on the Christmas rows, plain white on the Halloween rows,
// plain dark brown elsewhere (in `plain_font`). Centred unless said otherwise.
void row_text(eng::Canvas& c, Season season, double x, double y, const std::string& text, double scale,
              const char* plain_font = "fnt_fortnight", eng::HAlign align = eng::HAlign::center);
// The shop's shadowed text: white, in font 0.
void shadowed_text(eng::Canvas& c, double x, double y, const std::string& text, double scale,
                   eng::HAlign align = eng::HAlign::center);
void plain_text(eng::Canvas& c, double x, double y, const std::string& text, double scale,
                eng::Colour colour = kPanelTextColour, const char* font = "fnt_fortnight",
                eng::HAlign align = eng::HAlign::center);
// A price: its text ends at x, the currency's icon follows.
void draw_price(obj_shop& shop, eng::Canvas& c, Season season, double x, double y, const std::string& text,
                Currency currency, int candy_frame);
void draw_picture(obj_shop& shop, eng::Canvas& c, const char* sprite, int frame, double x, double y,
                  double scale = 1, double angle = 0);
// The scale (at most `largest`) at which a text in the display font fits a width. The canvas
// cannot measure text, so this goes by an estimate of the font's width per letter.
double fitting_scale(const std::string& text, double width, double largest);
// The frame an index that grows by fractions stands at.
int frame_at(double index);

}  // namespace game
