/*
 * Draws the update panel while showlog is set and lets a cross close it. The panel creates the
 * cross the first time it needs it and draws it; the cross handles the press, clears showlog and
 * destroys itself. That shared flag is the link between the two, so clearing it elsewhere also
 * hides the panel and removes the cross.
 */
#include "shell/update_log.hpp"

#include "shell/draw.hpp"

namespace game {

const char* const kUpdateLogText =
    "Kwamboletbroodje De Game viert kerst!\n"
    "- Een nieuwe indeling van de shop\n"
    "- Upgrades (skins komen later!)\n"
    "- 7 nieuwe broodjes\n"
    "- 3 nieuwe vangnetten\n"
    "- Een kerstindeling\n"
    "- Een nieuwe kerstachtergrond\n"
    "- Een nieuw kerstmuziekje\n"
    "En nog veel meer!\n"
    "Bedankt voor jullie steun!";

void updatelog::on_create() {
    xx = world().room_width() / 2.0;
    yy = view_h() / 4.0;
}

void updatelog::on_draw_gui(eng::Canvas& c) {
    if (!g().showlog) return;
    // The offset of 475 is half the width of 950, which centres the panel on xx; with hoogte at
    // 1100 it runs from yy - 300 to yy + 800.
    c.sprite_stretched(world().sprites().get("spr_uitleg_groot"), 0, xx - 475, yy - 300, 950, hoogte);
    c.set_halign(eng::HAlign::center);
    draw_text_standard(c, xx, yy - 200, "De kerstupdate", 1, eng::c_red, 1.3);
    draw_text_standard(c, xx, yy - 85, "Een cadeau voor jou!", 1, eng::c_dkgreen, 0.85);
    draw_text_standard(c, xx, yy + 25, tekst, 1, kPanelTextColour, 0.8);
    c.set_halign(eng::HAlign::left);
    draw_cross(c);
}

void updatelog::draw_cross(eng::Canvas& c) {
    const double cx = xx + 375, cy = yy - 150;
    // Looked up on each draw, so one cross is reused while the panel is open and a new one appears
    // when it opens again.
    auto* cross = world().find<obj_kruisjelog>();
    if (!cross) cross = world().create_as<obj_kruisjelog>(obj_kruisjelog::kName, cx, cy, "Logkruisje");
    // Drawn after the panel and its text, so it lies on top.
    c.sprite(world().sprites().get("spr_kruisje_shop"), cross->frame(), cx, cy);
}

void obj_kruisjelog::on_step() {
    // Covers showlog being cleared by something other than this cross, which would otherwise stay
    // behind unseen.
    if (!g().showlog) {
        destroy();
        return;
    }
    if (press.step(released_over())) {
        play_effect("snd_button", 1);
        // Cleared before the cross goes, because the panel would create another on its next draw
        // if it were still set.
        g().showlog = false;
        destroy();
        return;
    }
    image_index = press.verslomeraan ? 1 : 0;
}

void register_update_log(eng::Registry& reg) {
    reg.add<updatelog>(updatelog::kName);
    reg.add<obj_kruisjelog>(obj_kruisjelog::kName, {.sprite = "spr_kruisje_shop"});
}

}  // namespace game
