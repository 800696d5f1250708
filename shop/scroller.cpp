/*
 * Each step turns the pointer's distance from its anchor into a speed, moves the camera by it, and
 * lets the speed decay once no finger renews it. The speed stays on the object, where
 * scroller_still reads it to tell a tap from a drag.
 */
#include "shop/scroller.hpp"

#include <algorithm>
#include <cmath>

#include "shop/tap_terms.hpp"

namespace game {

bool smoothview_can_press(double speed, double limit) {
    return std::fabs(speed) <= limit;
}

void smoothview_init(obj_smoothview& s, double speed_modifier, double smooth, double limit) {
    s.drag_speed = 0;
    s.speed_modifier = speed_modifier;
    s.smooth = smooth;
    s.limit = limit;
    s.drag = s.input().y();
}

void smoothview_step(obj_smoothview& s, double stop) {
    eng::World& w = s.world();
    eng::Camera& cam = w.camera();
    const eng::Input& in = w.input();
    // Never below 0: in a room shorter than the view, std::clamp would get an upper bound under
    // its lower one.
    const double bottom = std::max(0, w.room_height() - w.view_height());
    // Over the bars, or with a popup open, the finger does not touch the page.
    const bool free = !pointer_over_bars(w) && !s.g().popup;
    if (in.pressed() && free) {
        s.drag_speed = 0;
        s.drag = in.y();
    }
    if (in.held() && free) {
        s.drag_speed = (s.drag - in.y()) * s.speed_modifier * stop;
        cam.y += s.drag_speed;
    }
    if (s.drag_speed != 0) {
        cam.y += s.drag_speed;
        if (cam.y <= 0 || cam.y >= bottom) s.drag_speed = 0;
        s.drag_speed *= 1 - s.smooth;
    }
    // The camera rests on whole pixels, so a slow glide stops showing: 100 + 0.4 rounds back to
    // 100.
    cam.y = std::round(std::clamp(cam.y, 0.0, bottom));
    cam.x = 0;
}

void obj_smoothview::on_create() {
    smoothview_init(*this, 0.7, 0.02, 2);
    stop = 0;
    wachten = 1;
}

void obj_smoothview::on_step() {
    if (wachten > 0)
        wachten -= 1;
    else
        stop = 1;
    smoothview_step(*this, stop);
}

}  // namespace game
