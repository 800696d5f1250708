/*
 * A tap flips a button's own liedjeaan, and the rest of the step makes the sound follow it. The
 * buttons share g().liedje, the tune started last, and one whose tune is not named there turns
 * itself off.
 */
#include "shop/tune_previews.hpp"

#include "shop/catalogue.hpp"
#include "shop/tap_terms.hpp"

namespace game {

namespace {
enum PreviewImage { play = 0, play_pressed = 1, playing = 2, stop_pressed = 3 };
}

void PlaySound::quiet() {
    if (audio().is_playing(liedje)) audio().stop(liedje);
}

void PlaySound::on_step() {
    const bool act = press.step(released_over() && !pointer_over_bars(world()));
    if (!liedjeaan) {
        image_index = press.verslomeraan || act ? play_pressed : play;
        if (act) {
            image_index = playing;
            liedjeaan = true;
            if (audio().is_playing("snd_shop")) audio().stop("snd_shop");
        }
    } else {
        if (press.verslomeraan || act) image_index = stop_pressed;
        if (act) {
            image_index = play;
            liedjeaan = false;
        }
    }
    // Also restarts a tune that has ended. g().liedje must be set before the comparison below, or
    // the button just tapped would turn itself off at once.
    if (liedjeaan && !audio().is_playing(liedje)) {
        audio().play(liedje, 1, false);
        g().liedje = liedje;
    }
    if (!liedjeaan) quiet();
    // Another preview started: this one gives way.
    if (g().liedje != liedje) {
        // The image goes back to play in the next step, through the branch for a silent button.
        liedjeaan = false;
        quiet();
    }
}

void register_tune_previews(eng::Registry& reg) {
    reg.add_group(Parent_playsound);
    for (const TuneItem& t : tune_items())
        reg.add(t.preview, {.parent = Parent_playsound, .sprite = "spr_play_sound"},
                [&t] { return std::make_unique<PlaySound>(t.sound); });
}

}  // namespace game
