#include "engine/backdrop.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// How far the view reaches past one edge of the picture, in whole pixels, no more than the
// picture has to repeat.
double gap(double beyond, double size) { return std::min(size, std::max(0.0, std::ceil(beyond - 1e-9))); }

}  // namespace

void draw_backdrop(Canvas& c, const Camera& view, const Sprite& s, int frame, double left, double top, double w,
                   double h, double x, double y, Colour blend, double alpha) {
    c.sprite_part(s, frame, left, top, w, h, x, y, 1, 1, blend, alpha);
    const double gl = gap(x - view.x, w), gr = gap(view.x + view.width - (x + w), w);
    const double gt = gap(y - view.y, h), gb = gap(view.y + view.height - (y + h), h);
    if (gl + gr + gt + gb == 0) return;
    // Left band, picture, right band across; top band, picture, bottom band down: the eight
    // pieces around the picture, corners included.
    struct Band {
        double src, size, at;
    };
    const Band columns[] = {{left, gl, x - gl}, {left, w, x}, {left + w - gr, gr, x + w}};
    const Band rows[] = {{top, gt, y - gt}, {top, h, y}, {top + h - gb, gb, y + h}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const Band& col = columns[i];
            const Band& row = rows[j];
            if ((i == 1 && j == 1) || col.size == 0 || row.size == 0) continue;  // the picture is drawn
            c.sprite_part(s, frame, col.src, row.src, col.size, row.size, col.at, row.at, 1, 1, blend, alpha);
        }
}

bool backdrop_covers(const Camera& view, double x, double y, double w, double h) {
    return x - w <= view.x && view.x + view.width <= x + 2 * w && y - h <= view.y &&
           view.y + view.height <= y + 2 * h;
}

}  // namespace eng
