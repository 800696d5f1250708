// The disco snacks (group Parent_disco): what the disco drops for every net but the golden one.
// They take the catch band and the bonus of the net in use and, but for the house roll's twin,
// flash through the disco colours.
#pragma once

#include "engine/types.hpp"
#include "round/twin_snack.hpp"

namespace game {

class DiscoSnack : public TwinSnack {
public:
    using TwinSnack::TwinSnack;

    double kans = 0;  // the bonus roll, 1..3 with the oven or the air fryer, else 0
    bool geluidje = false;
    eng::Colour kleur = eng::c_white;
    double kleurtimer = 7;

    void on_create() override;

protected:
    void after_count(obj_vangnet* n) override;
    void every_step() override;

private:
    void take_net(obj_vangnet& n);
    void take_colour(eng::Colour c);
};

void register_disco_snacks(eng::Registry& reg);

}  // namespace game
