// The round's one spare heart: a first loss spends it, it refills over a few seconds, and a
// loss while it is spent ends the round.
#pragma once

#include <cstdint>

#include "shell/game.hpp"

namespace game {

class obj_hart : public GameObject {
public:
    static constexpr const char* kName = "obj_hart";

    bool hartverloren = false;  // spent
    double timer = 0;           // how empty: 480 when a refill starts, 0 when full
    bool timeraan = false;      // a refill runs
    double effecttimer = 5;     // steps to the next sparkle of the refill

    void on_create() override { image_speed = 0; }
    void on_step() override;
    void on_draw(eng::Canvas& c) override;

    // A loss with the heart full: it shows emptied and sounds in that very step; its refill
    // counts from the heart's next step on, so it is full again its whole refill after the loss.
    void spend();

private:
    std::uint64_t spent_in_step_ = 0;
    void start_refill();
    bool refill_held() const;
    void refill();
    void sparkle();
    void end_refill();
};

// A loss (a good snack dropped, a spoiled snack caught, the burning snack on the net): with the
// heart full it is spent; with it spent the round freezes and the round-end overlay comes up,
// one overlay however many losers end the round. Either way the loser is removed.
void lose_heart_or_round(GameObject& loser);

void register_heart(eng::Registry& reg);

}  // namespace game
