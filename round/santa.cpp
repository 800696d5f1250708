#include "round/santa.hpp"

#include "round/catch_box.hpp"
#include "round/net.hpp"
#include "round/net_kinds.hpp"
#include "round/pop_ups.hpp"

namespace game {

void santa_timer(obj_vangnet& net) {
    net.timerkerstman -= 1;
    if (net.timerkerstman > 0) return;
    eng::Random& r = net.random();
    const double sx = r.choose({-400.0, 1480.0});
    net.world().create(obj_kerstbaby::kName, sx, r.irandom_range(300, 1500), "Score");
    net.timerkerstman = r.irandom_range(1800, 2700);
}

bool take_santas_present(obj_vangnet& net) {
    if (!net.is_kind(net_sprite::kerstslee)) return false;
    auto* santa = net.world().find<obj_kerstbaby>();
    if (!santa || !santa->ikbesta) return false;
    santa->ikbesta = false;
    return true;
}

// --- Santa --------------------------------------------------------------------------------------

void obj_kerstbaby::on_create() {
    // Leaning in from his side, tilted by his height.
    const bool from_left = x < 0;
    const bool low = y > 800;
    if (from_left)
        image_angle = low ? random().irandom_range(-80, -30) : random().irandom_range(-135, -90);
    else
        image_angle = low ? random().irandom_range(90, 135) : random().irandom_range(30, 80);
    speedd = from_left ? 4 : -4;
    play_effect("snd_hohoho", -1);
}

void obj_kerstbaby::on_step() {
    // Santa does not stop for the pause.
    if (timeraan) {
        timer -= 1;
        x += speedd;
    }
    if (timer <= 0) {
        wachten -= 1;
        if (!aangekomen) {
            aangekomen = true;
            ikbesta = true;
        }
        timeraan = false;
    }
    if (wachten <= 0) {
        timer = 150;
        timeraan2 = true;
    }
    if (!timeraan2) return;
    ikbesta = false;
    timer2 -= 1;
    x -= speedd;
    if (timer2 <= 0) destroy();
}

// --- the present --------------------------------------------------------------------------------

void obj_cadeau::on_step() {
    if (!g().pauze) y += snelheid;  // the burp freeze does not hold it
    obj_vangnet* net = world().find<obj_vangnet>();
    // Its origin is its top-left corner: the test takes its middle.
    if (net && !punterbij && in_good_catch_box(x + 52, y, *net, xxx, yyy)) {
        caught(net);
        return;
    }
    if (y >= view_h()) destroy();  // a lost present costs nothing
}

void obj_cadeau::caught(obj_vangnet* net) {
    punterbij = true;
    play_effect("snd_coin", -1);
    g().verkregenmunten += kCoins;
    pop_up(world(), kPresentPopUp);
    destroy();
    // No points, no catch, no squash; the box counts it and both open.
    net->count_for_box();
    net->open_on_catch();
}

void register_santa(eng::Registry& reg) {
    reg.add<obj_kerstbaby>(obj_kerstbaby::kName, {.sprite = "spr_kerstbaby"});
    reg.add<obj_cadeau>(obj_cadeau::kName, {.sprite = "spr_cadeau"});
}

}  // namespace game
