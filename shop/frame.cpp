#include "shop/frame.hpp"

#include "shell/draw.hpp"

namespace game {

namespace {

void to_camera(GameObject& o, double from_bottom) {
    const eng::Camera& cam = o.world().camera();
    o.x = cam.x;
    o.y = from_bottom > 0 ? cam.y + cam.height - from_bottom : cam.y;
}

// Over the bar its image is frame 1 (both frames look alike: the finger's place is what counts).
void draw_hovered(GameObject& o, eng::Canvas& c) {
    o.image_index = o.pointer_over() ? 1 : 0;
    o.draw_self(c);
}

constexpr double kBandHeight = 150;

}  // namespace

void obj_balk::on_create() {
    image_speed = 0;
    to_camera(*this, 0);
}

void obj_balk::on_end_step() {
    to_camera(*this, 0);
}

void obj_balk::on_draw(eng::Canvas& c) {
    draw_hovered(*this, c);
    c.set_halign(eng::HAlign::left);
    c.set_valign(eng::VAlign::top);
    draw_text_standard(c, x + 825, y + 25, coins_text(g().munten), 2);
}

void obj_balk_schaduw::on_create() {
    image_speed = 0;
    to_camera(*this, kBandHeight);
}

void obj_balk_schaduw::on_end_step() {
    to_camera(*this, kBandHeight);
}

void obj_balk_schaduw::on_draw(eng::Canvas& c) {
    draw_hovered(*this, c);
}

void obj_knop_terug::on_create() {
    image_speed = 0;
    to_camera(*this, 0);
}

void obj_knop_terug::leave() {
    world().goto_room(world().in_room("rm_shop") ? "rm_home" : "rm_shop");
    play_effect("snd_button", -1);
    g().popup = false;
}

void obj_knop_terug::on_end_step() {
    to_camera(*this, 0);
    image_index = pointer_over() ? 1 : 0;
    if (released_over()) leave();
    // In the coin room the back key leads to the snacks instead (the controller handles it in
    // the catalogue rooms).
    if (world().in_room("rm_shop_munt") && input().key_pressed(eng::key_back)) {
        world().goto_room("rm_shop_broodjes");
        play_effect("snd_button", -1);
    }
}

void register_shop_frame(eng::Registry& reg) {
    reg.add<obj_balk>("obj_balk", {.sprite = "spr_balk"});
    reg.add<obj_balk_schaduw>("obj_balk_schaduw", {.sprite = "spr_balk_schaduw"});
    reg.add<obj_knop_terug>("obj_knop_terug", {.sprite = "spr_knop_terug"});
}

}  // namespace game
