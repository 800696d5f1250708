/*
 * Turns the catalogue's nets, backgrounds and tunes into table rows, registers a tile type for
 * each row and runs the tiles' steps. An unowned item goes through the buy branch, an owned one
 * through the select branch until it is in use. Both end by changing the globals first and the
 * save after. The selection kinds hold what differs between the pages, so one tile class serves
 * all three.
 */
#include "shop/item_tiles.hpp"

#include <vector>

#include "shell/round_setup.hpp"
#include "shell/save_file.hpp"
#include "shell/selections.hpp"
#include "shop/snack_tiles.hpp"
#include "shop/tap_terms.hpp"

namespace game {

namespace {

// Nets and backgrounds: a stored index that is no index acts as the default; a tune's own rule
// leaves it as it is, so no tile shows it in use.
const SelectionKind kNets{&Globals::selectednet, "selectednet", &Globals::hoeveelvangnetten,
                          [](const Globals& g) { return double(net_index(g)); }, true};
const SelectionKind kBackgrounds{&Globals::selectedachtergrond, "selectedachtergrond",
                                 &Globals::hoeveelachtergrond,
                                 [](const Globals& g) { return double(background_index(g)); }, false};
const SelectionKind kTunes{&Globals::selectedmuziekje, "selectedmuziekje", &Globals::hoeveelmuziek,
                           [](const Globals& g) { return g.selectedmuziekje; }, false};

std::vector<ItemTileRow> build_rows() {
    std::vector<ItemTileRow> rows;
    // Item 0 of the nets and of the backgrounds gets no row here: kInstantRows has its tile, which
    // selects number 0 and has no price.
    for (const NetItem& n : net_items())
        if (n.index != 0) rows.push_back({n.tile, n.index, n.key, n.price, n.currency, n.review, &kNets});
    for (const BackgroundItem& b : background_items())
        if (b.index != 0) rows.push_back({b.tile, b.index, b.key, b.price, b.currency, false, &kBackgrounds});
    for (const TuneItem& t : tune_items())
        rows.push_back({t.tile, t.index, t.key, t.price, t.currency, false, &kTunes});
    return rows;
}

const std::vector<InstantTileRow> kInstantRows = {
    {"obj_koop_vangnet", &kNets, false},
    {"obj_koop_dag", &kBackgrounds, true},
};

void store_selection(GameObject& tile, const SelectionKind& kind, int nummer) {
    tile.g().*kind.selection = nummer;
    tile.save().store({{kind.selection_key, nummer}});
    tell_chosen_needs(tile.world(), tile.g());
    tile.play_effect("snd_button", -1);
}

}  // namespace

// Built at the first call and kept until the program ends. The registered makers and the tiles
// hold references to the rows, so the vector must not change afterwards.
std::span<const ItemTileRow> item_tile_rows() {
    static const std::vector<ItemTileRow> rows = build_rows();
    return rows;
}

// --- buy and select ----------------------------------------------------------------------------

bool ItemTile::owned() const {
    return !row_.key || g().*owned_flag(row_.key);
}

bool ItemTile::affordable() const {
    return g().*currency_info(row_.currency).balance >= prijs;
}

bool ItemTile::in_use() const {
    return row_.kind->in_use(g()) == nummer;
}

bool ItemTile::held() const {
    return row_.kind->held(g());
}

void ItemTile::on_create() {
    image_speed = 0;
    image_index = tile_buyable;
    nummer = row_.nummer;
    // Read once, so the price global must be set before the tile is created; a later change does
    // not reach this tile.
    prijs = row_.price ? g().*row_.price : 0;
    if (owned()) {
        image_index = in_use() ? tile_selected : tile_owned;
        return;
    }
    kankopen = affordable();
    if (!kankopen) image_index = tile_too_dear;
}

void ItemTile::on_step() {
    if (!owned())
        buy_branch();
    else if (in_use())
        image_index = tile_selected;
    else
        select_branch();
}

void ItemTile::buy_branch() {
    // Checked again in each step, since buying another item may have lowered the balance. A
    // balance equal to the price is enough. The return below also skips buy.step, so nothing is
    // bought while the money falls short.
    kankopen = affordable();
    if (!kankopen) {
        image_index = tile_too_dear;
        return;
    }
    eng::World& w = world();
    // Off the tabs too: a finger lifted over a tab has just changed the page.
    const bool tap =
        released_over() && scroller_still(w) && !pointer_over_bars(w) && !pointer_over_tabs(w) && !held();
    const bool act = buy.step(tap);
    if (buy.verslomeraan || act) image_index = tile_buy_pressed;
    if (!act) return;
    image_index = tile_buyable;
    purchase();
}

// Relies on buy_branch having checked the balance in this same step, so it cannot fall below zero:
// 500 less a price of 200 leaves 300. The reference points into the globals, so the save below
// stores that 300.
void ItemTile::purchase() {
    const CurrencyInfo& cur = currency_info(row_.currency);
    double& balance = g().*cur.balance;
    balance -= prijs;
    play_effect("snd_kashing", -1);
    g().*owned_flag(row_.key) = true;
    g().*row_.kind->selection = nummer;
    g().*row_.kind->count += 1;
    // Payment, item and selection in one save: a failure leaves none of them.
    save().store({{cur.key, balance}, {row_.key, true}, {row_.kind->selection_key, nummer}});
    if (row_.review) world().services().review->ask();
}

void ItemTile::select_branch() {
    const bool tap = released_over() && scroller_still(world()) && !pointer_over_tabs(world()) && !held();
    const bool act = select.step(tap);
    image_index = select.verslomeraan ? tile_select_pressed : tile_owned;
    if (!act) return;
    image_index = tile_selected;
    store_selection(*this, *row_.kind, nummer);
}

// --- the plain net and the day -----------------------------------------------------------------

void InstantDefaultTile::on_create() {
    image_speed = 0;
    image_index = in_use() ? tile_selected : tile_owned;
}

void InstantDefaultTile::on_step() {
    if (!in_use()) {
        const bool still = scroller_still(world());
        // Only the image differs between the two tiles: on a moving page the net still shows as
        // pressed and the day does not, but neither selects until the page is still.
        image_index =
            pointer_over() && (still || !row_.pressed_needs_still) ? tile_select_pressed : tile_owned;
        if (released_over() && still && !row_.kind->held(g())) store_selection(*this, *row_.kind, 0);
    }
    // Asked afresh instead of in an else, so a selection made just above shows in this same step.
    if (in_use()) image_index = tile_selected;
}

void register_item_tiles(eng::Registry& reg) {
    for (const ItemTileRow& row : item_tile_rows())
        reg.add(row.name, {.sprite = "spr_knop_koop"}, [&row] { return std::make_unique<ItemTile>(row); });
    for (const InstantTileRow& row : kInstantRows)
        reg.add(row.name, {.sprite = "spr_knop_koop"},
                [&row] { return std::make_unique<InstantDefaultTile>(row); });
}

}  // namespace game
