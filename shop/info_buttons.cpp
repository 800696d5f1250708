/*
 * A release only raises flags; the button's own draw then opens the popup while both its flag and
 * the global one are up. A draw that finds the popup closed lowers geklikt, without which the
 * button would stay dead.
 */
#include "shop/info_buttons.hpp"

#include "shop/catalogue.hpp"
#include "shop/popup.hpp"
#include "shop/tap_terms.hpp"

namespace game {

void InfoButton::on_step() {
    if (g().popup || !pointer_over() || geklikt) {
        image_index = 0;
        return;
    }
    // After a popup closed, the button under the finger shows no hover until the finger left.
    image_index = g().buttonfix ? 0 : 1;
    // fixopenen has to be 0 for a release to count; buttonfix affects just the hover image.
    if (released_over() && g().fixopenen == 0 && scroller_still(world())) {
        geklikt = true;
        g().popup = true;
        play_effect("snd_button", 1);
    }
}

void InfoButton::on_draw(eng::Canvas& c) {
    if (geklikt && g().popup) open_popup(world(), key, true);
    draw_self(c);
    if (!g().popup) geklikt = false;
}

void register_info_buttons(eng::Registry& reg) {
    reg.add_group(Parent_info);
    auto add = [&](const char* name, const char* key) {
        reg.add(name, {.parent = Parent_info, .sprite = "spr_info"},
                [key] { return std::make_unique<InfoButton>(key); });
    };
    for (const SnackItem& s : snack_items()) add(s.info, s.snack);
    for (const NetItem& n : net_items()) add(n.info, n.info_key);
}

}  // namespace game
