// The members of one type or group, ordered for the rectangle query that wants the topmost
// member (the least y, the oldest among equal y). Built from the members as they stand; its
// answers stay those of a walk over the members only while none of them moves or changes its
// box. World keeps one per type for the length of a draw pass and checks that rule at the end
// (see World::topmost_in_rect).
#pragma once

#include <vector>

#include "engine/instance.hpp"

namespace eng {

class TopmostIndex {
public:
    // `members` in creation order; removed ones are left out.
    explicit TopmostIndex(const std::vector<Instance*>& members);

    // The first member, by y and then creation order, whose box as indexed meets the rectangle
    // (edges included; x1 <= x2 and y1 <= y2) and which is still alive.
    Instance* topmost(double x1, double y1, double x2, double y2) const;

    // A member, alive, whose y or box is no longer what was indexed; null while none is.
    const Instance* moved() const;

private:
    // How each member stood when indexed; a member without a sprite meets no rectangle.
    struct Kept {
        Instance* instance;
        double y;
        Box box;
        bool sprite;
    };
    // Those that can meet a rectangle, by y: each with the lowest bottom edge among itself and
    // those before it, and the highest top edge among itself and those after it. Both run in
    // order, so the first that may meet is found by halving and the walk ends once none can.
    struct Entry {
        Instance* instance;
        Box box;
        double bottom_so_far;
        double top_from_here;
    };
    std::vector<Kept> kept_;
    std::vector<Entry> sorted_;
};

}  // namespace eng
