// What the gold and the disco snacks share: the disco drops them above the screen; they fall a
// fixed 20 pixels a step, score twice their good twin's points in the band above the net, and
// can never be lost: at the bottom of the view they simply go. Each catch counts towards the
// disco achievement. They are not good snacks: no count of the round, no burst, no heart.
#pragma once

#include "round/twin_snack_table.hpp"
#include "shell/game.hpp"

namespace game {

class obj_vangnet;

class TwinSnack : public GameObject {
public:
    static constexpr double kSpeed = 20;

    explicit TwinSnack(const TwinRow& row) : row_(row) {}
    const TwinRow& row() const { return row_; }

    double points = 0;  // twice the good twin's base points (times a net's bonus, for disco snacks)
    double snelheid = kSpeed;
    double yyy = 2;    // the band starts this far above the net's y (and ends 70 below it)
    double xxx = 110;  // its right reach from the net's x (the left one is 130)
    bool punterbij = false;
    bool xx = false, yy = false;  // inside the band across and down, worked out every step

    void on_step() override;

protected:
    obj_vangnet* net() const;
    // The family's own parts of the catch: before the score is added, and after it is counted.
    virtual void before_score(obj_vangnet* n) { (void)n; }
    virtual void after_count(obj_vangnet* n) { (void)n; }
    // Runs at the end of each step the snack is still there, paused or not.
    virtual void every_step() {}

private:
    void fall();
    bool in_band(const obj_vangnet* n);
    void catch_it(obj_vangnet* n);

    const TwinRow& row_;
};

}  // namespace game
