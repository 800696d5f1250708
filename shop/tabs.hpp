// The four category tabs along the bottom of the catalogue rooms (the group Parent_keuze). They
// follow the camera and act on the press, at once: to their room, closing any popup.
#pragma once

#include <span>

#include "shell/game.hpp"

namespace game {

struct TabRow {
    const char* name;
    const char* sprite;
    const char* room;
};

class ShopTab : public GameObject {
public:
    // `left`: the tabs to its left, whose widths place it.
    ShopTab(const TabRow& row, std::span<const TabRow> left) : row_(row), left_(left) {}
    void on_create() override;
    void on_end_step() override;
    void on_draw(eng::Canvas& c) override;

private:
    void follow_camera();
    const TabRow& row_;
    std::span<const TabRow> left_;
};

void register_shop_tabs(eng::Registry& reg);

}  // namespace game
