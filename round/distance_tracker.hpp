// Adds the net's sideways travel to the lifetime distance, and lays the golden net's sparkle
// trail while it moves.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_distancetraveld : public GameObject {
public:
    static constexpr const char* kName = "obj_distancetraveld";
    static constexpr int kSparkleLife = 20;  // steps one sparkle system lives

    double beginx = 0;  // the net's x at the previous step

    void on_create() override { beginx = x; }
    void on_begin_step() override;
    void on_step() override;
    void on_clean_up() override;

    bool sparkle_shows() const;

private:
    void sparkle_at(double px, double py);
    void age_sparkle();
    int sparkle_ = 0;  // the live sparkle system, 0 for none
    int sparkle_left_ = 0;
};

void register_distance_tracker(eng::Registry& reg);

}  // namespace game
