#include "round/net_kinds.hpp"

#include "round/disco.hpp"
#include "round/net.hpp"
#include "round/oven.hpp"

namespace game {

namespace {

void prepare_plastictas(obj_vangnet& n) {
    n.g().aantalrecycles += 1;
}

void prepare_debaby(obj_vangnet& n) {
    n.boerteller = n.random().irandom_range(40, 50);
}

void prepare_oven(obj_vangnet& n) {
    n.world().create(obj_oven::kName, n.x, n.y, n.layer);
}

void prepare_winkelmand(obj_vangnet& n) {
    // The bar is placed in the room, so it is there before the net: the basket's values hold from
    // the round's first disco on. The bar reads discolanger again at the end of every disco.
    n.discolanger = 5;
    if (auto* bar = n.world().find<obj_powerupbalk>()) bar->take_basket(n.discolanger, 102);
}

void prepare_pompoen(obj_vangnet& n) {
    n.g().halloweenskin = true;
}

void prepare_kerstslee(obj_vangnet& n) {
    n.timerkerstman = n.random().irandom_range(1800, 2700);
}

constexpr std::array<NetKind, 13> kKinds = {{
    {"vangnet", net_sprite::vangnet, 1, nullptr},
    {"plastictas", net_sprite::plastictas, 1, prepare_plastictas},
    {"debaby", net_sprite::debaby, 1, prepare_debaby},
    {"oven", net_sprite::oven, 1, prepare_oven},
    {"koetsjietas", net_sprite::koetsjietas, 2, nullptr},
    {"goudenvangnet", net_sprite::goudenvangnet, 3, nullptr},
    {"kartonnendoos", net_sprite::kartonnendoos, 1, nullptr},
    {"fortnighttas", net_sprite::fortnighttas, 1, nullptr},
    {"winkelmand", net_sprite::winkelmand, 1, prepare_winkelmand},
    {"pompoen", net_sprite::pompoen, 1, prepare_pompoen},
    {"kerstslee", net_sprite::kerstslee, 1, prepare_kerstslee},
    {"vriezer", net_sprite::vriezer, 1, nullptr},
    {"airfryer", net_sprite::airfryer, 1, nullptr},
}};

}  // namespace

const std::array<NetKind, 13>& net_kinds() {
    return kKinds;
}

}  // namespace game
