#include "round/heart.hpp"

#include "round/round_held.hpp"
#include "shell/selections.hpp"

namespace game {

void obj_hart::on_step() {
    if (!hartverloren)
        image_speed = 0;
    else if (!timeraan)
        start_refill();
    if (refill_held()) return;
    // A heart stepped after the loss that spent it waits for its next step, as one stepped before.
    if (spent_in_step_ == world().step_count()) return;
    refill();
    if (timeraan && timer <= 60) end_refill();
}

void obj_hart::spend() {
    hartverloren = true;
    spent_in_step_ = world().step_count();
    start_refill();
}

void obj_hart::start_refill() {
    timeraan = true;
    timer = 480;
    play_effect("snd_hartweg", -1);
}

bool obj_hart::refill_held() const {
    // Only the pause menu, the countdown light after it and the round-end overlay hold the
    // refill; Escape, the burp freeze and the disco do not.
    return round_held(world());
}

void obj_hart::refill() {
    if (!timeraan) return;
    // A bad stored level acts as the default, so the refill always ends.
    timer -= 480 / heart_level(g()) / 60;
    effecttimer -= 1;
    if (effecttimer <= 0) sparkle();
}

void obj_hart::sparkle() {
    const double sx = random().irandom_range(int(x) - 25, int(x) + 175);
    const double sy = random().irandom_range(int(y) - 25, int(y) + 175);
    world().effects().create(eng::EffectKind::flare, sx, sy, eng::effect_medium, eng::c_red, depth);
    effecttimer = 5;
}

void obj_hart::end_refill() {
    timeraan = false;
    hartverloren = false;
    timer = 0;
    world().effects().create(eng::EffectKind::firework, x + 75, y, eng::effect_large, eng::c_red, depth);
    play_effect("snd_hartvol", -1);
}

void obj_hart::on_draw(eng::Canvas& c) {
    // The fill rises from the bottom: its top timer / 3 rows are cut off.
    const eng::Sprite& fill = world().sprites().get("spr_hartopvuller");
    const double top = timer / 3;
    const double w = sprite ? sprite->width : fill.width;
    const double h = sprite ? sprite->height : fill.height;
    if (top < h) c.sprite_part(fill, 0, 0, top, w, h - top, x, y + top);
    c.sprite(world().sprites().get("spr_hartborder"), 0, x, y);
}

void lose_heart_or_round(GameObject& loser) {
    eng::World& w = loser.world();
    if (obj_hart* heart = w.find<obj_hart>(); heart && !heart->hartverloren) {
        heart->spend();
        loser.destroy();
        return;
    }
    loser.g().pauze = true;
    loser.destroy();
    if (!w.exists("obj_adofzo")) w.create("obj_adofzo", 0, 0, "Menu");
}

void register_heart(eng::Registry& reg) {
    reg.add<obj_hart>(obj_hart::kName, {.sprite = "spr_hartborder"});
}

}  // namespace game
