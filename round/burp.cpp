#include "round/burp.hpp"

#include <cmath>

#include "round/burning_snack.hpp"
#include "round/net.hpp"
#include "round/net_perks.hpp"
#include "round/tutorial_hand.hpp"
#include "shell/effects_objects.hpp"

namespace game {

namespace {

constexpr int kBurpFace = 4;

void chew(obj_vangnet& net) {
    net.boer = net.boerleven = false;
    net.image_index = net.image_index < 4 ? std::floor(net.image_index) + 1 : 1;
}

void burp(obj_vangnet& net) {
    net.image_index = kBurpFace;
    net.world().create(obj_boer::kName, net.x, net.y, "boer");
    net.play_effect("snd_boerbaby", -2);
    net.eten = net.boer = false;
    net.boerleven = true;
    screenshake(net.world(), 1, 10, 0.1);
}

}  // namespace

void baby_frames_and_burps(obj_vangnet& net) {
    if (net.eten) chew(net);
    // The mouth opens for the next snack coming down.
    if (any_in_band(net, 200, -100, {"Parent_broodjes"})) net.eten = false;
    if (!net.eten && !net.boer && !net.boerleven) net.image_index = 0;
    if (net.g().gevangen >= net.boerteller) {
        net.boer = true;
        net.boerteller += net.random().irandom_range(40, 50);
    }
    if (net.boer) burp(net);
}

// --- the bubble ---------------------------------------------------------------------------------

void obj_boer::on_create() {
    g().aantalboeren += 1;
    fix = g().aantalboeren >= 2;  // the first burp ever is the tutorial's
    teller = 0;
    image_speed = 1;
}

void obj_boer::tutorial() {
    if (g().aantalboeren == 1) teller += 1;
    if (teller < 60 || fix) return;
    if (!world().exists(obj_hand::kName)) world().create(obj_hand::kName, x, y - 100, "Hand");
    g().pauzezondervangnet = true;  // the snacks and the bubble hold still; the net still moves
    fix = true;
}

void obj_boer::on_end_step() {
    tutorial();
    if (!snacks_frozen(g())) y -= kRise;
    if (y <= -100) {
        destroy();  // escaped: nothing
        return;
    }
    if (fix && pressed_over()) tapped();  // also while paused
}

void obj_boer::tapped() {
    eng::World& w = world();
    Globals& gl = g();
    w.destroy_all(obj_vlammendekwamboletbroodje::kName);
    w.destroy_all("Parent_bedorven");
    if (w.exists("Parent_goede")) {
        // The sum follows the good snacks alive, so it is taken before they go. Base points:
        // no multiplier, no catches counted.
        const double banked = gl.pointsindegame;
        w.destroy_all("Parent_goede");
        gl.points += banked;
        gl.pointsindegame = 0;
        gl.pauzezondervangnet = false;
    }
    play_effect("snd_explosion", -1);
    gl.flitsboer = true;  // the flash holds the snacks 30 steps more, then lets them go
    gl.aantalboereningame += 1;
    if (auto* net = w.find<obj_vangnet>()) net->eten = false;
    destroy();  // last: nothing may use the bubble after this
}

void register_burp(eng::Registry& reg) {
    reg.add<obj_boer>(obj_boer::kName, {.sprite = "spr_boer"});
}

}  // namespace game
