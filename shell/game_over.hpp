// The fade from a lost round to the game-over screen, the screen's fade-in and its "Nieuw!" mark.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_transition_start : public GameObject {
public:
    double Alpha = 0;
    double dotransition = 0;
    double dotransition2 = 0;
    void on_create() override { depth = -10000; }  // over everything
    void on_draw(eng::Canvas&) override {}
    void on_draw_gui(eng::Canvas& c) override;
};

class obj_transition_end : public GameObject {
public:
    double Alpha = 1;
    void on_create() override { depth = -10000; }
    void on_draw(eng::Canvas&) override {}
    void on_draw_gui(eng::Canvas& c) override;
};

class obj_newhighscore : public GameObject {
public:
    eng::Colour kleur = eng::c_yellow;
    double timer2 = 20;
    void on_create() override;
    void on_draw(eng::Canvas& c) override;
};

void register_game_over(eng::Registry& reg);

}  // namespace game
