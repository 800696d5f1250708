// The burning snack: it shoots down the warned lane, burns the snacks below it on its way (they
// then count for the player) and costs the heart, or the round, if it touches the net. The
// freezer net puts it out harmlessly.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_vangnet;

class obj_vlammendekwamboletbroodje : public GameObject {
public:
    static constexpr const char* kName = "obj_vlammendekwamboletbroodje";

    double snelheid = 50;         // pixels per step, fixed at creation
    double xxx = 100;             // right reach of the contact box from the net's x (left: 80)
    bool xx = false, yy = false;  // the two halves of the contact test, as last worked out
    bool punterbij = false;       // contact has been made

    void on_create() override;
    void on_step() override;

private:
    void fall();
    void burn_one_below();
    bool gone_off_the_bottom();
    bool called_off();
    bool touches(const obj_vangnet& net);
    void contact(const obj_vangnet& net);
    void explode();
};

void register_burning_snack(eng::Registry& reg);

}  // namespace game
