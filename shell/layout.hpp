// The logical screen: always 1080 wide, 1920..2340 high, chosen once from the display size and
// its top safe-area inset, before the first room starts.
#pragma once

namespace game {

constexpr int kViewWidth = 1080;
constexpr int kIdealHeight = 1920;
constexpr int kMaxHeight = 2340;

// Whether a display leaves room for a view below its inset: false for zero or negative sizes,
// an inset that eats the display, NaN.
bool display_fits(double display_width, double display_height, double top_inset);

// The view height for a display; one that does not fit gives the ideal height.
int view_height_for(double display_width, double display_height, double top_inset);

}  // namespace game
