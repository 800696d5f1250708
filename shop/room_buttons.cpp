/*
 * Runs the hub's buttons: each feeds its press pattern in every step, shows the pressed image
 * while the pattern says so, and changes room with a sound once the pattern reports the act. The
 * category buttons share one class and differ only in their table row.
 */
#include "shop/room_buttons.hpp"

#include <array>

#include "shop/tap_terms.hpp"

namespace game {

namespace {

constexpr std::array<RoomButtonRow, 5> kRoomButtons{{
    {"obj_rmbroodjes", "rm_shop_broodjes"},
    {"obj_rmvangnetten", "rm_shop_netten"},
    {"obj_rmupgrades", "rm_shop_upgrades"},
    {"obj_rmmuziek", "rm_shop_geluidjes"},
    {"obj_rmachtergrond", "rm_shop_achtergronden"},
}};

}  // namespace

void obj_rmgo::on_step() {
    const bool act = press.step(released_over() && scroller_still(world()));
    image_index = press.verslomeraan ? 1 : 0;
    if (!act) return;
    world().goto_room(rm);
    play_effect("snd_button", -1);
}

void obj_gotormmunten::on_step() {
    // Held off while a popup is open and just after one closed, like the snack tiles.
    const bool enabled = !g().popup && g().fixopenen == 0;
    // Unlike the category buttons, the coin tile also refuses a release over the bars.
    const bool tap = released_over() && scroller_still(world()) && !pointer_over_bars(world());
    const bool act = press.step(tap, enabled);
    image_index = press.verslomeraan ? 1 : 0;
    if (!act) return;
    world().goto_room("rm_shop_munt");
    play_effect("snd_button", 1);
}

void register_room_buttons(eng::Registry& reg) {
    reg.add_group("obj_rmgo");
    // The makers refer to rows of the constant table, which lasts as long as the program, so they
    // can run at any later time.
    for (const RoomButtonRow& row : kRoomButtons)
        reg.add(row.name, {.parent = "obj_rmgo", .sprite = "spr_rmgo"},
                [&row] { return std::make_unique<obj_rmgo>(row); });
    reg.add<obj_gotormmunten>("obj_gotormmunten", {.sprite = "spr_gotormmunten"});
}

}  // namespace game
