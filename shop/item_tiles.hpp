// The buy-and-select tiles of the net, background and tune pages (obj_koop_ and the item). A tap
// on an affordable item pays, marks it owned and puts it in use, all in one save; a tap on an
// owned item not in use selects it. The tiles of the always-owned items only select: the plain
// net and the day act at once on the release, the first tune by the press pattern.
#pragma once

#include <span>

#include "shell/game.hpp"
#include "shell/press_pattern.hpp"
#include "shop/catalogue.hpp"

namespace game {

// One kind of selectable item: where its selection and owned count live.
struct SelectionKind {
    double Globals::*selection;
    const char* selection_key;
    double Globals::*count;            // the hub's owned count
    double (*in_use)(const Globals&);  // the selection as it takes effect
    bool held_by_popup;                // the net page's info popup holds its tiles

    bool held(const Globals& g) const { return held_by_popup && g.popup; }
};

struct ItemTileRow {
    const char* name;
    int nummer;
    const char* key;    // owned flag; null: always owned
    PriceGlobal price;  // null: not for sale
    Currency currency;
    bool review;
    const SelectionKind* kind;
};
// Every net, background and tune tile but the plain net's and the day's.
std::span<const ItemTileRow> item_tile_rows();

class ItemTile : public GameObject {
public:
    explicit ItemTile(const ItemTileRow& row) : row_(row) {}
    double prijs = 0;
    int nummer = 0;
    bool kankopen = false;
    PressPattern buy;     // verslomer, verslomeraan
    PressPattern select;  // verslomer2, verslomer2aan

    void on_create() override;
    void on_step() override;

private:
    bool owned() const;
    bool affordable() const;
    bool in_use() const;
    bool held() const;
    void buy_branch();
    void select_branch();
    void purchase();
    const ItemTileRow& row_;
};

// The plain net's and the day's tiles: select at once on the release.
struct InstantTileRow {
    const char* name;
    const SelectionKind* kind;
    bool pressed_needs_still;  // the day shows its pressed image only while the page stands still
};

class InstantDefaultTile : public GameObject {
public:
    explicit InstantDefaultTile(const InstantTileRow& row) : row_(row) {}
    void on_create() override;
    void on_step() override;

private:
    bool in_use() const { return row_.kind->in_use(g()) == 0; }
    const InstantTileRow& row_;
};

void register_item_tiles(eng::Registry& reg);

}  // namespace game
