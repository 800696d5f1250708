// Small value types shared by every part of the engine.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace eng {

// 24-bit colour, red in the low byte: 255 red, 65535 yellow, 16777215 white.
using Colour = std::uint32_t;

constexpr Colour c_black = 0;
constexpr Colour c_white = 16777215;
constexpr Colour c_red = 255;
constexpr Colour c_yellow = 65535;
constexpr Colour c_lime = 65280;
constexpr Colour c_dkgreen = 32768;
constexpr Colour c_olive = 32896;
constexpr Colour c_cyan = 16776960;
constexpr Colour c_blue = 16711680;
constexpr Colour c_fuchsia = 16711935;
constexpr Colour c_grey = 8421504;
constexpr Colour c_orange = 4235519;

constexpr std::uint8_t red_of(Colour c) { return c & 0xFF; }
constexpr std::uint8_t green_of(Colour c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t blue_of(Colour c) { return (c >> 16) & 0xFF; }
constexpr Colour make_colour(int r, int g, int b) {
    return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}

// Between two colours, t from 0 (a) to 1 (b).
inline Colour lerp_colour(Colour a, Colour b, double t) {
    auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return make_colour(mix(red_of(a), red_of(b)), mix(green_of(a), green_of(b)), mix(blue_of(a), blue_of(b)));
}

// Values built up by repeated addition (alphas, scales, shake magnitudes) are compared with
// this tolerance, so 1 - 0.05 * 20 still counts as 0.
constexpr double kTolerance = 1e-6;
inline bool approx(double a, double b) { return std::fabs(a - b) < kTolerance; }
inline bool approx_le(double a, double b) { return a < b + kTolerance; }
inline bool approx_ge(double a, double b) { return a > b - kTolerance; }

// Numbers turned into text: whole numbers without decimals, others with two ("7", "7.50").
std::string number_to_text(double value);

// A reference to an instance that survives its removal: lookups of a removed instance yield
// nothing. Never keep raw instance pointers across steps.
struct Handle {
    std::uint32_t id = 0;
    std::uint32_t generation = 0;
    bool empty() const { return id == 0; }
    friend bool operator==(const Handle&, const Handle&) = default;
};

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    bool contains(double px, double py) const { return px >= left && px < right && py >= top && py < bottom; }
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    // A rectangle given by the game includes its edges.
    bool meets_rect(double x1, double y1, double x2, double y2) const {
        return left <= x2 && x1 < right && top <= y2 && y1 < bottom;
    }
};

}  // namespace eng
