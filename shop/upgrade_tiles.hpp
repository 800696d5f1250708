// The upgrade page's two tiles: each purchase moves a level one step toward its limit and
// doubles the next price; level, price and payment go into one save.
#pragma once

#include "shell/game.hpp"
#include "shell/press_pattern.hpp"
#include "shop/catalogue.hpp"

namespace game {

class UpgradeTile : public GameObject {
public:
    explicit UpgradeTile(const UpgradeItem& item) : item_(item) {}
    double prijs = 0;
    bool kankopen = false;
    PressPattern press;

    void on_create() override;
    void on_step() override;

private:
    bool short_of_limit() const { return upgrade_short_of_limit(item_, upgrade_level(g(), item_)); }
    void purchase();
    void mark_maxed();
    const UpgradeItem& item_;
};

void register_upgrade_tiles(eng::Registry& reg);

}  // namespace game
