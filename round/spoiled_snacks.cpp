#include "round/spoiled_snacks.hpp"

#include <cmath>

#include "round/catch_box.hpp"
#include "round/good_snacks.hpp"
#include "round/heart.hpp"
#include "round/net.hpp"

namespace game {

// A speed of exactly 5, 10 or 15 fits none of the bands and gets 2, as speeds below 5 do: 12 gives
// 5, but 10 gives 2.
double shrink_rate(double s) {
    if (s > 5 && s < 10) return 3;
    if (s > 10 && s < 15) return 5;
    if (s > 15) return 6;
    return 2;
}

// --- creation -----------------------------------------------------------------------------------

void SpoiledSnack::on_create() {
    const obj_vangnet* n = world().find<obj_vangnet>();
    snelheid = (n ? n->snelheid : obj_vangnet::kStartSpeed) * random().random_range(1.2, 1.25);
    broodje = type_name();
    if (n) xxx = spoiled_touch_reach(*n, kind_.main);
    // Needs snelheid set first: a net speed of 10 gives a fall speed of 12 to 12.5, and so a rate
    // of 5.
    snelheidanimatie = shrink_rate(snelheid);
    verkleinen = animation_curve_effect(true, snelheidanimatie, 0, 0.8);
    hoeveel = 1;
    punterbij = geraakt = false;
    if (!kind_.skin_each_step) take_skin();
}

void SpoiledSnack::take_skin() {
    if (!g().halloweenskin) return;
    set_sprite("spr_snoepje");
    image_index = 7;
    image_speed = 0;
}

// --- each step ----------------------------------------------------------------------------------

void SpoiledSnack::on_step() {
    fall();
    touch_test(world().find<obj_vangnet>());
    shrink();
    // hoeveel starts at 1 and changes only in shrink, so an untouched snack does not get here.
    // Tested before geraakt: if both hold, the cost counts.
    if (hoeveel < 0.5) {
        lose_heart_or_round(*this);
        return;
    }
    if (geraakt) destroy();
}

void SpoiledSnack::fall() {
    if (!snacks_frozen(g())) y += snelheid;
}

void SpoiledSnack::touch_test(const obj_vangnet* n) {
    if (punterbij || !n || !touches_net(x, y, *n, xxx)) return;
    play_effect(g().oppakgeluid, -1);
    punterbij = true;
}

void SpoiledSnack::shrink() {
    // From the touch on, paused or not, also once it has left the band.
    if (!punterbij) return;
    hoeveel = verkleinen.run();
    image_xscale = image_yscale = hoeveel;
}

void SpoiledSnack::on_end_step() {
    if (kind_.skin_each_step) take_skin();
}

// --- drawing ------------------------------------------------------------------------------------

void SpoiledSnack::on_draw(eng::Canvas& c) {
    draw_self(c);
    if (!punterbij && placed_anew()) return;
    if (y >= view_h() + 100) destroy();  // touched or not, at no cost
}

bool SpoiledSnack::placed_anew() {
    // Compared with the topmost good snack in the lane (by bounding boxes): arrival times at the
    // net's height less than 15 steps apart start this snack again from the top.
    const obj_vangnet* n = world().find<obj_vangnet>();
    if (!n) return false;
    // Every member of Parent_goede is a good snack.
    const auto* top = dynamic_cast<const GoodSnack*>(
        world().topmost_in_rect(x - 130, y - 100, x + 130, y + 1200, "Parent_goede"));
    if (!top) return false;
    const double good_arrives = (n->y - top->y) / top->snelheid;
    const double own_arrives = (n->y - y) / snelheid;
    if (std::fabs(good_arrives - own_arrives) >= 15) return false;
    eng::World& w = world();
    const std::string kind = broodje;
    destroy();
    w.create(kind, w.random().irandom_range(80, 1000), -200, "Broodjes");
    return true;
}

// Each creator keeps a pointer to its table row and the snack a reference to it, so the table must
// outlive both.
void register_spoiled_snacks(eng::Registry& reg) {
    for (const SpoiledSnackKind& k : spoiled_snack_kinds())
        reg.add(k.name, {.parent = "Parent_bedorven", .sprite = k.sprite},
                [kind = &k] { return std::make_unique<SpoiledSnack>(*kind); });
}

}  // namespace game
