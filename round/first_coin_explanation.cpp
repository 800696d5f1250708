/*
 * Three objects hand over to one another: the counter makes the panel and goes, the panel makes
 * the button, and the button removes the panel and then itself.
 */
#include "round/first_coin_explanation.hpp"

#include "shell/draw.hpp"

namespace game {

void obj_counter::on_step() {
    if (g().points < 10) return;
    world().create(obj_uitleg::kName, 0, 0, "Hand");
    destroy();
}

void obj_counter::on_draw(eng::Canvas& c) {
    c.sprite(world().sprites().get("spr_counter_Achtergrond"), 0, 0, 0);
    c.set_halign(eng::HAlign::center);
    draw_text_standard(c, 105, 25, eng::number_to_text(g().points) + "/10", 3, eng::c_white, 0.9);
    // Alignment stays set on the canvas, so it is put back for whatever draws next.
    c.set_halign(eng::HAlign::left);
}

void obj_uitleg::on_draw(eng::Canvas& c) {
    c.sprite_stretched(world().sprites().get("spr_balk_shop"), 0, 50, 300, 960, 494);
    c.set_halign(eng::HAlign::center);
    draw_text_standard(
        c, 530, 400,
        "Bij elke 10 punten krijg je een munt\n die je kan gebruiken in de shop.\n (Klik op ok om "
        "door te gaan)",
        3, kPanelTextColour);
    c.set_halign(eng::HAlign::left);
    // Drawing repeats for as long as the panel is up; without knop each pass would add another
    // button.
    if (knop) return;
    knop = true;
    world().create(obj_oke::kName, 540, 700, "Ok");
}

void obj_oke::on_step() {
    // Tested before the pointer, so a release outside the game room goes no further.
    if (!world().in_room("rm_game")) {
        destroy();
        return;
    }
    image_index = pointer_over() ? 1 : 0;
    if (!released_over()) return;
    world().destroy_all(obj_uitleg::kName);
    destroy();  // last: nothing may use the button after this
}

void register_first_coin_explanation(eng::Registry& reg) {
    reg.add<obj_counter>(obj_counter::kName);
    reg.add<obj_uitleg>(obj_uitleg::kName);
    reg.add<obj_oke>(obj_oke::kName, {.sprite = "spr_oke"});
}

}  // namespace game
