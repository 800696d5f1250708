// The round's points, big, a quarter of the view down.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_score : public GameObject {
public:
    static constexpr const char* kName = "obj_score";
    void on_draw(eng::Canvas& c) override;
};

void register_score_display(eng::Registry& reg);

}  // namespace game
