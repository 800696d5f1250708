/*
 * Builds an outline from the backend's own text() at offsets 45 degrees apart: width 4 shifts the
 * second copy by about (2.83, 2.83).
 */
#include "engine/canvas.hpp"

#include <cmath>
#include <numbers>

namespace eng {

void Canvas::text_outline(double x, double y, const std::string& text, double width, double xscale,
                          double yscale) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        this->text(x + width * std::cos(a), y + width * std::sin(a), text, xscale, yscale);
    }
}

}  // namespace eng
