// A developer aid: each release over it adds 100 coins to the balance, storing nothing and adding
// nothing to the lifetime total. No room places it.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_munteninspawnen : public GameObject {
public:
    static constexpr const char* kName = "obj_munteninspawnen";
    void on_step() override;
};

void register_developer_coins(eng::Registry& reg);

}  // namespace game
