// The backpack's perk: every 120 counted steps a water gun rises beside the net, waits for a good
// snack in the top 100 pixels of the screen and shoots it; a hit snack counts as caught. The disco
// lowers the gun and its shot vanishes.
#pragma once

#include "engine/types.hpp"
#include "shell/game.hpp"

namespace game {

class obj_vangnet;

// The gun's timer, in the net's perk step.
void water_gun_timer(obj_vangnet& net);

class obj_geweer : public GameObject {
public:
    static constexpr const char* kName = "obj_geweer";
    static constexpr double kTop = 150;
    enum Fase { rising = 1, firing = 2, hit = 3, retracting = 4 };

    double hoogte = 0;  // pixels risen
    int fase = rising;
    eng::Handle inst;  // the good snack aimed at

    void on_create() override;
    void on_end_step() override;

private:
    void rise();
    bool retract();
    void look_for_a_target();
    void fire();
};

class obj_bullet : public GameObject {
public:
    static constexpr const char* kName = "obj_bullet";
    static constexpr double kSpeed = 40;
    void on_step() override;

private:
    void hit(obj_geweer& gun, eng::Instance& target);
};

// Degrees counterclockwise from the right, 90 straight up, from one point to another.
double point_direction(double x1, double y1, double x2, double y2);

void register_water_gun(eng::Registry& reg);

}  // namespace game
