// Every type of the shop.
#include "shell/game.hpp"
#include "shell/shop_access.hpp"
#include "shop/confirm_buttons.hpp"
#include "shop/frame.hpp"
#include "shop/info_buttons.hpp"
#include "shop/item_tiles.hpp"
#include "shop/obj_shop.hpp"
#include "shop/popup.hpp"
#include "shop/room_buttons.hpp"
#include "shop/scroller.hpp"
#include "shop/snack_tiles.hpp"
#include "shop/tabs.hpp"
#include "shop/tune_previews.hpp"
#include "shop/upgrade_tiles.hpp"

namespace game {

namespace {
// The spider on the Halloween rows, and the first-visit object nothing makes: no behaviour.
class Decoration : public GameObject {};
// The empty on_draw replaces the inherited drawing, so an instance shows nothing.
class obj_eerstekeershop : public GameObject {
public:
    void on_draw(eng::Canvas&) override {}
};
}  // namespace

// Shop code creates its objects by type name, as obj_shop::ensure and open_popup do, so this has
// to run before a shop room starts.
void register_shop(eng::Registry& reg) {
    register_shop_controller(reg);
    // The scroller has no register function of its own, so its type is added here directly.
    reg.add<obj_smoothview>(obj_smoothview::kName);
    register_shop_frame(reg);
    register_shop_tabs(reg);
    register_room_buttons(reg);
    register_popup(reg);
    register_info_buttons(reg);
    register_snack_tiles(reg);
    register_confirm_buttons(reg);
    register_item_tiles(reg);
    register_tune_previews(reg);
    register_upgrade_tiles(reg);
    // Decoration overrides nothing, so the spider's look comes from the sprite given here and the
    // inherited drawing.
    reg.add<Decoration>("obj_spin", {.sprite = "spr_spin"});
    reg.add<obj_eerstekeershop>("obj_eerstekeershop");
}

}  // namespace game
