/*
 * Fills in the twin snack for its gold form: points come from the row alone, whatever the net, and
 * the coin is given in before_score.
 */
#include "round/gold_snacks.hpp"

#include "round/pop_ups.hpp"

namespace game {

void GoldSnack::on_create() {
    points = 2 * row().base_points;
}

void GoldSnack::before_score(obj_vangnet*) {
    g().verkregenmunten += 1;
    pop_up(world(), kCoinPopUp, false);
}

void register_gold_snacks(eng::Registry& reg) {
    for (const TwinRow& r : twin_rows())
        reg.add(r.gold, {.parent = "Parent_goud", .sprite = r.gold_sprite},
                [row = &r] { return std::make_unique<GoldSnack>(*row); });
}

}  // namespace game
