#pragma once

namespace eng {

// The view is always 1080 x view height; the camera's position is (0, 0) except while the
// screen shakes or a page scrolls.
struct Camera {
    double x = 0;
    double y = 0;
    int width = 1080;
    int height = 1920;
};

}  // namespace eng
