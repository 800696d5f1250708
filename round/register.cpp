// The round's object types.
#include "round/candy_cane.hpp"
#include "round/distance_tracker.hpp"
#include "round/good_snacks.hpp"
#include "round/heart.hpp"
#include "round/net.hpp"
#include "round/oven.hpp"
#include "round/pop_ups.hpp"
#include "round/power_ups.hpp"
#include "round/scenery.hpp"
#include "round/score_display.hpp"
#include "round/spoiled_snacks.hpp"

namespace game {

namespace {
// The falling snacks' groups; other parts of the round act on whole groups. The disco and gold
// snacks fill the last two.
void register_snack_groups(eng::Registry& reg) {
    reg.add_group("Parent_broodjes");
    reg.add_group("Parent_goede", "Parent_broodjes");
    reg.add_group("Parent_bedorven", "Parent_broodjes");
    reg.add_group("Parent_disco");
    reg.add_group("Parent_goud");
}
}  // namespace

void register_round(eng::Registry& reg) {
    register_scenery(reg);
    register_power_ups(reg);
    register_snack_groups(reg);
    register_net(reg);
    register_oven(reg);
    register_good_snacks(reg);
    register_candy_cane(reg);
    register_spoiled_snacks(reg);
    register_heart(reg);
    register_distance_tracker(reg);
    register_score_display(reg);
    register_pop_ups(reg);
}

}  // namespace game
