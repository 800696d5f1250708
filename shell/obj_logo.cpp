#include "shell/obj_logo.hpp"

#include "shell/achievements.hpp"
#include "shell/home_buttons.hpp"

namespace game {

void obj_logo::on_step() {
    if (!in_home_item_room(world())) {
        destroy();
        return;
    }
    if (!g().spelbegonnen) secret();
    if (g().spelbegonnen && !g().showlog) fall_away(*this);
    if (y > kHomeItemGoneBelow) {
        destroy();
        return;
    }
    vibration_delay();
}

void obj_logo::secret() {
    indexx = image_index;
    if (!Eastereggactivate) image_speed = 0;
    if (released_over() && !g().showlog) Easteregg += 1;
    if (Easteregg == 1) {
        image_speed = 1;  // the sprite's own frame rate
        Eastereggactivate = true;
    }
    if (eng::approx_ge(image_index, 6)) {
        // Stops from the next step on, on the last frame.
        Eastereggactivate = false;
        Easteregg = 2;
        if (!audioo) audio = true;
    }
    if (eng::approx_ge(indexx, index)) {
        index += 1;
        play_effect("snd_eten", 1);
    }
    if (audio) burp();
}

void obj_logo::burp() {
    audio = false;
    audioo = true;
    play_effect("snd_boer", -2);
    if (g().vibratie) timervibrerenaan = true;
    game().unlock(ach_logo_burp);
}

void obj_logo::vibration_delay() {
    if (!timervibrerenaan) return;
    timervibreren -= 1;
    if (timervibreren > 0) return;
    timervibrerenaan = false;
    timervibreren = 130;
    // Asked for at the burp; the player may have switched vibration off since.
    if (g().vibratie) game().vibrate(300, 100);
}

void register_logo(eng::Registry& reg) {
    reg.add<obj_logo>(obj_logo::kName, {.parent = Parent_mainmenu, .sprite = "spr_logo", .persistent = true});
}

}  // namespace game
