#include "round/warning.hpp"

#include "round/burning_snack.hpp"

namespace game {

namespace {
constexpr const char* kAlarm = "snd_alarm";
}

void obj_waarschuwing::on_create() {
    play_effect(kAlarm, -1);
    timer = kSteps;
}

void obj_waarschuwing::count_down() {
    if (!snacks_frozen(g())) {
        timer -= 1;
        return;
    }
    // Once silenced by a pause the alarm stays silent; only the count resumes.
    audio().stop(kAlarm);
}

void obj_waarschuwing::release_the_snack() {
    world().create(obj_vlammendekwamboletbroodje::kName, x, -50, "Broodjes");
    audio().stop(kAlarm);
    destroy();  // last: nothing may use the warning after this
}

void obj_waarschuwing::on_step() {
    count_down();
    if (timer <= 0) {
        release_the_snack();
        return;
    }
    // The disco and the round-end overlay call the danger off: no burning snack follows.
    if (g().event || world().exists("obj_adofzo")) {
        audio().stop(kAlarm);
        destroy();
    }
}

void register_warning(eng::Registry& reg) {
    reg.add<obj_waarschuwing>(obj_waarschuwing::kName, {.sprite = "spr_uitroepteken"});
}

}  // namespace game
