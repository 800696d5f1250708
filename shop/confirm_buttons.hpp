// The confirm buttons of the snack purchase popup (obj_koop_echt_ and the snack), one for each
// snack for sale. Three steps after a release it pays, marks the snack owned, stores both in one
// save and closes the popup. It looks at the balance and the flag again before it pays: the
// tile that opened the popup judged them steps earlier.
#pragma once

#include "shell/game.hpp"
#include "shell/press_pattern.hpp"
#include "shop/catalogue.hpp"

namespace game {

class ConfirmButton : public GameObject {
public:
    explicit ConfirmButton(const SnackItem& item) : item_(item) {}
    PressPattern press;

    void on_create() override;
    void on_step() override;

private:
    void buy();
    const SnackItem& item_;
};

void register_confirm_buttons(eng::Registry& reg);

}  // namespace game
