#include "shop/tabs.hpp"

#include <array>

#include "shop/tap_terms.hpp"

namespace game {

namespace {

constexpr std::array<const char*, 1> kAfterSnacks = {"spr_keuze_vangnetten"};
constexpr std::array<const char*, 2> kAfterNets = {"spr_keuze_geludjes", "spr_keuze_vangnetten"};
constexpr std::array<const char*, 3> kAfterTunes = {"spr_keuze_achtergronden", "spr_keuze_geludjes",
                                                    "spr_keuze_vangnetten"};

// clang-format off
const std::array<TabRow, 4> kTabs{{
    {"obj_keuze_broodjes", "spr_keuze_broodjes", "rm_shop_broodjes", {}},
    {"obj_keuze_vangnetten", "spr_keuze_vangnetten", "rm_shop_netten", kAfterSnacks},
    {"obj_keuze_geluiden", "spr_keuze_geludjes", "rm_shop_geluidjes", kAfterNets},
    {"obj_keuze_achtergronden", "spr_keuze_achtergronden", "rm_shop_achtergronden", kAfterTunes},
}};
// clang-format on

constexpr double kAboveBottom = 299;

}  // namespace

std::span<const TabRow> tab_rows() {
    return kTabs;
}

void ShopTab::follow_camera() {
    const eng::Camera& cam = world().camera();
    double offset = 0;
    for (const char* s : row_.widths_before) offset += world().sprites().get(s).width + 15;
    x = cam.x + offset;
    y = cam.y + cam.height - kAboveBottom;
}

void ShopTab::on_create() {
    image_speed = 0;
    follow_camera();
}

void ShopTab::on_end_step() {
    follow_camera();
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
    for (const TabRow& row : kTabs)
        reg.add(row.name, {.parent = Parent_keuze, .sprite = row.sprite},
                [&row] { return std::make_unique<ShopTab>(row); });
}

}  // namespace game
