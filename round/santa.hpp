// The sled's perk: every 1800 to 2700 spawner steps Santa flies in from a side, hovers with a
// present ready, and flies out; the next snack spawned while he hovers is his present, worth 50
// coins when caught.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_vangnet;

// Santa's timer, first thing in each spawner step.
void santa_timer(obj_vangnet& net);
// Santa's present in place of the rolled snack: true (and the present is handed out) while he
// hovers with one ready.
bool take_santas_present(obj_vangnet& net);

class obj_kerstbaby : public GameObject {
public:
    static constexpr const char* kName = "obj_kerstbaby";

    double speedd = 4;       // pixels a step, + from the left, - from the right
    double timer = 120;      // steps of flying in
    bool timeraan = true;    // flying in
    double wachten = 120;    // steps of hovering
    bool timeraan2 = false;  // flying out
    double timer2 = 175;     // steps of flying out
    bool ikbesta = false;    // a present is ready for the spawner

    void on_create() override;
    void on_step() override;

private:
    bool aangekomen = false;  // the present was made ready once, at his arrival
};

class obj_cadeau : public GameObject {
public:
    static constexpr const char* kName = "obj_cadeau";
    static constexpr double kCoins = 50;

    double snelheid = 20;
    double xxx = 180;  // right reach of the catch box from the net's x
    double yyy = 2;    // the catch band starts this far above the net
    bool punterbij = false;

    void on_step() override;

private:
    void caught(obj_vangnet* net);
};

void register_santa(eng::Registry& reg);

}  // namespace game
