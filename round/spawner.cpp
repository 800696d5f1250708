#include "round/spawner.hpp"

#include <cmath>

#include "round/net.hpp"
#include "round/net_kinds.hpp"
#include "round/santa.hpp"
#include "round/spawn_table.hpp"

namespace game {

namespace {

void spawn_at_top(obj_vangnet& net, const std::string& kind) {
    const double x = net.random().irandom_range(100, net.view_w() - 100);
    const double y = net.random().irandom_range(-200, -80);
    net.world().create(kind, x, y, "Broodjes");
}

void roll(obj_vangnet& net) {
    net.gekozenbroodje = net.random().irandom_range(1, 100);
    net.gekozenbeschimmeldbroodje = net.random().irandom_range(1, 100);
    net.broodje = snack_for_roll(net.g(), int(net.gekozenbroodje));
    net.beschimmeldbroodje = spoiled_for_roll(net.g(), int(net.gekozenbeschimmeldbroodje));
}

void shorten_interval(obj_vangnet& net) {
    double& limit = net.spawntimerlimit;
    if (limit > 20)
        limit -= 0.2;
    else if (limit > 15)
        limit -= 0.005;
    else if (limit > 14)
        limit -= 0.001;
}

void normal_spawn(obj_vangnet& net) {
    net.spawntimer += 1;
    if (net.spawntimer < net.spawntimerlimit) return;
    roll(net);
    // The rolled snack is not spawned then; the spoiled roll still counts.
    if (take_santas_present(net)) net.broodje = obj_cadeau::kName;
    spawn_at_top(net, net.broodje);
    net.spawntimer = 0;
    shorten_interval(net);
}

void extra_spoiled(obj_vangnet& net) {
    // A real draw below the limit, so the chance of a 1 stays exactly 1 in moeilijkerlimit once
    // the limit is no longer whole (79.5, 79, ...).
    net.moeilijker = std::floor(net.random().random_range(0, net.moeilijkerlimit)) + 1;
    if (net.moeilijker != 1) return;
    if (!net.g().antischimmel) spawn_at_top(net, kMainSpoiled);
    // The chance grows also while the anti-mould power-up holds the snack back.
    if (net.moeilijkerlimit > 30) net.moeilijkerlimit -= 0.5;
}

void periodic_spoiled(obj_vangnet& net) {
    net.spawntijdb += 1;
    if (net.spawntijdb <= net.spawntijdblimit) return;
    net.spawntijdb = 0;
    if (!net.g().antischimmel && !net.beschimmeldbroodje.empty()) spawn_at_top(net, net.beschimmeldbroodje);
    if (net.spawntijdblimit > 100) net.spawntijdblimit -= net.random().irandom_range(30, 35);
}

}  // namespace

void spawner_step(obj_vangnet& net) {
    if (net.is_kind(net_sprite::kerstslee)) santa_timer(net);
    normal_spawn(net);
    extra_spoiled(net);
    periodic_spoiled(net);
}

}  // namespace game
