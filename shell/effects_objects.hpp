// Small shared effect objects: the screen shake, the green burp flash, the particle holder and
// the confetti; and the curve tween the spoiled snacks shrink with.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_screenshake : public GameObject {
public:
    static constexpr const char* kName = "obj_screenshake";
    bool shake = false;
    double shake_time = 0;
    double shake_magnitude = 0;
    double shake_fade = 0.25;
    void on_step() override;
};

// Starts, or restarts with the new values, the shake of every obj_screenshake in the room.
void screenshake(eng::World& world, double time, double magnitude, double fade);

class obj_flits : public GameObject {
public:
    static constexpr const char* kName = "obj_flits";
    double timerflitsboer = 30;
    double alpha = 0.9;
    void on_draw(eng::Canvas&) override {}
    void on_draw_gui(eng::Canvas& c) override;
    void on_clean_up() override { reset(); }  // the room ends

private:
    void reset();
};

// Holds a particle system for 30 steps.
class obj_particle : public GameObject {
public:
    static constexpr const char* kName = "obj_particle";
    int Part = 0;  // particle system id, given at creation
    double leven = 30;
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};

class obj_confetti : public GameObject {
public:
    static constexpr const char* kName = "obj_confetti";
    void on_step() override;
};

// A tween along the curve "curve1" (values 0..100 over the progress 0..1).
class animation_curve_effect {
public:
    animation_curve_effect(bool reverse, double speed, double start, double end)
        : reverse(reverse), animationSpeed(speed), startValue(start), endValue(end) {}
    double run();  // one step: advances and returns the current value

    double percent = 0;
    bool reverse;
    double animationSpeed;  // progress per second
    double startValue;
    double endValue;
};

// The shrink curve: an ease-in-out from 0 to 100.
double curve1(double progress);

void register_effect_objects(eng::Registry& reg);

}  // namespace game
