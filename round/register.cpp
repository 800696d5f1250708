// The round's object types.
#include "round/burning_snack.hpp"
#include "round/burp.hpp"
#include "round/burp_secret.hpp"
#include "round/candy_cane.hpp"
#include "round/developer_coins.hpp"
#include "round/disco.hpp"
#include "round/disco_snacks.hpp"
#include "round/distance_tracker.hpp"
#include "round/first_coin_explanation.hpp"
#include "round/gold_snacks.hpp"
#include "round/good_snacks.hpp"
#include "round/heart.hpp"
#include "round/net.hpp"
#include "round/oven.hpp"
#include "round/pop_ups.hpp"
#include "round/power_ups.hpp"
#include "round/santa.hpp"
#include "round/scenery.hpp"
#include "round/score_display.hpp"
#include "round/spoiled_snacks.hpp"
#include "round/tutorial_hand.hpp"
#include "round/warning.hpp"
#include "round/water_gun.hpp"
#include "shell/round_access.hpp"

namespace game {

namespace {
// The falling snacks' groups; other parts of the round act on whole groups. The gold snacks
// count as disco snacks too: the disco's backdrop and music wait for the last of them to go, as
// they do for the disco snacks, instead of blinking away every 120 steps with the golden net.
void register_snack_groups(eng::Registry& reg) {
    reg.add_group("Parent_broodjes");
    reg.add_group("Parent_goede", "Parent_broodjes");
    reg.add_group("Parent_bedorven", "Parent_broodjes");
    reg.add_group("Parent_disco");
    reg.add_group("Parent_goud", "Parent_disco");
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
    register_warning(reg);
    register_burning_snack(reg);
    register_tutorial_hand(reg);
    register_first_coin_explanation(reg);
    register_burp_secret(reg);
    register_developer_coins(reg);
    register_disco(reg);
    register_gold_snacks(reg);
    register_disco_snacks(reg);
    register_burp(reg);
    register_water_gun(reg);
    register_santa(reg);
}

}  // namespace game
