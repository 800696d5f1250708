// The info buttons beside the snack and net tiles (the family Parent_info, obj_info_ and the
// item): a release opens the small popup for the item, at once, with no pressed image; the
// panel, the cross and the item follow when the button is next drawn.
#pragma once

#include <string>

#include "shell/game.hpp"

namespace game {

constexpr const char* Parent_info = "Parent_info";

class InfoButton : public GameObject {
public:
    explicit InfoButton(std::string key) : key(std::move(key)) {}
    const std::string key;  // the info box's item key
    bool geklikt = false;   // this button opened the popup that is open now

    void on_create() override { image_speed = 0; }
    void on_step() override;
    void on_draw(eng::Canvas& c) override;
};

void register_info_buttons(eng::Registry& reg);

}  // namespace game
