/*
 * Turns a display size and top inset into a view height, falling back to the ideal height when the
 * input is unusable.
 */
#include "shell/layout.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
double usable_height(double display_height, double top_inset) { return display_height - 1.5 * top_inset; }
}  // namespace

bool display_fits(double display_width, double display_height, double top_inset) {
    const double usable = usable_height(display_height, top_inset);
    return std::isfinite(display_width) && std::isfinite(usable) && display_width > 0 && usable > 0;
}

int view_height_for(double display_width, double display_height, double top_inset) {
    if (!display_fits(display_width, display_height, top_inset)) return kIdealHeight;
    const double usable = usable_height(display_height, top_inset);
    // For 1080 by 2400 with inset 80, usable is 2400 - 120 = 2280, the aspect lies within the
    // limits and the height becomes 2280.
    const double aspect = std::clamp(display_width / usable, double(kViewWidth) / kMaxHeight,
                                     double(kViewWidth) / kIdealHeight);
    const int h = int(std::lround(kViewWidth / aspect));
    return std::clamp(h, kIdealHeight, kMaxHeight);
}

}  // namespace game
