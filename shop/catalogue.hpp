// Everything the shop sells, as data: per item its owned flag (global and save key of one name),
// its price global with the price the controller sets, its currency and the objects that show it.
// The pages, the tiles and the price table all read these rows.
#pragma once

#include <span>
#include <string_view>

#include "shell/globals.hpp"
#include "shell/owned.hpp"

namespace game {

enum class Currency { munten, candycanes, snoepjes };

struct CurrencyInfo {
    double Globals::*balance;
    const char* key;             // its save key
    const char* confirm_sprite;  // the popup's confirm button shows what it pays with
};
const CurrencyInfo& currency_info(Currency c);

using PriceGlobal = double Globals::*;

// Rows on the Christmas and Halloween panels look different and carry a page effect.
enum class Season { none, kerst, halloween };

struct SnackItem {
    const char* title;  // the page's row title
    const char* key;    // owned flag: its global and its save key
    PriceGlobal price;  // null: owned from the first start, not for sale
    double prijs;
    Currency currency;
    const char* snack;    // the falling snack, the popup's item key
    const char* tile;     // its buy tile
    const char* confirm;  // the popup's confirm button; null when not for sale
    const char* info;     // its info button
    bool review;          // buying it asks for the review prompt
    const char* points_line;
    const char* picture;
    Season season;
};

struct NetItem {
    int index;  // the value of selectednet
    const char* title;
    const char* key;    // owned flag; null: the plain net, always owned
    PriceGlobal price;  // null: free or owned from the first start
    double prijs;
    Currency currency;
    const char* tile;
    const char* info;
    const char* info_key;  // the info box's text key
    bool review;
    const char* tagline;
    const char* picture;
    Season season;
};

struct BackgroundItem {
    int index;  // the value of selectedachtergrond
    const char* title;
    const char* key;  // owned flag; null: the day, always owned
    PriceGlobal price;
    double prijs;
    Currency currency;
    const char* tile;
    const char* picture;
    Season season;
};

struct TuneItem {
    int index;  // the value of selectedmuziekje
    const char* title;
    const char* key;  // owned flag; null: the first tune, always owned
    PriceGlobal price;
    double prijs;
    Currency currency;
    const char* tile;
    const char* preview;
    Season season;
    const char* sound = nullptr;  // the round's tune of this index, which the preview plays too
};

class obj_shop;

struct UpgradeItem {
    const char* title;
    double Globals::*level;
    const char* level_key;
    double step;  // per purchase
    double limit;
    PriceGlobal price;
    const char* price_key;
    const char* tile;
    bool obj_shop::*maxed;  // the shop controller's flag: its last level is bought
};

// In the order of their pages.
std::span<const SnackItem> snack_items();
std::span<const NetItem> net_items();
std::span<const BackgroundItem> background_items();
std::span<const TuneItem> tune_items();
std::span<const UpgradeItem> upgrade_items();

// A stored price from this on marks an upgrade whose last level is bought.
constexpr double kMaxedUpgradePrice = 64000;

// The owned flag's global of a key (std::logic_error for a key that is no stored flag).
Flag owned_flag(const char* key);

// The 33 fixed prices of the rows above.
void set_fixed_prices(Globals& g);

// The upgrade can still be bought: its level is short of its limit in the direction it moves.
bool upgrade_short_of_limit(const UpgradeItem& u, double level);

// An upgrade's level and price as they act: a stored value that cannot be one acts as the
// start (its save key's default) until a purchase stores a new one.
double upgrade_level(const Globals& g, const UpgradeItem& u);
double upgrade_price(const Globals& g, const UpgradeItem& u);

}  // namespace game
