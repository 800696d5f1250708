// The good snacks: they fall at a speed fixed at creation, are caught in the box around the net
// (scoring their points) or are missed past their loss line (costing the heart or the round).
// While one falls its base points are part of the global pointsindegame.
#pragma once

#include "round/good_snack_table.hpp"
#include "shell/game.hpp"

namespace game {

class obj_vangnet;

class GoodSnack : public GameObject {
public:
    explicit GoodSnack(const GoodSnackKind& kind) : kind_(kind) {}
    const GoodSnackKind& kind() const { return kind_; }

    double points = 0;    // what a catch scores before the double-points factor
    double snelheid = 0;  // pixels per step
    double xxx = 110;     // catch box, see catch_box.hpp
    double yyy = 2;
    bool geluidje = false;  // the oven or air-fryer bonus hit
    bool geraakt = false;   // marked from outside: caught at its next step, wherever it is
    bool punterbij = false;
    double particletimer = 0;  // the fantasy snack's sparks

    int trail() const { return trail_; }  // particle system, 0 for none

    void on_create() override;
    void on_step() override;
    void on_clean_up() override;

private:
    obj_vangnet* net() const;
    // Creation, in its order.
    void take_speed(const obj_vangnet* n);
    void take_bonus(const obj_vangnet& n);
    void start_trail();
    void take_skin();
    // Each step, in its order.
    void fall();
    bool in_box(const obj_vangnet* n) const;
    void catch_it(obj_vangnet* n);
    void net_reactions(obj_vangnet& n);
    void bonus_smoke();
    void sparks();
    void move_trail();
    void leave_burst();

    const GoodSnackKind& kind_;
    int trail_ = 0;
};

void register_good_snacks(eng::Registry& reg);

}  // namespace game
