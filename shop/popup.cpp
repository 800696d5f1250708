/*
 * Opens, draws and closes the shop's popup. Opening sets the global popup, fills the info box and
 * creates the panel and its cross; closing only clears the global and the box, and the panels and
 * the cross then destroy themselves in their own steps when they find the global false. Drawing
 * follows the same global, so a closed panel that still exists stays unseen.
 */
#include "shop/popup.hpp"

#include "shell/shop_access.hpp"
#include "shop/catalogue.hpp"
#include "shop/descriptions.hpp"

namespace game {

namespace {

obj_infobox* info_box(eng::World& w) {
    return w.find<obj_infobox>();
}

// The callback has to fill xx and yy before on_create runs, because on_create copies them into x
// and y. With the camera at (0, 1000) the panel opens at (540, 1200) and its cross stands at (905,
// 1320).
void make_cross(eng::World& w, const eng::Instance& panel) {
    w.create_as<obj_kruisje>(obj_kruisje::kName, panel.x, panel.y, "KoopEcht", [&](obj_kruisje& k) {
        k.xx = panel.x + 365;
        k.yy = panel.y + 120;
    });
}

}  // namespace

double popup_anchor_x(const eng::World& w) {
    return w.camera().x + 540;
}
double popup_anchor_y(const eng::World& w) {
    return w.camera().y + 200;
}

void open_popup(eng::World& w, const std::string& item, bool klein) {
    w.context<Game>().g.popup = true;
    const char* form = klein ? obj_uitleg_klein::kName : obj_uitleg_groot::kName;
    eng::Instance* panel = w.first(form);
    if (!panel) {
        // The box is filled only along with a new panel, so a call while this form's panel still
        // exists leaves the item shown as it was.
        if (obj_infobox* box = info_box(w)) {
            box->object = item;
            box->klein = klein;
        }
        panel = w.create(form, popup_anchor_x(w), popup_anchor_y(w), "Meldingen");
    }
    // The small form opens again at every drawing of its info button, so it makes its cross once.
    // The large form opens once, at its tile's tap, and always makes one: the close cross of an
    // earlier popup is gone by now.
    if (!klein || !w.exists(obj_kruisje::kName)) make_cross(w, *panel);
}

// Clearing the item stops the info box drawing at once, while klein keeps telling which form was
// open.
void close_popup_keeping_form(eng::World& w) {
    w.context<Game>().g.popup = false;
    if (obj_infobox* box = info_box(w)) box->object.clear();
}

void close_popup(eng::World& w) {
    close_popup_keeping_form(w);
    if (obj_infobox* box = info_box(w)) box->klein = false;
}

// --- the info box ------------------------------------------------------------------------------

void obj_infobox::create_confirm_button(const eng::Instance& panel) {
    for (const SnackItem& s : snack_items()) {
        if (object != s.snack || !s.confirm) continue;
        // Drawing comes back here for as long as the popup is open, so the button is made only
        // when the room has none.
        if (!world().exists(s.confirm)) world().create(s.confirm, panel.x - 290, panel.y + 700, "KoopEcht");
        return;
    }
}

void obj_infobox::on_draw(eng::Canvas& c) {
    if (object.empty()) return;
    const eng::Instance* panel = world().first(klein ? obj_uitleg_klein::kName : obj_uitleg_groot::kName);
    if (!panel) return;
    const bool drawn = draw_item_description(c, world().sprites(), g(), object, klein, panel->x, panel->y);
    if (drawn && !klein) create_confirm_button(*panel);
}

// --- dimming and panels ------------------------------------------------------------------------

void Melding::on_draw(eng::Canvas& c) {
    if (g().popup) c.rect(0, 0, world().room_width(), world().room_height(), eng::c_black, 0.6);
}

void obj_uitleg_klein::on_step() {
    if (!g().popup) destroy();
}

void obj_uitleg_klein::on_draw(eng::Canvas& c) {
    // Closed by a cross that steps after it: it goes at its next step, and shows nothing till then.
    if (g().popup) draw_self(c);
}

void obj_uitleg_groot::on_step() {
    if (!g().popup) destroy();
}

void obj_uitleg_groot::on_draw(eng::Canvas& c) {
    if (!g().popup) return;
    // Drawn before the panel, so the page is darkened and the panel is not.
    c.rect(0, 0, world().room_width(), world().room_height(), eng::c_black, 0.5);
    draw_self(c);
}

// --- the close cross ---------------------------------------------------------------------------

void obj_kruisje::on_create() {
    image_speed = 0;
    x = xx;
    y = yy;
    g().fixopenen = 0;
    // This only keeps the plain image until the pointer has left the cross once; a release over it
    // closes the popup either way.
    was_under_pointer = pointer_over();
}

void obj_kruisje::on_step() {
    if (pointer_over()) {
        image_index = was_under_pointer ? 0 : 1;
        if (released_over()) {
            close_popup(world());
            // Set after closing, as the start of the lock: obj_shop's next step takes 1 through 2
            // to 3, and the one after that returns it to 0. Controls that ask for 0 stay shut in
            // between.
            g().fixopenen = 1;
            play_effect("snd_button", 1);
        }
    } else {
        image_index = 0;
        was_under_pointer = false;
    }
    if (!g().popup) destroy();
}

void register_popup(eng::Registry& reg) {
    reg.add<obj_infobox>(obj_infobox::kName);
    reg.add<Melding>("Melding");
    reg.add<obj_uitleg_klein>(obj_uitleg_klein::kName, {.sprite = "spr_uitleg_klein"});
    reg.add<obj_uitleg_groot>(obj_uitleg_groot::kName, {.sprite = "spr_uitleg_groot_shop"});
    reg.add<obj_kruisje>(obj_kruisje::kName, {.sprite = "spr_kruisje_shop"});
}

}  // namespace game
