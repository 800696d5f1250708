/*
 * Draws the screens' texts in layers and shortens large coin balances. The outlined text draws its
 * outline and hands over to the standard text, which calls the shadow text with fixed shadow
 * values. Each layer sets the font, alpha and colour it needs on the shared canvas, so nothing is
 * restored for the caller, and later drawing starts from the state left here.
 */
#include "shell/draw.hpp"

#include <array>
#include <cmath>

#include "engine/types.hpp"

namespace game {

const std::string& font_by_number(int number) {
    // Static, so the returned reference stays valid for the whole run. Numbers 0 and 4 name the
    // same font.
    static const std::array<std::string, 5> fonts = {"fnt_fortnight", "fnt_fortnight2", "fnt_fortnight3",
                                                     "fnt_fortnight4", "fnt_fortnight"};
    // A negative number turns into a huge size_t and fails the bounds test, so it falls back to
    // font 0 just as 5 and above do.
    return fonts[std::size_t(number) < fonts.size() ? std::size_t(number) : 0];
}

std::string coins_text(double coins) {
    // Fractions are cut, not rounded: 9999.7 still shows as 9999.
    if (coins < 10000) return eng::number_to_text(std::floor(coins));
    // Without the last digit, in hundreds: 10000 -> 10, 10100 -> 10.10, 12345 -> 12.34.
    const double hundreds = std::floor(coins / 10) / 100;
    // Flooring before the division keeps a balance from looking larger than it is: 10999 gives
    // 1099 / 100 and shows as 10.99K, not 11K.
    return eng::number_to_text(hundreds) + "K";
}

void draw_text_shadow(eng::Canvas& c, double x, double y, const std::string& text, int font, eng::Colour colour,
                      eng::Colour shadow, double offset_x, double offset_y, double blur, double strength,
                      double xscale, double yscale) {
    c.set_font(font_by_number(font));
    c.set_alpha(strength / (blur * blur));
    c.set_colour(shadow);
    // The copies form a square around the offset point. With the standard values (blur 6, offset 0
    // and 5) they run from x - 3 to x + 2 and from y + 2 to y + 7, each at alpha 1/36.
    for (int ix = 0; ix < blur; ++ix)
        for (int iy = 0; iy < blur; ++iy)
            c.text(x - blur / 2 + offset_x + ix, y - blur / 2 + offset_y + iy, text, xscale, yscale);
    c.set_alpha(1);
    c.set_colour(colour);
    c.text(x, y, text, xscale, yscale);
}

void draw_text_shadow(eng::Canvas& c, double x, double y, double number, int font, eng::Colour colour,
                      eng::Colour shadow, double offset_x, double offset_y, double blur, double strength,
                      double xscale, double yscale) {
    draw_text_shadow(c, x, y, eng::number_to_text(number), font, colour, shadow, offset_x, offset_y, blur,
                     strength, xscale, yscale);
}

void draw_text_standard(eng::Canvas& c, double x, double y, const std::string& text, int font, eng::Colour colour,
                        double scale) {
    // Only the text scales: the shadow keeps its offset of 5 and blur of 6 at any scale, so small
    // text has a relatively larger shadow.
    draw_text_shadow(c, x, y, text, font, colour, eng::c_black, 0, 5, 6, 1, scale, scale);
}

void draw_text_outlined(eng::Canvas& c, double x, double y, const std::string& text, int font, eng::Colour colour,
                        double scale) {
    constexpr eng::Colour kOutline = eng::make_colour(59, 35, 20);  // the art's outline brown
    c.set_font(font_by_number(font));
    c.set_colour(kOutline);
    c.set_alpha(0.85);
    // The outline goes first so that the shadow and the letters cover its inner part. Its alpha of
    // 0.85 does not reach them, because draw_text_shadow sets its own.
    c.text_outline(x, y, text, 4 * scale, scale, scale);
    draw_text_standard(c, x, y, text, font, colour, scale);
}

}  // namespace game
