// The snack page's buy tiles (the family Parent_koopknoppenbroodjes, obj_koop_ and the snack).
// A tile only shows whether its snack is owned or affordable; a tap on an affordable one opens
// the purchase popup, whose confirm button pays.
#pragma once

#include "shell/game.hpp"
#include "shell/press_pattern.hpp"
#include "shop/catalogue.hpp"

namespace game {

constexpr const char* Parent_koopknoppenbroodjes = "Parent_koopknoppenbroodjes";

// The images every shop tile shows.
enum TileImage {
    tile_buyable = 0,
    tile_buy_pressed = 1,
    tile_too_dear = 2,
    tile_maxed = 3,
    tile_owned_snack = 4,
    tile_owned = 5,
    tile_select_pressed = 6,
    tile_selected = 7,
};

class SnackTile : public GameObject {
public:
    explicit SnackTile(const SnackItem& item) : item_(item) {}
    bool kankopen = false;  // the balance covers the price
    PressPattern press;

    void on_create() override;
    void on_step() override;

private:
    bool owned() const;
    bool affordable() const;
    const SnackItem& item_;
};

void register_snack_tiles(eng::Registry& reg);

}  // namespace game
