// The coins of a round and the passive perks that live in the net, run from its end of step.
#pragma once

#include <initializer_list>
#include <string_view>

namespace game {

class obj_vangnet;

// Every time the points reach the next multiple of 10: coins times the net's factor, or the
// five-coin award after a fantasy snack. At most one award per step; they catch up afterwards.
void coin_award(obj_vangnet& net);
// The plastic bag's one coin when the net lands (not multiplied).
void plastic_bag_start_coin(obj_vangnet& net);
// The kind's perks, in their order; only while the round runs unfrozen.
void run_perks(obj_vangnet& net);

// Any instance of the listed types or groups overlaps the band across the view from `above`
// pixels above the net's y to `below` pixels under it (a negative `below` ends the band above
// the net).
bool any_in_band(const obj_vangnet& net, double above, double below,
                 std::initializer_list<std::string_view> types);

}  // namespace game
