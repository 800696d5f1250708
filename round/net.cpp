#include "round/net.hpp"

#include <cmath>

#include "round/distance_tracker.hpp"
#include "round/net_kinds.hpp"
#include "round/net_perks.hpp"
#include "round/spawner.hpp"
#include "round/tutorial_hand.hpp"
#include "shell/effects_objects.hpp"
#include "shell/selections.hpp"

namespace game {

// --- creation -----------------------------------------------------------------------------------

void obj_vangnet::on_create() {
    image_xscale = image_yscale = 1;
    image_index = 0;
    image_speed = 0;  // the perks pick the frames
    // The net is made during the room's start, so it gets no room start of its own: its
    // room-start work is done here.
    clear_round_power_ups();
    take_kind();
}

void obj_vangnet::clear_round_power_ups() {
    // No power-up carries over into a new round.
    g().verdubbel = 1;
    g().antischimmel = false;
}

void obj_vangnet::take_kind() {
    const NetKind& kind = net_kinds()[std::size_t(net_index(g()))];
    set_sprite(kind.sprite);
    muntenverdubbelen = kind.muntenverdubbelen;
    g().halloweenskin = false;  // only the pumpkin bucket puts the candy skins on
    if (kind.prepare) kind.prepare(*this);
}

void obj_vangnet::chew() {
    if (is_kind(net_sprite::debaby)) eten = true;
}

void obj_vangnet::count_for_box() {
    if (is_kind(net_sprite::kartonnendoos)) teller50 += 1;
}

void obj_vangnet::open_on_catch() {
    if (!is_kind(net_sprite::kartonnendoos) && !is_kind(net_sprite::winkelmand)) return;
    timervooranimatieact = true;
    timervooranimatie = 15;
}

// --- the drop into place ------------------------------------------------------------------------

bool obj_vangnet::home_items_falling() const {
    return world().exists("Parent_mainmenu");
}

void obj_vangnet::drop_into_place() {
    // Tested before moving: the net lands one step after reaching its line.
    if (y < 0.729 * view_h()) {
        if (!home_items_falling()) y += 25;
        return;
    }
    land();
}

void obj_vangnet::land() {
    start = true;
    world().create(obj_distancetraveld::kName, x, y, "Vogels");
    if (is_kind(net_sprite::plastictas)) plastic_bag_start_coin(*this);
    if (g().eerstekeerhetspelspelen) world().create(obj_hand::kName, x, y, "Hand");
    play_effect("snd_pop", -1);
    if (g().vibratie) game().vibrate(200, 100);
}

// --- the landed steps ---------------------------------------------------------------------------

void obj_vangnet::on_end_step() {
    if (!start)
        drop_into_place();
    else
        landed_step();
}

void obj_vangnet::landed_step() {
    stop_rumble();
    round_tune();
    pause_tune_for_menu();
    landing_shake();
    update_grab();
    if (g().pauze) return;
    squash();
    drag();
    if (!g().pauzezondervangnet && world().in_room("rm_game")) {
        speed_ramp();
        if (spawner_may_run()) spawner_step(*this);
        run_perks(*this);
    } else if (g().pauzezondervangnet && is_kind(net_sprite::debaby)) {
        image_index = 0;
    }
    coin_award(*this);
}

void obj_vangnet::stop_rumble() {
    if (audio().is_playing("snd_earthquake")) audio().stop("snd_earthquake");
}

void obj_vangnet::round_tune() {
    eng::Sound& s = audio();
    const std::string& tune = g().liedje;
    if (!g().muziek || g().pauze || g().event || s.is_playing("snd_event")) return;
    // Resumed from where it was paused; started again whenever it has ended.
    if (s.is_paused(tune))
        s.resume(tune);
    else if (!s.is_playing(tune) && !s.is_playing("snd_earthquake"))
        s.play(tune, 3, false);
}

void obj_vangnet::pause_tune_for_menu() {
    const std::string& tune = g().liedje;
    if (g().pauze2 && audio().is_playing(tune) && !audio().is_paused(tune)) audio().pause(tune);
}

void obj_vangnet::landing_shake() {
    if (tril) return;
    tril = true;
    screenshake(world(), 10, 5, 1);
}

void obj_vangnet::update_grab() {
    // Tested every step while held, so a finger slid onto the net grabs it; kept up to date
    // while paused, so a finger holding the net moves it as soon as the pause ends.
    const bool held = input().held();
    if (!held) bewegen = false;
    muis = held;
    if (held && contains_point(input().x(), input().y())) bewegen = true;
}

void obj_vangnet::squash() {
    if (animatie && !animatiefix) {
        image_xscale += 0.04;
        image_yscale -= 0.05;
        if (eng::approx(image_yscale, 0.85)) animatiefix = true;
    } else if (animatiefix) {
        // A catch during the recovery is dropped.
        image_xscale -= 0.04;
        image_yscale += 0.05;
        animatie = false;
        if (eng::approx(image_yscale, 1)) {
            image_xscale = image_yscale = 1;
            animatiefix = false;
        }
    }
}

void obj_vangnet::drag() {
    if (bewegen && muis) x = input().x() - (is_kind(net_sprite::oven) ? 25 : 0);
}

void obj_vangnet::speed_ramp() {
    if (g().event) return;  // the disco holds the pace where it is
    if (g().gevangen == 0)
        snelheid = 16.5;
    else if (snelheid < 26)
        snelheid = 16.5 + 0.5 * std::log2(g().gevangen);
}

bool obj_vangnet::spawner_may_run() const {
    return !g().event && !g().eventpauze;
}

void obj_vangnet::on_room_end() {
    g().spelbegonnen = false;
    g().scalepowerup = 0;
}

void register_net(eng::Registry& reg) {
    reg.add<obj_vangnet>(obj_vangnet::kName, {.sprite = net_sprite::vangnet});
}

}  // namespace game
