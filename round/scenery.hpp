// The sky behind the play: the chosen backdrop and the drifting clouds, hot-air balloons and
// birds (and a witch and a butterfly that nothing sends out).
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_background : public GameObject {
public:
    void on_create() override;
    void on_draw(eng::Canvas& c) override;
    bool covers_view() const override;
};

// One row per kind of drifting decoration.
struct DrifterKind {
    const char* name;
    const char* sprite;     // its default sprite; empty: none
    double speed_min, speed_max;
    bool whole_speed;       // a whole number of pixels per step
    double leven;           // moving steps before it may go
    double right_bound;     // removed at x >= this (or x <= -501) once its life is over
    bool removes_overlap;   // goes at once when it starts on top of one of its kind
    int mirror_when;        // +1: mirrored flying right, -1: flying left, 0: never
    bool flaps;             // animates while the round is not paused
    int random_frames;      // picks a frame among the first n (0: keeps frame 0)
};

class Drifter : public GameObject {
public:
    explicit Drifter(const DrifterKind& kind) : kind_(kind) {}
    double speedd = 0;
    double leven = 0;
    double speednegatief = 1;
    double image_fix = 1;
    double xx = 1, yy = 1;  // scales, given at creation
    void on_create() override;
    void on_step() override;

private:
    const DrifterKind& kind_;
};

class obj_vlinder : public GameObject {
public:
    void on_step() override { x += 2; }
};

void register_scenery(eng::Registry& reg);

}  // namespace game
