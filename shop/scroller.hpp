// The drag scroller of the tall shop pages: one finger drags the camera up and down, a lifted
// finger lets the page glide on, the camera stays inside the room, and the shop's controls ask
// it whether a lifted finger was a tap or the end of a drag. Only vertical pages exist.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_smoothview : public GameObject {
public:
    static constexpr const char* kName = "obj_smoothview";

    double drag_speed = 0;  // pixels per step; positive moves the camera down the room
    double speed_modifier = 0.7;
    double smooth = 0.02;  // share of the speed lost per step while gliding
    double limit = 2;      // the largest speed at which a lifted finger still taps
    double drag = 0;       // the anchor: the pointer's room y when the finger went down
    double stop = 0;       // 0 in the first step, so a finger from the last room does not throw the page
    double wachten = 1;

    void on_create() override;
    void on_step() override;
    void on_draw(eng::Canvas&) override {}
};

void smoothview_init(obj_smoothview& s, double speed_modifier, double smooth, double limit);
void smoothview_step(obj_smoothview& s, double stop);
bool smoothview_can_press(double speed, double limit);

}  // namespace game
