/*
 * Looks up what stands at the pointer's room position and how fast the scroller moves, for the
 * shop's controls to combine.
 */
#include "shop/tap_terms.hpp"

#include "shop/scroller.hpp"

namespace game {

bool pointer_over_any(const eng::World& w, const char* type) {
    return w.instance_at_point(w.input().x(), w.input().y(), type) != nullptr;
}

bool scroller_still(const eng::World& w) {
    const auto* s = w.find<obj_smoothview>();
    return !s || smoothview_can_press(s->drag_speed, s->limit);
}

bool pointer_over_bars(const eng::World& w) {
    return pointer_over_any(w, "obj_balk") || pointer_over_any(w, "obj_balk_schaduw");
}

bool pointer_over_tabs(const eng::World& w) {
    // One lookup covers the four tabs, as they share this group.
    return pointer_over_any(w, Parent_keuze);
}

}  // namespace game
