/*
 * Turns the net's kind into reaches and tests a point against them. A caller looks its reaches up
 * first and passes them back with the net, so the box moves with the net while keeping the size
 * that was looked up.
 */
#include "round/catch_box.hpp"

#include <array>

#include "round/net.hpp"
#include "round/net_kinds.hpp"

namespace game {

namespace {

struct KindBox {
    const char* net;
    CatchBox box;
};

constexpr std::array<KindBox, 6> kGoodBoxes = {{
    {net_sprite::kartonnendoos, {185, 2}},
    {net_sprite::winkelmand, {185, 2}},
    {net_sprite::kerstslee, {185, 2}},
    {net_sprite::oven, {160, 2}},
    {net_sprite::airfryer, {160, 2}},
    {net_sprite::debaby, {110, 8}},
}};
constexpr CatchBox kPlainBox = {110, 2};

}  // namespace

CatchBox good_catch_box(const obj_vangnet& net) {
    for (const KindBox& k : kGoodBoxes)
        if (net.is_kind(k.net)) return k.box;
    return kPlainBox;
}

bool across_good_catch_box(double x, const obj_vangnet& net, double xxx) {
    return net.x - 130 < x && x < net.x + xxx;
}

bool down_good_catch_box(double y, const obj_vangnet& net, double yyy) {
    return net.y - yyy < y && y < net.y + 70;
}

bool in_good_catch_box(double x, double y, const obj_vangnet& net, double xxx, double yyy) {
    return down_good_catch_box(y, net, yyy) && across_good_catch_box(x, net, xxx);
}

double roll_bonus_factor(GameObject& snack, const obj_vangnet& net, double* roll) {
    const bool oven = net.is_kind(net_sprite::oven);
    if (!oven && !net.is_kind(net_sprite::airfryer)) return 1;
    // The draw is handed out before it is judged, so a losing 2 or 3 reaches the caller too.
    const int drawn = snack.random().irandom_range(1, 3);
    if (roll) *roll = drawn;
    if (drawn != 1) return 1;
    return oven ? 2 : 3;
}

double spoiled_touch_reach(const obj_vangnet& net, bool main_spoiled) {
    if (net.is_kind(net_sprite::kartonnendoos) || (main_spoiled && net.is_kind(net_sprite::winkelmand)))
        return 165;
    if (net.is_kind(net_sprite::oven)) return 140;
    return 100;
}

// With the net at 500, 1500 and a reach of 100, a snack touches while its x is between 420 and 600
// and its y between 1499 and 1530.
bool touches_net(double x, double y, const obj_vangnet& net, double xxx) {
    return net.y - 1 < y && y < net.y + 30 && net.x - 80 < x && x < net.x + xxx;
}

}  // namespace game
