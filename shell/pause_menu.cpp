/*
 * Two shared flags carry a pause: pauze marks the round as paused, pauze2 keeps the menu up. The
 * pause button raises both, and the menu object answers pauze2 by making its five buttons, which
 * it destroys once the flag drops. Continue drops pauze2 alone and leaves a countdown light
 * behind, and pauze falls when that light runs out. Home and restart clear both flags at once
 * through abandon_round, with no light.
 */
#include "shell/pause_menu.hpp"

#include <array>

#include "shell/obj_game.hpp"
#include "shell/round_access.hpp"
#include "shell/save_file.hpp"

namespace game {

namespace {

// The buttons keep a reference to their row, so the table must outlive them. Registration picks
// rows by index: 0 is music, 1 is sound.
const std::array<MenuToggle, 2> kToggles = {{
    {&Globals::muziek, "muziek", "spr_muziek_aan_pauze", "spr_muziek_aan_muis_pauze", "spr_muziek_uit_pauze",
     "spr_muziek_uit_muis_pauze"},
    {&Globals::geluid, "geluid", "spr_geluid_aan_pauze", "spr_geluid_aan_muis_pauze", "spr_geluid_uit_pauze",
     "spr_geluid_uit_muis_pauze"},
}};

constexpr const char* kEvent = "snd_event";

void go_home(GameObject& b) {
    abandon_round(b);
    b.world().goto_room("rm_home");
}

// pauze is left set here: the round stays paused until the light's end() clears it.
void resume_after_light(GameObject& b) {
    b.world().create("obj_stoplicht", b.view_w() / 2.0, b.view_h() / 4.0, "Menu");
    b.g().pauze2 = false;
    b.play_effect("snd_button", -1);
}

const std::array<MenuAct, 2> kMenuActs = {{
    {"spr_mainmenu_pauze", "spr_mainmenu_muis_pauze", go_home},
    {"spr_doorgaan_pauze", "spr_doorgaan_muis_pauze", resume_after_light},
}};

}  // namespace

// The menu's pause_all also catches effects cut off halfway, which would otherwise stay paused.
// The two names spared here are left to the callers.
void stop_paused_leftovers(Game& game) {
    eng::Sound& s = game.world.sound();
    for (const std::string& name : s.paused_sounds())
        if (name != game.g.liedje && name != kEvent) s.stop(name);
}

// --- the pause button -----------------------------------------------------------------------------

void obj_knop_settings::on_create() { g().pauze2 = false; }

void obj_knop_settings::on_step() {
    if (g().pauze2) return;
    if (!pointer_over()) {
        set_sprite("spr_knop_settings");
        return;
    }
    // With pauze set and pauze2 clear the light is still counting, so a tap cannot reopen the menu
    // then.
    if (g().pauze || !net_has_landed(world())) return;
    set_sprite("spr_knop_settings_muis");
    if (!input().released()) return;
    g().pauze = g().pauze2 = true;
    play_effect("snd_button", -1);
    for (const std::string& tune : {g().liedje, std::string(kEvent)})
        if (audio().is_playing(tune)) audio().pause(tune);
}

// --- the menu ---------------------------------------------------------------------------------------

void obj_menu_game::open() {
    // Disarms on_step's test, so one opening makes one set of buttons; close() arms it again.
    objectfix = false;
    auto make = [&](const char* type, double bx, double by) {
        return world().create(type, bx, by, "Menu")->handle();
    };
    muziek = make("obj_knop_muziek_pauze", 350, 475);
    geluid = make("obj_knop_geluid_pauze", 550, 475);
    home = make("obj_knop_mainmenu_pauze", 100, 750);
    restart = make("obj_knop_restart_pauze", 400, 750);
    start = make("obj_knop_doorgaan_pauze", 700, 750);
    // Everything holds still, but the click of the button that opened the menu.
    audio().pause_all();
    // pause_all has just caught the click too, so it is let go on by name.
    audio().resume("snd_button");
    g().pauze = true;
}

// Runs in each step without the menu, not just at its closing. Handles whose button is gone
// resolve to null and are skipped, so repeating it does no harm.
void obj_menu_game::close() {
    objectfix = true;
    for (eng::Handle h : {muziek, geluid, home, restart, start})
        if (eng::Instance* b = world().get(h)) b->destroy();
}

void obj_menu_game::on_step() {
    if (g().pauze2 && objectfix) open();
    if (!g().pauze2) close();
    // Coming back during the countdown also reopens the menu: objectfix is true again by then, so
    // open() follows in the next step. Under the round-end overlay no menu is raised.
    if (input().came_back() && !world().exists("obj_adofzo")) g().pauze = g().pauze2 = true;
}

void obj_menu_game::on_draw(eng::Canvas& c) {
    if (!g().pauze2) return;
    c.rect(0, 0, world().room_width(), world().room_height(), eng::c_black, 0.6);
    c.sprite(world().sprites().get("spr_pauze"), 0, world().room_width() / 2.0, 100);
}

// --- the countdown light ------------------------------------------------------------------------------

void obj_stoplicht::on_create() {
    leven = 220;
    play_effect("snd_stoplicht", -1);
}

void obj_stoplicht::end() {
    // Under the round-end overlay only the overlay's own buttons lift the pause.
    if (!world().exists("obj_adofzo")) g().pauze = false;
    // The music setting may have been switched off in the menu meanwhile, so it is read now rather
    // than at the pause.
    if (audio().is_paused(kEvent)) {
        if (g().muziek)
            audio().resume(kEvent);
        else
            audio().stop(kEvent);
    }
    stop_paused_leftovers(game());
    destroy();  // last: nothing may use the light after this
}

void obj_stoplicht::on_step() {
    leven -= 1;
    if (leven <= 0) {
        end();
        return;
    }
    if (g().pauze2) destroy();  // the menu opened again; pauze stays
}

// --- the menu's buttons ---------------------------------------------------------------------------------

void MenuToggleButton::flip(bool to) {
    // The click is tested before the flip: the sound toggle clicks going off, not going on.
    play_effect("snd_button", -1);
    g().*t_.setting = to;
    save().store({{t_.key, to}});
}

void MenuToggleButton::on_step() {
    const bool over = pointer_over();
    // After a flip the plain picture stays while the pointer rests on the button. Example: a
    // release on "on" shows off and sets klikaan; the next step keeps off, and a new press or
    // leaving and returning brings off_over.
    if (klikaan && !over) klikaan = false;
    // One flip per release: the state is read once, so a switch-off cannot switch on again in
    // the same step.
    const bool on = sprite_is(t_.on) || sprite_is(t_.on_over);
    if (!over) {
        set_sprite(g().*t_.setting ? t_.on : t_.off);  // the picture follows the setting
        return;
    }
    if (input().pressed() || !klikaan) set_sprite(on ? t_.on_over : t_.off_over);
    if (!input().released()) return;
    set_sprite(on ? t_.off : t_.on);
    flip(!on);
    klikaan = true;
}

// The tune and the disco music are stopped by name because stop_paused_leftovers spares both. The
// flags are globals that outlive the room, so a pause left set would carry over into the next one.
void abandon_round(GameObject& b) {
    Globals& g = b.g();
    drop_round_score(b);
    b.audio().stop(g.liedje);
    b.audio().stop(kEvent);
    stop_paused_leftovers(b.game());
    g.pauze = g.pauze2 = g.pauzezondervangnet = g.event = g.antischimmel = g.ads = false;
    g.scalepowerup = 0;
}

void MenuActButton::on_step() {
    set_sprite(pointer_over() ? b_.over : b_.plain);
    // Acts in the very step of the release, unlike restart, which waits out its press pattern.
    if (released_over()) b_.act(*this);
}

void obj_knop_restart_pauze::on_step() {
    // The release's step takes the count from 3 to 2, the next to 1, and the third restarts the
    // room; until then the pressed picture shows.
    if (press.step(released_over())) {
        set_sprite("spr_restart_pauze");
        abandon_round(*this);
        world().restart_room();
        return;
    }
    if (press.verslomeraan) set_sprite("spr_restart_muis_pauze");
}


void register_pause_menu(eng::Registry& reg) {
    reg.add<obj_knop_settings>("obj_knop_settings", {.sprite = "spr_knop_settings"});
    reg.add<obj_menu_game>("obj_menu_game");
    reg.add<obj_stoplicht>("obj_stoplicht", {.sprite = "spr_stoplicht"});
    reg.add("obj_knop_muziek_pauze", {.sprite = "spr_muziek_aan_pauze"},
            [] { return std::make_unique<MenuToggleButton>(kToggles[0]); });
    reg.add("obj_knop_geluid_pauze", {.sprite = "spr_geluid_aan_pauze"},
            [] { return std::make_unique<MenuToggleButton>(kToggles[1]); });
    reg.add("obj_knop_mainmenu_pauze", {.sprite = "spr_mainmenu_pauze"},
            [] { return std::make_unique<MenuActButton>(kMenuActs[0]); });
    reg.add<obj_knop_restart_pauze>("obj_knop_restart_pauze", {.sprite = "spr_restart_pauze"});
    reg.add("obj_knop_doorgaan_pauze", {.sprite = "spr_doorgaan_pauze"},
            [] { return std::make_unique<MenuActButton>(kMenuActs[1]); });
}

}  // namespace game
