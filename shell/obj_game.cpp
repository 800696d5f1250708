/*
 * Controls the game across its rooms: it loads the saved values into the shared Globals at
 * creation, then runs the duties of the current room on each step. Other objects mostly meet it
 * through those Globals, while a few flags and timers of its own make sure that one-time events
 * such as the coin credit, the record and the tunes do not repeat. Creation must load the save
 * before anything is read or counted. Progress goes back to the save file at the moments it is
 * earned, and a round cut short by the app ending is stored on the way out.
 */
#include "shell/obj_game.hpp"

#include <cmath>

#include <algorithm>
#include <array>

#include "shell/achievements.hpp"
#include "shell/draw.hpp"
#include "shell/selections.hpp"
#include "shell/owned.hpp"
#include "shell/save_file.hpp"
#include "shell/round_access.hpp"
#include "shell/round_setup.hpp"
#include "shell/save_schema.hpp"
#include "shell/shop_access.hpp"

namespace game {

// --- creation ---------------------------------------------------------------------------------

void obj_game::make_save_object() {
    game().make_save_object().set_protection(2);
}

void obj_game::read_stored_values() {
    SaveFile& s = save();
    Highscore = s.get_number("highscore");
    // A schema row holds pointers to Globals members; a null pointer means that the key has no
    // copy of that type, so it is skipped.
    for (const SaveKey& k : save_schema()) {
        if (k.number_copy) g().*k.number_copy = s.get_number(k.key);
        if (k.bool_copy) g().*k.bool_copy = s.get_bool(k.key);
    }
    // Owned from the first start, whatever the file holds; nothing ever stores them.
    g().goudenkwamboletbroodje = g().diamantenkwamboletbroodje = true;
    g().koetsjietas = g().goudenvangnet = true;
}

// Adds to the counters instead of setting them, so it relies on the fresh Globals made in
// on_create; a second call would count each owned item twice.
void obj_game::count_owned_items() {
    for (bool Globals::*flag : snack_flags())
        if (g().*flag) g().hoeveelbroodjes += 1;
    for (bool Globals::*flag : tune_flags())
        if (g().*flag) g().hoeveelmuziek += 1;
    for (bool Globals::*flag : net_flags())
        if (g().*flag) g().hoeveelvangnetten += 1;
    for (bool Globals::*flag : background_flags())
        if (g().*flag) g().hoeveelachtergrond += 1;
    // These two upgrades are counted by the exact value of their timers, not by a flag. If either
    // value changes where it is set, it must change here too.
    if (g().discotimer == 20) g().hoeveelupgrades += 1;
    if (g().hartjetimer == 5.5) g().hoeveelupgrades += 1;
}

void obj_game::count_start() {
    const double starts = g().aantalspelopstarten;
    save().store([&](SaveFile& s) {
        s.set("aantalspelopstarten", starts + 1);
        g().aantalspelopstarten = s.get_number("aantalspelopstarten");
    });
}

// From month 1 day 31 to month 2 day 1 the day gets smaller but the month larger, so it is a new
// day. A new day stores the date and an adslimit of 3; otherwise the stored adslimit is read back.
void obj_game::daily_reset() {
    SaveFile& s = save();
    g().jaar = s.get_number("jaar");
    g().maand = s.get_number("maand");
    g().dag = s.get_number("dag");
    const eng::LocalDate today = world().services().clock->today();
    g().jaar2 = today.year;
    g().maand2 = today.month;
    g().dag2 = today.day;
    // Each part compared by itself, so a clock set back still gives a new day now and then.
    g().newDay = g().jaar2 > g().jaar || g().maand2 > g().maand || g().dag2 > g().dag;
    if (g().newDay) {
        s.store({{"jaar", g().jaar2}, {"maand", g().maand2}, {"dag", g().dag2}});
        g().adslimit = 3;
        s.store({{"adslimit", g().adslimit}});
    } else {
        g().adslimit = s.get_number("adslimit");
    }
}

void obj_game::on_create() {
    depth = -1;  // its texts go over the screen's objects
    make_save_object();
    // Must come before the loading below, which fills this fresh copy; a reset any later would
    // wipe the values just read.
    g() = Globals{};
    raketpuntenlimit = random().choose({20, 25});
    ballontimer = random().irandom_range(1200, 1500);
    save().load(kSavePrefix);
    read_stored_values();
    count_owned_items();
    count_start();
    daily_reset();
    tell_chosen_needs(world(), g());
    // Last, because the intro's fade waits for this value before it leaves for the next room.
    g().gamemagstarten += 1;
}

// --- steps --------------------------------------------------------------------------------------

void obj_game::on_step() {
    back_key_in_catalogue_rooms();
    if (world().in_room("rm_highscore")) game_over_duties();
    coin_credit();
    if (world().in_room("rm_home")) home_duties();
    if (world().in_room("rm_game")) game_room_duties();
    escape_key();
}

void obj_game::back_key_in_catalogue_rooms() {
    static constexpr std::array<const char*, 4> rooms = {"rm_shop_achtergronden", "rm_shop_broodjes",
                                                         "rm_shop_geluidjes", "rm_shop_netten"};
    if (!input().key_pressed(eng::key_back)) return;
    if (std::none_of(rooms.begin(), rooms.end(), [&](const char* r) { return world().in_room(r); })) return;
    if (!g().popup) {
        world().goto_room("rm_home");
        play_effect("snd_button", -1);
        return;
    }
    // One press closes the open popup instead; the room stays.
    close_popup_keeping_form(world());
}

// Wider scores get a larger shift: in a view 1080 wide, a best of 99 gives 120 and a best of 450
// gives 135. Above 99999 the current shift is kept.
double highscore_shift(double best, double current, double view_width) {
    if (best <= 99) return view_width / 9;
    if (best <= 999) return view_width / 8;
    if (best <= 9999) return view_width / 7;
    if (best <= 99999) return view_width / 6;
    return current;
}

void obj_game::firework_at_random_place(eng::Colour colour) {
    const double fx = random().irandom_range(0, view_w());
    const double fy = random().irandom_range(100, view_h() - 100);
    world().effects().create(eng::EffectKind::firework, fx, fy, eng::effect_large, colour, depth);
}

void obj_game::new_best_score() {
    // An equal score is no record. Raising Highscore below makes this test fail on the next step,
    // so one record is handled once although this runs on every step in the room.
    if (!(g().points > Highscore)) return;
    save().store({{"highscore", g().points}});
    Highscore = g().points;
    world().create("obj_newhighscore", view_w() / 4.0, 1000, "Instances_1");
    g().highscoreverplaatser = highscore_shift(Highscore, g().highscoreverplaatser, view_w());
    // highscore selects the tune in game_over_tunes, which clears it again. vuurwerk keeps the
    // fireworks coming until the home screen's start-up code switches it off.
    highscore = true;
    vuurwerk = true;
    for (eng::Colour c : {eng::c_red, eng::c_dkgreen, eng::c_cyan, eng::c_yellow, eng::c_red, eng::c_dkgreen,
                          eng::c_cyan, eng::c_yellow})
        firework_at_random_place(c);
    game().submit_highscore(Highscore);
    game().increment(ach_new_highscore, 1);
}

// Runs after new_best_score in the same step, so highscore already tells which tune fits. With the
// sound setting off nothing is marked as played.
void obj_game::game_over_tunes() {
    if (!g().geluid) return;
    if (!highscore && !g().soundafgespeeld) {
        audio().stop_all();
        audio().play("snd_gameover", -1, false);
        g().soundafgespeeld = true;
    }
    if (highscore && !g().soundafgespeeld2) {
        audio().stop_all();
        audio().play("snd_gameoverpositief2", -1, false);
        highscore = false;
        g().soundafgespeeld2 = true;
        // highscore is false from here on, so without this mark the next step would stop this tune
        // and play the other one.
        g().soundafgespeeld = true;
    }
}

void obj_game::fireworks() {
    if (!vuurwerk) return;
    vuurwerktimer -= 1;
    if (vuurwerktimer > 0) return;
    vuurwerktimer = 120;
    firework_at_random_place(random().choose({eng::c_yellow, eng::c_dkgreen, eng::c_cyan, eng::c_red}));
}

void obj_game::game_over_duties() {
    new_best_score();
    game_over_tunes();
    keep_the_sky_filled(world(), true, true);
    fireworks();
}

// Pays the round's coins out once: verkregenmuntenfix closes the gate until drop_round_score opens
// it again. Both totals go into one store, so the file cannot hold one without the other.
void obj_game::coin_credit() {
    if (!world().in_room("rm_highscore") || !(g().verkregenmunten > 0) || verkregenmuntenfix != 0) return;
    verkregenmuntenfix = 1;
    g().munten += g().verkregenmunten;
    g().muntentotaal += g().verkregenmunten;
    save().store({{"munten", g().munten}, {"muntentotaal", g().muntentotaal}});
}

void obj_game::home_duties() {
    const char* tune = "snd_kerstmuziekmainmenu";
    // Checked on every step, so flipping the music button starts or stops the tune without the
    // button knowing about it. The is_playing tests prevent a restart on each step.
    if (g().muziek && !audio().is_playing(tune)) audio().play(tune, 100, true);
    if (!g().muziek && audio().is_playing(tune)) audio().stop(tune);
    keep_the_sky_filled(world(), true, true);
}

void obj_game::power_up_timer() {
    if (g().powerup.empty() || world().exists("obj_timerpowerup")) return;
    // Two outcomes exist: this name gives antischimmel, and any other non-empty name doubles.
    const bool anti = g().powerup == "pu_nietbeschimmeld";
    start_power_up(world(), anti, 20, 20);
    if (anti)
        g().antischimmel = true;
    else
        g().verdubbel = 2;
}

// The countdown stands still while a balloon exists or the game is paused, so the 1200..1500 steps
// are counted from the moment the last balloon is gone.
void obj_game::red_balloon() {
    if (world().exists("obj_ballon")) return;
    if (g().pauze || g().pauzezondervangnet) return;
    ballontimer -= 1;
    if (ballontimer > 0) return;
    world().create("obj_ballon", random().irandom_range(300, view_w() - 300), -300, "Ballon");
    ballontimer = random().irandom_range(1200, 1500);
}

void obj_game::burning_snack_warning() {
    if (g().raketpunten < raketpuntenlimit) return;
    world().create("obj_waarschuwing", random().irandom_range(150, view_w() - 150), 300, "Waarschuwing");
    g().raketpunten = 0;
    // Warnings come at ever shorter intervals: the limit starts at 20 or 25 and loses 0.1 or 0.2
    // each time, down to 10. From 20, with the larger loss each time, that takes about 50
    // warnings.
    if (raketpuntenlimit > 10) {
        raketpuntenlimit -= random().choose({0.1, 0.2});
        if (raketpuntenlimit < 10) raketpuntenlimit = 10;
    }
}

// eventpauze ends by itself here; the timer is set back to 180 steps for the next time before the
// flag is cleared.
void obj_game::calm_after_disco() {
    if (!g().eventpauze) return;
    eventtimer -= 1;
    if (eventtimer <= 0) {
        eventtimer = 180;
        g().eventpauze = false;
    }
}

void obj_game::game_room_duties() {
    g().tijdgespeeld += 1;
    power_up_timer();
    keep_the_sky_filled(world(), true, false);
    red_balloon();
    burning_snack_warning();
    calm_after_disco();
    keep_the_sky_filled(world(), false, true);
}

void obj_game::escape_key() {
    if (!world().in_room("rm_game") || !input().key_pressed(eng::key_escape)) return;
    if (!g().pauze) {
        g().pauze = true;
        // Stays set until on_end_step, so the branch that lifts the pause is shut for the rest of
        // the step that began it.
        framefix = 1;
    } else if (framefix == 0 && !g().pauze2 && !world().exists("obj_adofzo")) {
        // While the pause menu or the round-end overlay is up only their own buttons lift the
        // pause: the round must not run on behind them.
        g().pauze = false;
    }
}

void obj_game::on_end_step() {
    // A held touch from the round is over once the pointer is up. This also frees the game-over
    // buttons when the release was lost (a cancelled touch, the app sent away while held).
    if (g().wachtmetklik && !input().held()) g().wachtmetklik = false;
    framefix = 0;
}

// --- rooms and app end --------------------------------------------------------------------------

void obj_game::start_round_room() {
    // Net 3 starts 25 to the left of the middle: in a room 1080 wide that is 515 instead of 540.
    // The net begins above the room, at y -400.
    const double nx = world().room_width() / 2.0 - (net_index(g()) == 3 ? 25 : 0);
    eng::Instance* net = world().create("obj_vangnet", nx, -400, "Speler");
    // Read from the net's own sprite, so the net has to be created first.
    g().oppakgeluid = net->sprite_is("spr_debaby2") ? "snd_etenbaby" : "snd_oppakken";
    g().liedje = next_round_tune(g());
}

void obj_game::on_room_start() {
    if (world().in_room("rm_game")) start_round_room();
    if (world().in_room("rm_highscore"))
        save().store({{"gevangentotaal", g().gevangentotaal},
                      {"aantalboeren", g().aantalboeren},
                      {"aantalballonnen", g().aantalballonnen},
                      {"aantalrecycles", g().aantalrecycles}});
}

void obj_game::on_room_end() {
    if (world().in_room("rm_game") && audio().is_playing(g().liedje)) audio().stop(g().liedje);
}

void obj_game::on_game_end() {
    if (world().in_room("rm_game")) store_round_at_app_end();
}

// The coins of a running round are normally credited in rm_highscore, which is not reached when
// the app ends, so the sums are made here: 500 coins with 12 earned are stored as 512. Only the
// file gets the new totals; the Globals keep their values.
void obj_game::store_round_at_app_end() {
    const Globals& gl = g();
    save().store([&](SaveFile& s) {
        if (gl.points > Highscore) s.set("highscore", gl.points);
        s.set("puntentotaal", gl.puntentotaal + gl.points);
        s.set("aantalgamesgespeeld", gl.aantalgamesgespeeld + 1);
        s.set("munten", gl.munten + gl.verkregenmunten);
        s.set("muntentotaal", gl.muntentotaal + gl.verkregenmunten);
        s.set("distancetraveld", gl.distancetraveld);
        s.set("gevangentotaal", gl.gevangentotaal);
        s.set("aantalballonnen", gl.aantalballonnen);
        s.set("tijdgespeeld", gl.tijdgespeeld);
    });
}

// --- drawing ------------------------------------------------------------------------------------

void drop_round_score(GameObject& b) {
    b.play_effect("snd_button", -1);
    b.g().points = b.g().verkregenmunten = 0;
    // Opens coin_credit for the next round. The earned coins are set to zero first, so the old
    // ones cannot be paid out again.
    if (auto* c = b.world().find<obj_game>()) c->verkregenmuntenfix = 0;
}

void obj_game::draw_home(eng::Canvas& c) {
    c.set_halign(eng::HAlign::center);
    draw_text_outlined(c, 550, 500, "Highscore: " + eng::number_to_text(Highscore), 0);
    c.set_halign(eng::HAlign::left);
    c.sprite(world().sprites().get("spr_munt"), 0, 410, 675);
    draw_text_outlined(c, 550, 685, coins_text(g().munten), 0);
    // The amount may have a fraction, which is rounded down for display: 3.75 shows as 3.
    draw_text_outlined(c, 550, 820, eng::number_to_text(std::floor(g().candycanes)), 0);
    c.sprite(world().sprites().get("spr_candycane"), 0, 460, 930, 0.75, 0.75);
}

void obj_game::draw_game_over(eng::Canvas& c) {
    const auto& spr = world().sprites();
    c.sprite(spr.get("spr_gameover1"), 0, 550, 80);
    c.set_halign(eng::HAlign::left);
    draw_text_outlined(c, 300, 840, "  + " + eng::number_to_text(g().verkregenmunten), 0);
    c.sprite_stretched(spr.get("spr_munt"), 0, 200, 832, 105, 105);
    draw_text_outlined(c, 700, 840, "  + " + eng::number_to_text(g().verkregencandycane), 0);
    c.sprite(spr.get("spr_candycane"), 0, 660, 950, 0.8, 0.8);
    c.set_halign(eng::HAlign::center);
    draw_text_outlined(c, view_w() / 2.0, 600, eng::number_to_text(g().points), 0, eng::c_white, 1.5);
    // The shift comes from highscore_shift when a record is set, and moves this line to the right
    // of the middle.
    draw_text_outlined(c, view_w() / 2.0 + g().highscoreverplaatser, 1000,
                       "Highscore: " + eng::number_to_text(Highscore), 0);
    c.set_halign(eng::HAlign::left);
}

void obj_game::on_draw(eng::Canvas& c) {
    if (world().in_room("rm_home"))
        draw_home(c);
    else if (world().in_room("rm_highscore"))
        draw_game_over(c);
}

void obj_game::on_draw_gui(eng::Canvas&) {
    // The camera height is copied once; after that the test no longer holds and viewh is left
    // alone.
    if (g().viewh == -4) g().viewh = world().camera().height;
}

}  // namespace game
