// The shop's rows, the info box's rows and the round's rows each describe the same snacks and
// tunes; they are kept apart by what they are for, so these checks hold them together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "round/good_snack_table.hpp"
#include "round/spawn_table.hpp"
#include "shell/bookkeeping.hpp"
#include "shell/draw.hpp"
#include "shell/owned.hpp"
#include "shell/save_schema.hpp"
#include "shop/catalogue.hpp"
#include "shop/descriptions.hpp"

namespace {

using game::Flag;

// The whole number in a line such as "Levert 15 punten op!" or "-Punten: 15".
double number_in(const char* text) {
    const std::string s = text;
    const auto first = s.find_first_of("0123456789");
    return first == std::string::npos ? -1 : std::stod(s.substr(first));
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

template <class Rows, class Key>
const auto* row_named(const Rows& rows, Key key, const char* name) {
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return std::string(r.*key) == name; });
    EXPECT_NE(it, rows.end()) << name;
    return it == rows.end() ? nullptr : &*it;
}

template <class Flags, class Items>
void same_owned_flags(const Flags& flags, const Items& items, const char* what) {
    std::vector<Flag> from_items;
    for (const auto& i : items)
        if (i.key) from_items.push_back(game::owned_flag(i.key));
    EXPECT_EQ(from_items.size(), flags.size()) << what;
    for (Flag f : flags) EXPECT_EQ(std::count(from_items.begin(), from_items.end(), f), 1) << what;
}

// The shop stores balances, levels and prices under keys of its own rows: each key must be read
// back into the global the row names.
TEST(SharedTables, TheShopsStoredKeysReadBackIntoTheirRowsGlobals) {
    auto reads_into = [](const char* key, double game::Globals::*global) {
        const auto index = game::save_key_index(key);
        ASSERT_TRUE(index.has_value()) << key;
        EXPECT_TRUE(game::save_schema()[*index].number_copy == global) << key;
    };
    for (auto c : {game::Currency::munten, game::Currency::candycanes, game::Currency::snoepjes})
        reads_into(game::currency_info(c).key, game::currency_info(c).balance);
    for (const game::UpgradeItem& u : game::upgrade_items()) {
        reads_into(u.level_key, u.level);
        reads_into(u.price_key, u.price);
    }
}

TEST(SharedTables, TheRecountsCountTheFlagsTheShopSells) {
    same_owned_flags(game::snack_flags(), game::snack_items(), "snacks");
    same_owned_flags(game::tune_flags(), game::tune_items(), "tunes");
    same_owned_flags(game::net_flags(), game::net_items(), "nets");
    same_owned_flags(game::background_flags(), game::background_items(), "backgrounds");
}

TEST(SharedTables, EachShopSnackIsTheSameSnackInItsInfoBoxAndInTheRound) {
    const auto entries = game::snack_entries();
    const auto& kinds = game::good_snack_kinds();
    const auto& slots = game::spawn_slots();
    ASSERT_EQ(entries.size(), game::snack_items().size());
    for (const game::SnackItem& s : game::snack_items()) {
        const auto* entry = row_named(entries, &game::SnackEntry::key, s.snack);
        const auto* kind = row_named(kinds, &game::GoodSnackKind::name, s.snack);
        const auto* slot = row_named(slots, &game::SpawnSlot::snack, s.snack);
        if (!entry || !kind || !slot) continue;
        // One name, written with a capital or not as each screen has it.
        EXPECT_EQ(lower(entry->title), lower(s.title)) << s.snack;
        EXPECT_EQ(number_in(s.points_line), kind->base_points) << s.snack;
        EXPECT_EQ(number_in(entry->points), kind->base_points) << s.snack;
        EXPECT_TRUE(slot->owned == game::owned_flag(s.key)) << s.snack;
        // The info box asks the price the shop sells for, in its currency; the bought-only-once
        // snacks have no large form and no price.
        EXPECT_EQ(entry->has_large, s.confirm != nullptr) << s.snack;
        if (!s.price) {
            EXPECT_EQ(entry->icon, game::PriceIcon::none) << s.snack;
            EXPECT_TRUE(!entry->price && !entry->fixed_price) << s.snack;
            continue;
        }
        const bool canes = s.currency == game::Currency::candycanes;
        EXPECT_EQ(entry->icon, canes ? game::PriceIcon::candycane : game::PriceIcon::munt) << s.snack;
        if (entry->fixed_price)
            EXPECT_EQ(entry->fixed_price, game::coins_text(s.prijs)) << s.snack;
        else
            EXPECT_TRUE(entry->price == s.price) << s.snack;
    }
}

TEST(SharedTables, TheRoundCountsBooksAndClearsTheSameSnackCounters) {
    std::vector<double game::Globals::*> caught;
    for (const game::GoodSnackKind& k : game::good_snack_kinds())
        if (k.counter) caught.push_back(k.counter);
    auto holds_each_once = [&](const auto& counters, const char* what) {
        EXPECT_EQ(counters.size(), caught.size()) << what;
        for (auto c : counters) EXPECT_EQ(std::count(caught.begin(), caught.end(), c), 1) << what;
    };
    holds_each_once(game::round_snack_counters(), "cleared");
    std::vector<double game::Globals::*> booked;
    for (const game::SnackTally& t : game::snack_tallies()) booked.push_back(t.round_counter);
    holds_each_once(booked, "booked");
}

}  // namespace
