// The red balloon and the two power-ups it grants for 900 steps: double points, or no spoiled
// snacks. The prize waits in the global `powerup` until no power-up runs.
#pragma once

#include <string>

#include "shell/game.hpp"

namespace game {

class obj_ballon : public GameObject {
public:
    bool aangeraakt = false;
    bool confetti = false;
    void on_step() override;
    void on_draw(eng::Canvas& c) override;

private:
    void pop();
};

class obj_timerpowerup : public GameObject {
public:
    static constexpr const char* kName = "obj_timerpowerup";
    double tijd = 900;
    std::string effect;  // "verdubbel" or "antischimmel"
    bool geluid = false;
    void on_create() override;
    void on_step() override;
};

// A falling power-up that switches itself on when it meets the net (the round makes none; kept
// for completeness of the power-up family).
class PowerUpPickup : public GameObject {
public:
    explicit PowerUpPickup(bool anti) : anti_(anti) {}
    double snelheid = 10;
    void on_create() override { image_speed = 0; }
    void on_step() override;

private:
    bool anti_;
};

void register_power_ups(eng::Registry& reg);

}  // namespace game
