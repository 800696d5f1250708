// The gold snacks (group Parent_goud): what the disco drops for the golden net. Each catch gives
// one coin on top of its points, with a coin pop-up.
#pragma once

#include "round/twin_snack.hpp"

namespace game {

class GoldSnack : public TwinSnack {
public:
    using TwinSnack::TwinSnack;
    void on_create() override;

protected:
    void before_score(obj_vangnet* n) override;
};

void register_gold_snacks(eng::Registry& reg);

}  // namespace game
