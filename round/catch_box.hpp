// The boxes around the net in which falling snacks count as caught (good snacks, the candy
// cane) or as touching (spoiled snacks), by the net's kind. All comparisons are strict: a snack
// exactly on an edge is outside. These are the snacks' own tests, not engine collisions.
#pragma once

namespace game {

class obj_vangnet;

struct CatchBox {
    double xxx;  // right extent from the net's x (the left one is always 130)
    double yyy;  // how far above the net's y the box begins (it ends 70 below)
};

CatchBox good_catch_box(const obj_vangnet& net);
bool in_good_catch_box(double x, double y, const obj_vangnet& net, double xxx, double yyy);

// The spoiled snacks' right reach from the net's x; the main spoiled snack reaches as far with
// the basket as with the box.
double spoiled_touch_reach(const obj_vangnet& net, bool main_spoiled);
bool touches_net(double x, double y, const obj_vangnet& net, double xxx);

}  // namespace game
