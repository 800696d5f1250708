#include "shell/obj_game.hpp"

#include <cmath>

#include "shell/draw.hpp"
#include "shell/owned.hpp"
#include "shell/save_file.hpp"

namespace game {

// --- creation ---------------------------------------------------------------------------------

void obj_game::make_save_object() {
    game().opslaanfile =
        std::make_unique<SaveFile>(world().services().save_area->folder(), *world().services().log,
                                   game().settings.save_seed);
    save().set_protection(2);
}

void obj_game::read_stored_values() {
    SaveFile& s = save();
    Highscore = s.get_number("highscore");
    for (const StoredNumber& n : stored_numbers()) g().*n.global = s.get_number(n.key);
    for (const StoredBool& b : stored_bools()) g().*b.global = s.get_bool(b.key);
    // Owned from the first start, whatever the file holds; nothing ever stores them.
    g().goudenkwamboletbroodje = g().diamantenkwamboletbroodje = true;
    g().koetsjietas = g().goudenvangnet = true;
}

void obj_game::count_owned_items() {
    for (bool Globals::*flag : snack_flags())
        if (g().*flag) g().hoeveelbroodjes += 1;
    for (bool Globals::*flag : tune_flags())
        if (g().*flag) g().hoeveelmuziek += 1;
    for (bool Globals::*flag : net_flags())
        if (g().*flag) g().hoeveelvangnetten += 1;
    for (bool Globals::*flag : background_flags())
        if (g().*flag) g().hoeveelachtergrond += 1;
    if (g().discotimer == 20) g().hoeveelupgrades += 1;
    if (g().hartjetimer == 5.5) g().hoeveelupgrades += 1;
}

void obj_game::count_start() {
    SaveFile& s = save();
    const double starts = g().aantalspelopstarten;
    s.load("0");
    s.set("aantalspelopstarten", starts + 1);
    g().aantalspelopstarten = s.get_number("aantalspelopstarten");
    s.save();
}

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
    g() = Globals{};
    raketpuntenlimit = random().choose({20, 25});
    ballontimer = random().irandom_range(1200, 1500);
    save().load("0");
    read_stored_values();
    count_owned_items();
    count_start();
    daily_reset();
    g().gamemagstarten += 1;
}

// --- steps --------------------------------------------------------------------------------------

void obj_game::on_step() {}

void obj_game::on_end_step() {
    // A held touch from the round is over once the pointer is up. This also frees the game-over
    // buttons when the release was lost (a cancelled touch, the app sent away while held).
    if (g().wachtmetklik && !input().held()) g().wachtmetklik = false;
    framefix = 0;
}

// --- rooms and app end --------------------------------------------------------------------------

void obj_game::on_room_start() {}

void obj_game::on_room_end() {}

void obj_game::on_game_end() {
    if (world().in_room("rm_game")) store_round_at_app_end();
}

void obj_game::store_round_at_app_end() {
    SaveFile& s = save();
    s.load("0");
    if (g().points > Highscore) s.set("highscore", g().points);
    s.set("puntentotaal", g().puntentotaal + g().points);
    s.set("aantalgamesgespeeld", g().aantalgamesgespeeld + 1);
    s.set("munten", g().munten + g().verkregenmunten);
    s.set("muntentotaal", g().muntentotaal + g().verkregenmunten);
    s.set("distancetraveld", g().distancetraveld);
    s.set("gevangentotaal", g().gevangentotaal);
    s.set("aantalballonnen", g().aantalballonnen);
    s.set("tijdgespeeld", g().tijdgespeeld);
    s.save();
}

// --- drawing ------------------------------------------------------------------------------------

std::string coins_text(double coins) {
    if (coins < 10000) return eng::number_to_text(std::floor(coins));
    // Without the last digit, in hundreds: 10000 -> 10, 10100 -> 10.10, 12345 -> 12.34.
    const double hundreds = std::floor(coins / 10) / 100;
    return eng::number_to_text(hundreds) + "K";
}

void obj_game::draw_home(eng::Canvas& c) {
    c.set_halign(eng::HAlign::center);
    draw_text_standard(c, 550, 500, "Highscore: " + eng::number_to_text(Highscore), 0);
    c.set_halign(eng::HAlign::left);
    c.sprite(world().sprites().get("spr_munt"), 0, 410, 675);
    draw_text_standard(c, 550, 685, coins_text(g().munten), 0);
    draw_text_standard(c, 550, 820, eng::number_to_text(std::floor(g().candycanes)), 0);
    c.sprite(world().sprites().get("spr_candycane"), 0, 460, 930, 0.75, 0.75);
}

void obj_game::draw_game_over(eng::Canvas& c) {
    const auto& spr = world().sprites();
    c.sprite(spr.get("spr_gameover1"), 0, 550, 80);
    c.set_halign(eng::HAlign::left);
    draw_text_standard(c, 300, 840, "  + " + eng::number_to_text(g().verkregenmunten), 0);
    c.sprite_stretched(spr.get("spr_munt"), 0, 200, 832, 105, 105);
    draw_text_standard(c, 700, 840, "  + " + eng::number_to_text(g().verkregencandycane), 0);
    c.sprite(spr.get("spr_candycane"), 0, 660, 950, 0.8, 0.8);
    c.set_halign(eng::HAlign::center);
    draw_text_standard(c, view_w() / 2.0, 600, eng::number_to_text(g().points), 0, eng::c_white, 1.5);
    draw_text_standard(c, view_w() / 2.0 + g().highscoreverplaatser, 1000,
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
    if (g().viewh == -4) g().viewh = world().camera().height;
}

}  // namespace game
