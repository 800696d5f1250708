// The home screen's secret: after a full minute there a baby slides in from the left edge and
// burps once; tapping the rising burp unlocks an achievement and flashes the screen green.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_babygeheim : public GameObject {
public:
    static constexpr const char* kName = "obj_babygeheim";
    static constexpr double kArrives = 60;  // the x where it stops and burps

    double timer = 3600;  // steps until it moves
    bool start = false;   // it has arrived
    bool gedaan = false;  // the burp has been made

    void on_create() override { image_speed = 0; }
    void on_step() override;

private:
    void burp();
    void slide_in();
};

class obj_boergeheim : public GameObject {
public:
    static constexpr const char* kName = "obj_boergeheim";
    void on_step() override;
    // However it goes (off the top, tapped, the home screen left), the home buttons work again.
    void on_clean_up() override;
};

void register_burp_secret(eng::Registry& reg);

}  // namespace game
