#include "round/tutorial_hand.hpp"

#include "round/net.hpp"
#include "round/net_kinds.hpp"
#include "round/round_held.hpp"
#include "shell/save_file.hpp"

namespace game {

void obj_hand::on_create() {
    eerstekeer = g().eerstekeerhetspelspelen;
    erbij = 10;
    image_speed = 0;
}

void obj_hand::on_step() {
    const obj_vangnet* net = world().find<obj_vangnet>();
    if (eerstekeer && first_game_sweep(net)) return;
    if (net && net->is_kind(net_sprite::debaby)) point_at_burp();
}

// True once the player has taken hold of the net: the first game is over for good.
bool obj_hand::first_game_sweep(const obj_vangnet* net) {
    if (!sprite_is("spr_hand")) set_sprite("spr_hand");
    x += erbij;
    if (x > 1000) erbij = -10;
    if (x < 80) erbij = 10;
    if (!net || !input().pressed() || !net->contains_point(input().x(), input().y())) return false;
    save().store({{"eerstekeerhetspelspelen", false}});
    g().eerstekeerhetspelspelen = false;
    destroy();  // last: nothing may use the hand after this
    return true;
}

bool obj_hand::may_lift_the_pause() const {
    // The pause of the menu, of its countdown light and of the round-end overlay is theirs to lift.
    return !round_held(world());
}

void obj_hand::point_at_burp() {
    if (!sprite_is("spr_hand2")) {
        set_sprite("spr_hand2");
        image_speed = 1;  // the tap
    }
    if (!input().pressed() || !world().instance_at_point(input().x(), input().y(), "obj_boer")) return;
    // The bubble itself handles the same press later in this step.
    if (may_lift_the_pause()) g().pauze = false;
    destroy();
}

void register_tutorial_hand(eng::Registry& reg) {
    reg.add<obj_hand>(obj_hand::kName, {.sprite = "spr_hand"});
}

}  // namespace game
