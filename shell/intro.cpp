/*
 * Runs the intro logo and its line of text, and decides where the player goes next. obj_starter
 * moves itself from rm_beginvoorbegin to rm_begin, and once its waiting time is over each step
 * animates first and then tests for leaving. Growing and fading are two values of fase, which the
 * step code changes and the draw code reads. The way out also depends on gamemagstarten, a global
 * that obj_game raises when its creation is complete.
 */
#include "shell/intro.hpp"

#include <array>

#include "shell/achievements.hpp"
#include "shell/draw.hpp"

namespace game {

const IntroTip& intro_tip(int tip) {
    static const std::array<IntroTip, 7> tips = {{
        {"Tip: koop de oven zodra je alle broodjes hebt!", 0.6},
        {"Tip: knal de rode ballon voor een power-up!", 0.6},
        {"Wist je dat je hartje in 7 seconden weer vol is?", 0.6},
        {"Tip: tik op de boer van de baby!", 0.6},
        {"Het hoofdmenu verbergt geheimen...", 0.6},
        {"Tik nu op het scherm om dit over te slaan!", 0.6},
        {"Vrolijk kerstfeest!", 0.75},
    }};
    // Tips count from 1 and the array from 0, so tip 7 reads index 6; a number outside 1..7 gives
    // the first tip.
    return tips[std::size_t(tip >= 1 && tip <= 7 ? tip - 1 : 0)];
}

void obj_starter::on_create() {
    random().reseed();
    g().gamemagstarten = 0;
    tip = random().irandom_range(1, 7);
    image_xscale = image_yscale = 0;
    image_alpha = 1;
}

void obj_starter::animate() {
    if (fase == 1) {
        if (!sound) {
            sound = true;
            audio().play(geluid, 1, false);  // the intro plays whatever the sound setting
        }
        image_xscale += 0.2;
        image_yscale += 0.2;
        // Five steps of 0.2 reach full size. The fade below is a separate if, so its first step
        // already runs in the same call.
        if (eng::approx_ge(image_xscale, 1)) {
            fase = 2;
            timeraan = true;
        }
    }
    if (fase == 2) {
        image_alpha -= 0.0025;
        if (timeraan) {
            // Tested before the countdown, so with timer at 90 the sound comes on the 91st fading
            // step; clearing timeraan keeps it from repeating.
            if (timer == 0) {
                timeraan = false;
                audio().play("snd_hohoho", 1, false);
            }
            timer -= 1;
        }
    }
}

bool obj_starter::may_leave() const {
    // The fade loses 0.0025 a step, so alpha goes from 1 to 0.5 in 200 steps. Waiting for
    // gamemagstarten as well keeps the fade from leaving before obj_game has read the stored
    // values.
    const bool faded = fase == 2 && world().in_room("rm_begin") && eng::approx_le(image_alpha, 0.5) &&
                       g().gamemagstarten == 1;
    return faded || input().released();
}

void obj_starter::leave() {
    audio().stop_all();
    world().goto_room(g().eerstekeerhetspelspelen ? "rm_help1" : "rm_home");
    for (const char* a : {ach_starts_1, ach_starts_2, ach_starts_3, ach_starts_4}) game().increment(a, 1);
    destroy();  // last: nothing may use the intro object after this
}

void obj_starter::on_step() {
    wacht -= 1;
    if (world().in_room("rm_beginvoorbegin")) world().goto_room("rm_begin");
    // With wacht at 30 the first 29 steps stop here, and a tap released in them has no effect.
    if (wacht > 0) return;
    if (!world().in_room("rm_begin")) return;
    animate();
    if (may_leave()) leave();
}

void obj_starter::on_draw(eng::Canvas& c) {
    if (!world().in_room("rm_begin") || !sprite) return;
    if (fase == 1) {
        draw_self(c);
        return;
    }
    // A new offset for each draw makes the fading logo tremble; x and y themselves stay put, so it
    // cannot drift.
    const double dx = random().irandom_range(-3, 3);
    const double dy = random().irandom_range(-3, 3);
    c.sprite(*sprite, 0, x + dx, y + dy, image_xscale, image_yscale, 0, eng::c_white, image_alpha);
}

void obj_starter::on_draw_gui(eng::Canvas& c) {
    if (!world().in_room("rm_begin")) return;
    c.set_halign(eng::HAlign::left);
    if (g().eerstekeerhetspelspelen) {
        c.set_font("fnt_fortnight2");
        c.set_colour(eng::c_white);
        c.set_alpha(1);
        c.text(100, 1800, kEpilepsyNotice, 0.6, 0.6);
        return;
    }
    const IntroTip& t = intro_tip(tip);
    c.set_halign(eng::HAlign::center);
    draw_text_standard(c, view_w() / 2.0, 1725, t.text, 1, eng::c_white, t.scale);
    c.set_halign(eng::HAlign::left);
}

void obj_games_signin::on_create() { world().services().games->sign_in_check(); }

void register_intro(eng::Registry& reg) {
    // Persistent because the object has to survive its own change of room to rm_begin.
    reg.add<obj_starter>(obj_starter::kName, {.sprite = "spr_logo_intro", .persistent = true});
    reg.add<obj_games_signin>("obj_games_signin", {.visible = false});
    reg.add<GameObject>("obj_games_player", {.visible = false});
}

}  // namespace game
