/*
 * Fits the fixed-width view to the shape of the display by choosing its height.
 */
#include "shell/layout.hpp"

#include <algorithm>
#include <cmath>

namespace game {

int view_height_for(double display_width, double display_height, double top_inset) {
    const double usable = display_height - 1.5 * top_inset;
    if (!std::isfinite(display_width) || !std::isfinite(usable) || display_width <= 0 || usable <= 0)
        return kIdealHeight;
    // Display 1080 x 2400, inset 80: usable 2280, aspect about 0.474, height 2280.
    const double aspect = std::clamp(display_width / usable, double(kViewWidth) / kMaxHeight,
                                     double(kViewWidth) / kIdealHeight);
    const int h = int(std::lround(kViewWidth / aspect));
    return std::clamp(h, kIdealHeight, kMaxHeight);
}

}  // namespace game
