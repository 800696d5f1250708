/*
 * Shows each upgrade as buyable, too dear or maxed, and sells it on a tap. Every step tests the
 * limit first, then the balance, and only then the tap, so a purchase is reached only with a level
 * left to buy and enough munten to pay for it. A purchase changes the shared game state and prijs
 * together, and the next step judges the tile by the new values.
 */
#include "shop/upgrade_tiles.hpp"

#include "shell/save_file.hpp"
#include "shop/obj_shop.hpp"
#include "shop/snack_tiles.hpp"
#include "shop/tap_terms.hpp"

namespace game {

void UpgradeTile::on_create() {
    image_speed = 0;
    prijs = upgrade_price(g(), item_);
    if (!short_of_limit()) {
        image_index = tile_maxed;
        return;
    }
    kankopen = g().munten >= prijs;
    image_index = kankopen ? tile_buyable : tile_too_dear;
}

void UpgradeTile::purchase() {
    double& level = g().*item_.level;
    double& price = g().*item_.price;
    // Payment comes before prijs is overwritten below; the other way round the player would pay
    // the next level's price.
    g().munten -= prijs;
    play_effect("snd_kashing", -1);
    level = upgrade_level(g(), item_) + item_.step;
    // A level bought at 100 makes the next one cost 200.
    price = upgrade_price(g(), item_) * 2;
    prijs = price;
    save().store({{"munten", g().munten}, {item_.level_key, level}, {item_.price_key, price}});
    // The level is a sum of fractional steps, so it is compared approximately. This counts
    // upgrades brought to their limit, not single purchases.
    if (eng::approx(level, item_.limit)) g().hoeveelupgrades += 1;
}

void UpgradeTile::mark_maxed() {
    if (upgrade_price(g(), item_) < kMaxedUpgradePrice) return;
    // Without a controller in the room there is nothing to mark.
    if (auto* shop = world().find<obj_shop>()) shop->mark_maxed(item_);
}

void UpgradeTile::on_step() {
    if (!short_of_limit()) {
        mark_maxed();
        image_index = tile_maxed;
        return;
    }
    // Worked out again each step, because buying the other upgrade also lowers the balance.
    kankopen = g().munten >= prijs;
    if (!kankopen) {
        image_index = tile_too_dear;
        return;
    }
    eng::World& w = world();
    const bool tap =
        released_over() && scroller_still(w) && !pointer_over_bars(w) && !pointer_over_tabs(w) && !g().popup;
    const bool act = press.step(tap);
    if (press.verslomeraan || act) image_index = tile_buy_pressed;
    if (!act) return;
    image_index = tile_buyable;
    purchase();
}

void register_upgrade_tiles(eng::Registry& reg) {
    for (const UpgradeItem& u : upgrade_items())
        reg.add(u.tile, {.sprite = "spr_knop_koop"}, [&u] { return std::make_unique<UpgradeTile>(u); });
}

}  // namespace game
