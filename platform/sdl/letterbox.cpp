/*
 * Finds the largest centred rectangle of the view's shape inside a window, and maps window points
 * back through it.
 */
#include "platform/sdl/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace sdlplat {

Letterbox Letterbox::fit(double window_width, double window_height, int view_width, int view_height) {
    Letterbox box;
    box.view_width = view_width;
    box.view_height = view_height;
    // The box keeps zero width and height here, which to_view checks before dividing.
    if (window_width <= 0 || window_height <= 0 || view_width <= 0 || view_height <= 0) return box;
    // A 1080 x 1920 view in a 1920 x 1080 window gets scale 0.5625, so the box is 608 x 1080 at x
    // 656.
    const double scale = std::min(window_width / view_width, window_height / view_height);
    // Whole pixels, so the picture is not smeared over a half-covered column.
    box.w = std::max(1.0, std::round(view_width * scale));
    box.h = std::max(1.0, std::round(view_height * scale));
    box.x = std::floor((window_width - box.w) / 2);
    box.y = std::floor((window_height - box.h) / 2);
    return box;
}

ViewPoint Letterbox::to_view(double window_x, double window_y) const {
    if (w <= 0 || h <= 0) return {};
    const double vx = (window_x - x) * view_width / w;
    const double vy = (window_y - y) * view_height / h;
    return {std::clamp(vx, 0.0, double(view_width)), std::clamp(vy, 0.0, double(view_height))};
}

}  // namespace sdlplat
