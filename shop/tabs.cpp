/*
 * Keeps the category tabs fixed to the bottom of the view and turns a press into a change of room.
 * One table sets their order: registration gives each tab its own row and the rows before it, from
 * which the tab works out its x. The place is set on creation and again at each end step.
 */
#include "shop/tabs.hpp"

#include <array>

#include "shop/tap_terms.hpp"

namespace game {

namespace {

// clang-format off
const std::array<TabRow, 4> kTabs{{
    {"obj_keuze_broodjes", "spr_keuze_broodjes", "rm_shop_broodjes"},
    {"obj_keuze_vangnetten", "spr_keuze_vangnetten", "rm_shop_netten"},
    {"obj_keuze_geluiden", "spr_keuze_geludjes", "rm_shop_geluidjes"},
    {"obj_keuze_achtergronden", "spr_keuze_achtergronden", "rm_shop_achtergronden"},
}};
// clang-format on

constexpr double kAboveBottom = 299;

}  // namespace

void ShopTab::follow_camera() {
    const eng::Camera& cam = world().camera();
    // Its x from the camera's left edge: the widths of the tabs before it, 15 apart.
    double offset = 0;
    // With earlier tabs 200 and 220 wide, the third would stand at 200 + 15 + 220 + 15 = 450.
    for (const TabRow& before : left_) offset += world().sprites().get(before.sprite).width + 15;
    x = cam.x + offset;
    y = cam.y + cam.height - kAboveBottom;
}

void ShopTab::on_create() {
    image_speed = 0;
    follow_camera();
}

void ShopTab::on_end_step() {
    follow_camera();
    // Pressing the current room's own tab does nothing, so a popup open there stays open.
    if (pressed_over() && !world().in_room(row_.room)) {
        world().goto_room(row_.room);
        g().popup = false;
    }
}

void ShopTab::on_draw(eng::Canvas& c) {
    image_index = world().in_room(row_.room) ? 1 : 0;
    draw_self(c);
}

void register_shop_tabs(eng::Registry& reg) {
    reg.add_group(Parent_keuze);
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const TabRow& row = kTabs[i];
        // A view into kTabs, which lives as long as the program, so the factory may keep it. The
        // first tab gets an empty one and offset 0.
        const std::span<const TabRow> left = std::span(kTabs).first(i);
        reg.add(row.name, {.parent = Parent_keuze, .sprite = row.sprite},
                [&row, left] { return std::make_unique<ShopTab>(row, left); });
    }
}

}  // namespace game
