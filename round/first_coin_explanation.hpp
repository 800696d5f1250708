// The first-coin explanation: the points counter shows the points out of 10 and, at 10, opens a
// panel telling that every 10 points earn a coin, closed by its OK button. Play goes on behind it.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_counter : public GameObject {
public:
    static constexpr const char* kName = "obj_counter";
    void on_step() override;
    void on_draw(eng::Canvas& c) override;
};

class obj_uitleg : public GameObject {
public:
    static constexpr const char* kName = "obj_uitleg";
    bool knop = false;  // its OK button has been made (at the first drawing)
    void on_draw(eng::Canvas& c) override;
};

class obj_oke : public GameObject {
public:
    static constexpr const char* kName = "obj_oke";
    void on_create() override { image_speed = 0; }
    void on_step() override;
};

void register_first_coin_explanation(eng::Registry& reg);

}  // namespace game
