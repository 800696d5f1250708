/*
 * Draws the points straight from the globals at each draw, so there is no copy to keep in step.
 */
#include "round/score_display.hpp"

#include "shell/draw.hpp"

namespace game {

void obj_score::on_draw(eng::Canvas& c) {
    c.set_halign(eng::HAlign::center);
    draw_text_outlined(c, view_w() / 2.0, view_h() / 4.0, eng::number_to_text(g().points), 4, eng::c_white,
                       2);
    // Put back for whatever draws next.
    c.set_halign(eng::HAlign::left);
}

void register_score_display(eng::Registry& reg) {
    reg.add<obj_score>(obj_score::kName);
}

}  // namespace game
