// The view (1080 x view height) scaled to fit a window of any shape, with black bars on the
// sides that are left over; window points map back into view coordinates.
#pragma once

namespace sdlplat {

struct ViewPoint {
    double x = 0;
    double y = 0;
};

struct Letterbox {
    // Where the view lands, in the window's units (points for the pointer, pixels for drawing).
    double x = 0, y = 0, w = 0, h = 0;
    int view_width = 1080;
    int view_height = 1920;

    static Letterbox fit(double window_width, double window_height, int view_width, int view_height);
    // A window point in view coordinates; points on the bars are pulled onto the view's edge so
    // a finger sliding off the picture keeps the net at the border.
    ViewPoint to_view(double window_x, double window_y) const;
};

}  // namespace sdlplat
