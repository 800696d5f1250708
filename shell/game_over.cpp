/*
 * Runs the way from a lost round to the game-over screen and out of it again. Setting the global
 * volgende above 0 starts a fade to black, which ends in rm_highscore; there a second fade
 * uncovers the screen. The buttons then clear the round's leftovers and lead to a new round or to
 * the home screen. The fades and the colour change of the mark count draw calls, not steps.
 */
#include "shell/game_over.hpp"

#include <algorithm>
#include <vector>

#include "shell/draw.hpp"
#include "shell/obj_game.hpp"

namespace game {

void obj_transition_start::on_draw_gui(eng::Canvas& c) {
    if (g().volgende > 0) {
        Alpha += 0.05;
        c.rect(0, 0, view_w(), view_h(), eng::c_black, std::min(Alpha, 1.0));
        // Latches the countdown, which from here on no longer depends on volgende. Black is full
        // after 20 draws and the room changes on the 41st, so the screen stays black for about as
        // long as it took to fade.
        dotransition = 1;
    }
    if (dotransition == 1) dotransition2 += 0.05;
    // On the 41st step of the fade (the tolerance keeps forty additions of 0.05 from counting).
    if (dotransition2 > 2 + eng::kTolerance) {
        world().goto_room("rm_highscore");
        g().volgende = 0;
    }
}

void obj_transition_end::on_draw_gui(eng::Canvas& c) {
    Alpha -= 0.05;
    // Alpha is lowered before drawing, so the first draw is at 0.95 and the 19th at 0.05. The
    // tolerance hides the rounding remainder on the 20th.
    if (Alpha > eng::kTolerance) c.rect(0, 0, view_w(), view_h(), eng::c_black, Alpha);
}

void obj_newhighscore::on_create() { kleur = random().choose({eng::c_yellow, eng::c_cyan, eng::c_lime}); }

void obj_newhighscore::on_draw(eng::Canvas& c) {
    c.set_halign(eng::HAlign::center);
    draw_text_shadow(c, x, y, "Nieuw!", 0, kleur, eng::c_black, 0, 5, 6, 1, 1, 1);
    c.set_halign(eng::HAlign::left);
    timer2 -= 1;
    if (timer2 <= 0) {
        timer2 = 20;
        std::vector<eng::Colour> others;
        for (eng::Colour k : {eng::c_yellow, eng::c_cyan, eng::c_lime, eng::c_red})
            if (k != kleur) others.push_back(k);
        // The current colour is one of the four candidates, so exactly three are left and 0..2
        // covers them. Adding a candidate means widening this range.
        kleur = others[std::size_t(random().irandom_range(0, 2))];
    }
}

void GameOverButton::act() {
    drop_round_score(*this);
    g().highscoreverplaatser = 0;
    g().soundafgespeeld2 = false;
    if (restart_) {
        // A double-coins claim must not leave the next round with its continue used.
        g().ads = false;
        world().goto_room("rm_game");
    } else {
        world().goto_room("rm_home");
        g().spelbegonnen = false;
    }
}

void GameOverButton::on_step() {
    // A release counts only over the button, and wachtmetklik is passed on as a block. The sprite
    // is chosen before act(), which may leave the room.
    const bool act_now = press.step(released_over(), !g().wachtmetklik);
    set_sprite(press.verslomeraan ? pressed_ : plain_);
    if (act_now) act();
}

void register_game_over(eng::Registry& reg) {
    reg.add("obj_knop_restart", {.sprite = "spr_knop_restart"},
            [] { return std::make_unique<GameOverButton>("spr_knop_restart", "spr_knop_restart_muis", true); });
    reg.add("obj_knop_mainmenu", {.sprite = "spr_knop_mainmenu"},
            [] { return std::make_unique<GameOverButton>("spr_knop_mainmenu", "spr_knop_mainmenu_muis", false); });
    reg.add<obj_transition_start>("obj_transition_start");
    reg.add<obj_transition_end>("obj_transition_end");
    reg.add<obj_newhighscore>("obj_newhighscore");
}

}  // namespace game
