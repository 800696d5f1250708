/*
 * A release test made each step changes the shared balance directly; nothing is kept here.
 */
#include "round/developer_coins.hpp"

namespace game {

void obj_munteninspawnen::on_step() {
    if (released_over()) g().munten += 100;
}

void register_developer_coins(eng::Registry& reg) {
    reg.add<obj_munteninspawnen>(obj_munteninspawnen::kName, {.sprite = "spr_munt"});
}

}  // namespace game
