// The press pattern most buttons act by: a release over the button arms a countdown (3 steps
// unless the button waits longer) and shows the pressed image; the countdown drops in the step
// of the release and in each step after; in the step it reaches 0 (the third, counting the
// release's) the button acts, returns to the full wait and disarms. A release while armed
// changes nothing; while the button's conditions fail the countdown stands still.
#pragma once

namespace game {

struct PressPattern {
    constexpr PressPattern() = default;
    // A button that waits `wait` steps, counting the step of the release.
    constexpr explicit PressPattern(int wait) : wait_steps(wait), verslomer(wait) {}

    double wait_steps = 3;
    double verslomer = 3;
    bool verslomeraan = false;

    // Once per step; true in the step the button acts.
    bool step(bool released_over, bool enabled = true) {
        if (!enabled) return false;
        if (released_over) verslomeraan = true;
        if (!verslomeraan) return false;
        verslomer -= 1;
        if (verslomer > 0) return false;
        verslomer = wait_steps;
        verslomeraan = false;
        return true;
    }
};

}  // namespace game
