// Drawing helpers shared by the screens: text with a soft shadow, the game's font numbers and
// the short coin balance.
#pragma once

#include <string>

#include "engine/canvas.hpp"

namespace game {

// The fonts by the numbers the game passes around.
const std::string& font_by_number(int number);

// Coin balances from 10000 on in the short form ("10K", "10.10K"), on the home screen and in the
// shop's frame.
std::string coins_text(double coins);

// A text with a soft shadow made of blur x blur faint copies (each at alpha strength / blur²),
// then the text itself at full alpha in its colour. Leaves the font it set, alpha 1 and the
// text colour as the draw state; draws in the current alignment.
void draw_text_shadow(eng::Canvas& c, double x, double y, const std::string& text, int font, eng::Colour colour,
                      eng::Colour shadow, double offset_x, double offset_y, double blur, double strength,
                      double xscale, double yscale);
// Numbers are written whole without decimals, others with two.
void draw_text_shadow(eng::Canvas& c, double x, double y, double number, int font, eng::Colour colour,
                      eng::Colour shadow, double offset_x, double offset_y, double blur, double strength,
                      double xscale, double yscale);

// Texts on the cream panels: dark crust brown, since white letters wash out on cream.
constexpr eng::Colour kPanelTextColour = eng::make_colour(90, 50, 24);

// The shadow nearly every caller uses: black, offset (0, 5), blur 6, strength 1.
void draw_text_standard(eng::Canvas& c, double x, double y, const std::string& text, int font,
                        eng::Colour colour = eng::c_white, double scale = 1);

// The standard shadow over a dark outline around the text, for the white numbers
// that stand over the drifting clouds (scores, balances): they stay readable on white.
void draw_text_outlined(eng::Canvas& c, double x, double y, const std::string& text, int font,
                        eng::Colour colour = eng::c_white, double scale = 1);

}  // namespace game
