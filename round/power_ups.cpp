/*
 * Carries a power-up from the touched balloon to the end of its effect. The balloon only writes
 * the prize's name into the global `powerup`; a new obj_timerpowerup clears that name, counts down
 * and switches its effect off. A pickup reaches the same timer through start_power_up.
 */
#include "round/power_ups.hpp"

#include "round/tutorial_hand.hpp"
#include "shell/round_access.hpp"

namespace game {

void obj_ballon::pop() {
    aangeraakt = true;
    world().destroy_all(obj_hand::kName);
    play_effect("snd_ballonpop", 0);
    play_effect("snd_yay", -1);
    g().powerup = random().choose<std::string>({"pu_puntenverdubbel", "pu_nietbeschimmeld"});
    g().aantalballonnen += 1;
}

void obj_ballon::on_step() {
    if (!aangeraakt) {
        if (!g().pauze) {
            // During `pauzezondervangnet` the balloon hangs still, but the net can still pop it.
            if (!g().pauzezondervangnet) y += 6;
            if (world().instance_meeting(*this, "obj_vangnet")) pop();
        }
        if (!aangeraakt && y > view_h() + 300) {
            destroy();  // a missed balloon gives nothing
            return;
        }
        if (!aangeraakt) {
            image_speed = 5;
            if (image_index >= 4) image_index = 0;
        }
    }
    if (aangeraakt) {
        image_speed = 7;
        // Index 6 passes the test below at once, so the balloon is counted, makes its confetti and
        // goes in the step it is touched. A floating one wraps at 4 and stays out of that branch.
        image_index = 6;
    }
    if (image_index >= 6) {
        g().aantalballonneningame += 1;
        if (!confetti) {
            confetti = true;
            world().create("obj_confetti", x, y + 80, "Wolken");
        }
        destroy();
    }
}

void obj_ballon::on_draw(eng::Canvas& c) {
    // The animation after the step may just have reached the cracked frame; a floating balloon
    // shows frames 0 to 3 only, so it is seen at 0 until its next step sets the index back.
    draw_self(c, aangeraakt || frame() < 4 ? frame() : 0);
}

// Empties the waiting prize whichever way the timer was made.
void obj_timerpowerup::on_create() { g().powerup.clear(); }

void obj_timerpowerup::on_step() {
    const bool frozen = snacks_frozen(g());
    if (!frozen)
        tijd -= 1;
    else
        image_index = 0;
    // Set again every step, frozen or not, and before the time test, so that the last step's
    // clearing wins.
    if (effect == "antischimmel") g().antischimmel = true;
    if (tijd <= 0) {
        if (effect == "verdubbel") g().verdubbel = 1;
        if (effect == "antischimmel") g().antischimmel = false;
        destroy();
        return;
    }
    // At exactly 300 and 120 the icon keeps the speed it had.
    if (tijd > 300) {
        image_speed = 0;
    } else if (tijd < 300 && tijd > 120) {
        image_speed = 5;
        // One try for each timer: the flag is spent even if sound is off, and a beep stopped below
        // does not start again.
        if (!geluid) {
            geluid = true;
            if (g().geluid && !audio().is_playing("snd_piepje")) audio().play("snd_piepje", -1, false);
        }
    } else if (tijd < 120) {
        image_speed = 10;
    }
    if ((world().exists("obj_adofzo") || frozen) && audio().is_playing("snd_piepje")) audio().stop("snd_piepje");
}

// The pause stops the fall only; the meeting test goes on.
void PowerUpPickup::on_step() {
    if (!g().pauze) y += snelheid;
    if (!world().instance_meeting(*this, "obj_vangnet")) return;
    if (anti_)
        g().antischimmel = true;
    else
        g().verdubbel = 2;
    // The two icons get separate places: in a view 1080 wide, 120 across and 80 down for this one,
    // 15 and 0 for the other.
    const double tx = anti_ ? view_w() / 9.0 : 15;
    const double ty = anti_ ? 80 : 0;
    start_power_up(world(), anti_, tx, ty);
    destroy();  // last: nothing may use the pickup after this
}

// Does not switch the effect on. The timer sets `antischimmel` itself but never raises
// `verdubbel`, so a caller wanting double points must set it to 2, as the pickup does.
void start_power_up(eng::World& world, bool anti, double x, double y) {
    world.create_as<obj_timerpowerup>(obj_timerpowerup::kName, x, y, "Ok", [anti](obj_timerpowerup& t) {
        t.tijd = 900;
        t.effect = anti ? "antischimmel" : "verdubbel";
        t.set_sprite(anti ? "spr_powerup_anitschimmel" : "spr_powerup_2X");
    });
}

void register_power_ups(eng::Registry& reg) {
    reg.add<obj_ballon>("obj_ballon", {.sprite = "spr_ballon"});
    reg.add<obj_timerpowerup>(obj_timerpowerup::kName, {.sprite = "spr_powerup_2X"});
    // These two names are the strings that pop() chooses from; keep them the same.
    reg.add("pu_puntenverdubbel", {.sprite = "spr_powerup_2X"}, [] { return std::make_unique<PowerUpPickup>(false); });
    reg.add("pu_nietbeschimmeld", {.sprite = "spr_powerup_anitschimmel"},
            [] { return std::make_unique<PowerUpPickup>(true); });
}

}  // namespace game
