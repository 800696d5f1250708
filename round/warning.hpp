// The warning sign over the lane where the burning snack will fall, with its alarm. The
// controller puts it up once enough good snacks have been caught since the last one.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_waarschuwing : public GameObject {
public:
    static constexpr const char* kName = "obj_waarschuwing";
    static constexpr int kSteps = 120;

    double timer = kSteps;  // unpaused steps until the burning snack falls

    void on_create() override;
    void on_step() override;

private:
    void count_down();
    void release_the_snack();
};

void register_warning(eng::Registry& reg);

}  // namespace game
