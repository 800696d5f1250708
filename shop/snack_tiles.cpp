#include "shop/snack_tiles.hpp"

#include "shop/popup.hpp"
#include "shop/tap_terms.hpp"

namespace game {

// The snacks owned from the first start have no price and always count as owned.
bool SnackTile::owned() const {
    return !item_.price || g().*owned_flag(item_.key);
}

bool SnackTile::affordable() const {
    return g().*currency_info(item_.currency).balance >= g().*item_.price;
}

void SnackTile::on_create() {
    image_speed = 0;
    image_index = tile_buyable;
    if (owned()) {
        image_index = tile_owned_snack;
        return;
    }
    kankopen = affordable();
    if (!kankopen) image_index = tile_too_dear;
}

void SnackTile::on_step() {
    if (owned()) {
        image_index = tile_owned_snack;
        return;
    }
    kankopen = affordable();
    // While a popup is open or just closed the tile stands still, pressed image and all.
    if (g().popup || g().fixopenen != 0) return;
    if (!kankopen) {
        image_index = tile_too_dear;
        return;
    }
    eng::World& w = world();
    // A finger lifted over a tab has just changed the page; it buys nothing.
    const bool tap = released_over() && scroller_still(w) && !pointer_over_bars(w) && !pointer_over_tabs(w);
    const bool act = press.step(tap);
    image_index = press.verslomeraan || act ? tile_buy_pressed : tile_buyable;
    if (act) open_popup(w, item_.snack, false);
}

void register_snack_tiles(eng::Registry& reg) {
    reg.add_group(Parent_koopknoppenbroodjes);
    for (const SnackItem& s : snack_items())
        reg.add(s.tile, {.parent = Parent_koopknoppenbroodjes, .sprite = "spr_knop_koop"},
                [&s] { return std::make_unique<SnackTile>(s); });
}

}  // namespace game
