// The falling candy cane: caught in the good snacks' box for a point and a candy cane for the
// round; never lost, it is simply gone below the view.
//
// It belongs to Parent_broodjes only, not to Parent_goede: the disco and a tapped burp sweep the
// good snacks away without paying, the water gun aims at good snacks and the spoiled snacks space
// themselves against them, and none of that should swallow or count a candy cane. The burning
// snack still marks it (it then counts as caught) and taking the continue clears it.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_snoepje : public GameObject {
public:
    static constexpr const char* kName = "obj_snoepje";
    static constexpr double kSpeed = 20;

    double points = 1;
    double snelheid = kSpeed;  // whatever the net's speed
    double xxx = 110;
    double yyy = 2;
    bool geraakt = false;
    bool punterbij = false;

    void on_create() override;
    void on_step() override;

private:
    void catch_it();
};

void register_candy_cane(eng::Registry& reg);

}  // namespace game
