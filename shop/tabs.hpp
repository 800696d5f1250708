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
std::span<const TabRow> tab_rows();

class ShopTab : public GameObject {
public:
    explicit ShopTab(const TabRow& row) : row_(row) {}
    void on_create() override;
    void on_end_step() override;
    void on_draw(eng::Canvas& c) override;

private:
    void follow_camera();
    const TabRow& row_;
};

void register_shop_tabs(eng::Registry& reg);

}  // namespace game
