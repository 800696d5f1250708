// The spoiled snacks: mouldy twins that fall a fifth faster than the good ones. One that touches
// the net shrinks away along a curve and, once below half its size, costs the heart or the
// round. Untouched, each keeps itself from arriving at the net nearly together with the good
// snack in its lane by starting again from the top.
#pragma once

#include <string>

#include "round/spoiled_snack_table.hpp"
#include "shell/effects_objects.hpp"
#include "shell/game.hpp"

namespace game {

class obj_vangnet;

class SpoiledSnack : public GameObject {
public:
    explicit SpoiledSnack(const SpoiledSnackKind& kind) : kind_(kind) {}
    const SpoiledSnackKind& kind() const { return kind_; }

    double snelheid = 0;
    std::string broodje;  // the kind a re-placement creates: its own
    double xxx = 100;     // touch box, see catch_box.hpp
    double snelheidanimatie = 2;
    animation_curve_effect verkleinen{true, 2, 0, 0.8};
    double hoeveel = 1;      // its scale
    bool punterbij = false;  // has touched the net
    bool geraakt = false;    // burnt: removed at its next step, at no cost

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw(eng::Canvas& c) override;

private:
    void take_skin();
    void fall();
    void touch_test(const obj_vangnet* n);
    void shrink();
    bool placed_anew();

    const SpoiledSnackKind& kind_;
};

// The shrink rate for a fall speed (bounds exclusive).
double shrink_rate(double speed);

void register_spoiled_snacks(eng::Registry& reg);

}  // namespace game
