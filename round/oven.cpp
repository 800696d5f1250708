#include "round/oven.hpp"

#include "round/net.hpp"
#include "round/net_perks.hpp"

namespace game {

void obj_oven::on_create() {
    depth = 599;  // from its first frame on, not only once it has drawn
}

void obj_oven::on_draw(eng::Canvas& c) {
    depth = 599;  // behind the snacks and the net
    const obj_vangnet* net = world().find<obj_vangnet>();
    if (!net) return;
    const bool open = any_in_band(*net, 200, 100, {"Parent_broodjes", "Parent_disco"});
    c.sprite(world().sprites().get("spr_oven2"), open ? 1 : 0, net->x, net->y);
}

void register_oven(eng::Registry& reg) {
    reg.add<obj_oven>(obj_oven::kName);
}

}  // namespace game
