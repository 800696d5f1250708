// The oven net's body: drawn behind the round's objects under the lid (the net itself), its
// door open while a snack is near.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_oven : public GameObject {
public:
    static constexpr const char* kName = "obj_oven";
    void on_create() override;
    void on_draw(eng::Canvas& c) override;
};

void register_oven(eng::Registry& reg);

}  // namespace game
