/*
 * Turns the net's counters and the snacks near it into frames, sounds and coins. run_perks chooses
 * by the net's sprite which perks get a turn, and their timers and flags stay in the net, so these
 * functions keep nothing between steps. In a landed step coin_award comes after the perks, and it
 * still runs when `pauzezondervangnet` skips them.
 */
#include "round/net_perks.hpp"

#include "round/burp.hpp"
#include "round/net.hpp"
#include "round/net_kinds.hpp"
#include "round/pop_ups.hpp"
#include "round/water_gun.hpp"

namespace game {

namespace {

// The coin sound, unless one still sounds; tells whether it played.
bool coin_sound(obj_vangnet& net, int priority) {
    if (!net.g().geluid || net.audio().is_playing("snd_coin")) return false;
    net.audio().play("snd_coin", priority, false, 1.1, net.random().random_range(1.5, 2));
    return true;
}

void zip(obj_vangnet& net) {
    const bool open = any_in_band(net, 700, 500, {"Parent_broodjes"});
    net.image_index = open ? 1 : 0;
    // The frame is set every step, but the sound waits for a change from the state last heard.
    if (open == net.geluidfix) return;
    net.geluidfix = open;
    net.play_effect(open ? "snd_ritsopen" : "snd_ritsdicht", 3);
}

void box_bonus(obj_vangnet& net) {
    // The count restarts at 0 whatever the excess, and the five coins are paid without the net's
    // factor.
    if (net.teller50 < 50) return;
    net.teller50 = 0;
    pop_up(net.world(), kCoinPopUp, true);
    if (coin_sound(net, 0)) net.play_effect("snd_toeter", -1);
    net.g().verkregenmunten += 5;
}

// open_on_catch sets 15: frame 1 holds for 14 steps and the 15th closes it. A catch in between
// starts the 15 again.
void catch_animation(obj_vangnet& net) {
    if (!net.timervooranimatieact) return;
    net.timervooranimatie -= 1;
    net.image_index = 1;
    if (net.timervooranimatie <= 0) {
        net.timervooranimatieact = false;
        net.image_index = 0;
        net.timervooranimatie = 60;
    }
}

void freezer_door(obj_vangnet& net) {
    // Frame 0 is the open lid.
    const bool near =
        any_in_band(net, 200, 100, {"Parent_broodjes", "Parent_disco", "obj_vlammendekwamboletbroodje"});
    net.image_index = near ? 0 : 1;
}

}  // namespace

// y grows downwards: for a net at 1400, 200 above and 100 below test 1200 to 1500.
bool any_in_band(const obj_vangnet& net, double above, double below,
                 std::initializer_list<std::string_view> types) {
    const eng::World& w = net.world();
    for (std::string_view t : types)
        if (w.instance_in_rect(0, net.y - above, 1080, net.y + below, t)) return true;
    return false;
}

// Points going from 9 to 31 pay on three successive steps, as the mark moves past 10, 20 and 30. A
// five-coin award moves it by 50, so it pays for those points in advance.
void coin_award(obj_vangnet& net) {
    Globals& g = net.g();
    if (g.points < net.pointsvoormunten) return;
    // Must come before the sums: making the pop-up settles whether this award is five coins.
    const PopUp* shown = pop_up(net.world(), kCoinPopUp, false);
    const bool five = shown && shown->five_coins;
    coin_sound(net, -1);
    net.pointsvoormunten += five ? 50 : 10;
    g.verkregenmunten += (five ? 5 : 1) * net.muntenverdubbelen;
}

void plastic_bag_start_coin(obj_vangnet& net) {
    pop_up(net.world(), kCoinPopUp, false);
    coin_sound(net, 0);
    net.g().verkregenmunten += 1;
}

void run_perks(obj_vangnet& net) {
    if (net.is_kind(net_sprite::debaby)) baby_frames_and_burps(net);
    if (net.is_kind(net_sprite::koetsjietas) || net.is_kind(net_sprite::fortnighttas)) zip(net);
    if (net.is_kind(net_sprite::fortnighttas)) water_gun_timer(net);
    if (net.is_kind(net_sprite::kartonnendoos)) box_bonus(net);
    if (net.is_kind(net_sprite::kartonnendoos) || net.is_kind(net_sprite::winkelmand)) catch_animation(net);
    if (net.is_kind(net_sprite::vriezer)) freezer_door(net);
}

}  // namespace game
