// The fixed frame of the shop rooms: the top bar with the coin balance, the bottom band and the
// back button. They follow the camera, so they stay put on the screen while a page scrolls.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_balk : public GameObject {
public:
    void on_create() override;
    void on_end_step() override;
    void on_draw(eng::Canvas& c) override;
};

class obj_balk_schaduw : public GameObject {
public:
    void on_create() override;
    void on_end_step() override;
    void on_draw(eng::Canvas& c) override;
};

class obj_knop_terug : public GameObject {
public:
    void on_create() override;
    void on_end_step() override;

private:
    void leave();
};

void register_shop_frame(eng::Registry& reg);

}  // namespace game
