/*
 * Makes a pop-up grow, shrink and destroy itself, driven by one table row for each object name.
 * The registered factory hands the row to the PopUp, and on_create takes the starting counts and
 * frame from it. With frame -1 it also settles the award's size, which the net reads back from the
 * returned object.
 */
#include "round/pop_ups.hpp"

#include "round/net.hpp"

namespace game {

namespace {

constexpr std::array<PopUpKind, 3> kKinds = {{
    {kCoinPopUp, "spr_muntverschijnen", 1, 60, 0.0166, 60, -1},
    {kCandyPopUp, "spr_snoepverschijn", 1, 60, 0.0166, 60, 0},
    {kPresentPopUp, "spr_muntverschijnen", 0, 120, 0.0083, 120, 4},
}};

}  // namespace

const std::array<PopUpKind, 3>& pop_up_kinds() {
    return kKinds;
}

void PopUp::show_award() {
    // Frames 0 and 1: a single award, plain or doubled; 2 and 3: a five-coin award.
    if (toeter) {
        five_coins = true;  // the box bonus; the net's mark stays for its own award
        image_index = 2;
        return;
    }
    obj_vangnet* net = world().find<obj_vangnet>();
    five_coins = net && net->fixmunten;
    if (five_coins) net->fixmunten = false;  // spent: the next award is a single one again
    const bool doubled = net && net->muntenverdubbelen == 2;
    // Five coins with a factor of 2 give 2 + 1, frame 3.
    image_index = (five_coins ? 2 : 0) + (doubled ? 1 : 0);
}

void PopUp::scale_to(double units) {
    image_xscale = image_yscale = units * kind_.scale_per_unit;
}

void PopUp::on_create() {
    leven = kind_.leven;
    leven2 = kind_.leven2;
    image_speed = 0;
    if (kind_.frame >= 0)
        image_index = kind_.frame;
    else
        show_award();
    scale_to(leven);
}

// A coin pop-up starts at 1 and reaches 58 in 19 steps. The 20th makes 61, so leven2 takes over at
// 58 and hits 0 on step 49.
void PopUp::on_step() {
    leven += 3;
    if (leven < kind_.grow_until) {
        scale_to(leven);
        return;
    }
    leven2 -= 2;
    scale_to(leven2);
    if (leven2 <= 0) destroy();
}

PopUp* pop_up(eng::World& w, const char* name, bool toeter) {
    const double x = w.random().irandom_range(200, w.view_width() - 200);
    const double y = w.random().irandom_range(300, w.view_height() - 600);
    return w.create_as<PopUp>(name, x, y, "muntenoppak", [toeter](PopUp& p) { p.toeter = toeter; });
}

void register_pop_ups(eng::Registry& reg) {
    // The pointer stays valid because kKinds lasts as long as the program; kind_ refers to the
    // same row.
    for (const PopUpKind& k : kKinds)
        reg.add(k.name, {.sprite = k.sprite}, [kind = &k] { return std::make_unique<PopUp>(*kind); });
}

}  // namespace game
