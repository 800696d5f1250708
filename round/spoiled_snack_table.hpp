// The twelve spoiled snacks: one behaviour (spoiled_snacks.hpp), one row each.
#pragma once

#include <array>

namespace game {

struct SpoiledSnackKind {
    const char* name;
    const char* sprite;
    bool main;            // the main snack's twin: the basket's touch box is as wide as the box's
    bool skin_each_step;  // takes the candy skin at each end of step instead of at creation
};

const std::array<SpoiledSnackKind, 12>& spoiled_snack_kinds();

}  // namespace game
