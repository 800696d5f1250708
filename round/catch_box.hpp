// The boxes around the net in which falling snacks count as caught (good snacks, the candy
// cane) or as touching (spoiled snacks), by the net's kind. All comparisons are strict: a snack
// exactly on an edge is outside. These are the snacks' own tests, not engine collisions.
#pragma once

namespace game {

class GameObject;
class obj_vangnet;

struct CatchBox {
    double xxx;  // right extent from the net's x (the left one is always 130)
    double yyy;  // how far above the net's y the box begins (it ends 70 below)
};

CatchBox good_catch_box(const obj_vangnet& net);
// The box's two halves: across (130 left of the net's x to xxx right of it) and down (yyy above
// the net's y to 70 below it). A snack is in the box when it is in both.
bool across_good_catch_box(double x, const obj_vangnet& net, double xxx);
bool down_good_catch_box(double y, const obj_vangnet& net, double yyy);
bool in_good_catch_box(double x, double y, const obj_vangnet& net, double xxx, double yyy);

// The oven's and the air fryer's bonus, settled once per snack at its creation: with either net a
// roll of 1..3 is drawn (into `roll` when given) and a 1 makes the points' factor 2 (oven) or 3
// (air fryer). Any other net draws nothing and leaves `roll` alone. Returns the factor, else 1.
double roll_bonus_factor(GameObject& snack, const obj_vangnet& net, double* roll = nullptr);

// The spoiled snacks' right reach from the net's x; the main spoiled snack reaches as far with
// the basket as with the box.
double spoiled_touch_reach(const obj_vangnet& net, bool main_spoiled);
bool touches_net(double x, double y, const obj_vangnet& net, double xxx);

}  // namespace game
