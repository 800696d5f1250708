// What the info box shows for each item that has an info button: a snack's name, chance and
// points lines, fun fact and price; a net's name and perk. Texts are placed from the open
// panel's position; the small and large forms of a snack differ only in a few places.
#pragma once

#include <span>
#include <string>

#include "engine/canvas.hpp"
#include "engine/sprites.hpp"
#include "shell/globals.hpp"

namespace game {

enum class PriceIcon { none, munt, candycane };

// What differs between the small and the large form.
struct SnackForm {
    double title_x;
    double fact_scale;
    double price_x;
};

struct SnackEntry {
    const char* key;  // the falling snack
    const char* title;
    double title_y;
    double title_scale;
    double chance_scale;
    const char* chance;
    const char* points;
    const char* fact;
    double Globals::*price;   // read at every draw; null: a fixed text or none
    const char* fixed_price;  // null: none
    double price_scale;
    PriceIcon icon;
    SnackForm small;
    SnackForm large;
    bool has_large;  // the snacks owned from the first start are never bought
};

struct NetEntry {
    const char* key;  // the info box's text key
    const char* title;
    double title_x;
    const char* perk;
    double perk_x;
    double perk_scale;
};

std::span<const SnackEntry> snack_entries();
std::span<const NetEntry> net_entries();

// Draws the item's entry in the form `klein` picks, with the panel at (px, py); false when the
// item has no entry in that form (then nothing is drawn).
bool draw_item_description(eng::Canvas& c, const eng::SpriteBank& sprites, const Globals& g,
                           const std::string& key, bool klein, double px, double py);

}  // namespace game
