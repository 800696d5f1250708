// Pictures meant to fill the view (a room's sky, the disco room). A shake moves the camera up to
// its magnitude past the room's edges; there the picture's outermost band is repeated over the
// gap, so no frame shows the black beyond it and the picture itself shakes with the room.
#pragma once

#include "engine/camera.hpp"
#include "engine/canvas.hpp"

namespace eng {

// Draws the part (left, top, w, h) of a frame with its top-left corner at (x, y), unscaled, and
// covers whatever of the camera's view it leaves uncovered.
void draw_backdrop(Canvas& c, const Camera& view, const Sprite& s, int frame, double left, double top, double w,
                   double h, double x, double y, Colour blend = c_white, double alpha = 1);

// True when a picture of w x h drawn at (x, y) by draw_backdrop covers the whole of the camera's
// view (its repeated bands reach one picture size past each edge).
bool backdrop_covers(const Camera& view, double x, double y, double w, double h);

}  // namespace eng
