/*
 * Holds the shop's stock as constant tables and hands each one out as a span over storage that
 * lives as long as the program. The rows carry pointers to members of Globals, so shared code can
 * reach the price or level of whichever row it is given. For snacks, nets, backgrounds and tunes,
 * set_fixed_prices copies the table prices into Globals, and it has to run before a page draws a
 * price or a purchase charges one. Upgrades differ: their level and price live in Globals under
 * save keys, and the save schema supplies the fallback.
 */
#include "shop/catalogue.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/types.hpp"
#include "shell/save_schema.hpp"
#include "shell/selections.hpp"
#include "shop/obj_shop.hpp"

namespace game {

namespace {

using G = Globals;
constexpr Currency M = Currency::munten;
constexpr Currency C = Currency::candycanes;
constexpr Currency S = Currency::snoepjes;
constexpr Season no = Season::none;

// clang-format off
constexpr std::array<SnackItem, 15> kSnacks{{
    {"Kerststol", "kerststol", &G::prijskerststol, 500, C, "obj_kerststol",
     "obj_koop_kerststol", "obj_koop_echt_kerststol", "obj_info_kerststol", false,
     "Levert 15 punten op!", "spr_shop_kerststol", Season::kerst},
    {"Kaasbroodje", "kaasbroodje", &G::prijskaasbroodje, 50, M, "obj_kaasbroodje",
     "obj_koop_kaasbroodje", "obj_koop_echt_kaasbroodje", "obj_info_kaasbroodje", false,
     "Levert 2 punten op!", "spr_shop_kaasbroodje", no},
    {"Saucijzenbroodje", "saucijzenbroodje", &G::prijssaucijzenbroodje, 200, M,
     "obj_saucijzenbroodje", "obj_koop_saucijzenbroodje", "obj_koop_echt_saucijzenbroodje",
     "obj_info_saucijzenbroodje", false, "Levert 4 punten op!", "spr_shop_saucijzenbroodje", no},
    {"Kaasstengel", "kaasstengel", &G::prijskaasstengel, 400, M, "obj_kaasstengel",
     "obj_koop_kaasstengel", "obj_koop_echt_kaasstengel", "obj_info_kaasstengel", true,
     "Levert 6 punten op!", "spr_shop_kaasstengel", no},
    {"Worstenbroodje", "worstenbroodje", &G::prijsworstenbroodje, 750, M,
     "obj_worstenbroodje", "obj_koop_worstenbroodje", "obj_koop_echt_worstenbroodje",
     "obj_info_worstenbroodje", false, "Levert 8 punten op!", "spr_shop_worstenbroodje", no},
    {"Croissant", "croissant", &G::prijscroissant, 1300, M, "obj_croissant",
     "obj_koop_croissant", "obj_koop_echt_croissant", "obj_info_croissant", true,
     "Levert 10 punten op!", "spr_shop_croissant", no},
    {"Kaneelbroodje", "kaneelbroodje", &G::prijskaneelbroodje, 2000, M,
     "obj_kaneelbroodje", "obj_koop_kaneelbroodje", "obj_koop_echt_kaneelbroodje", "obj_info_kaneelbroodje",
     false, "Levert 12 punten op!", "spr_shop_kaneelbroodje", no},
    {"Gehaktbalbroodje", "gehaktbalbroodje", &G::prijsgehaktbalbroodje, 4000, M,
     "obj_gehaktbalbroodje", "obj_koop_gehaktbalbroodje", "obj_koop_echt_gehaktbalbroodje",
     "obj_info_gehaktbalbroodje", false, "Levert 15 punten op!", "spr_shop_gehaktbalbroodje", no},
    {"Pizzabroodje", "pizzabroodje", &G::prijspizzabroodje, 6500, M, "obj_pizzabroodje",
     "obj_koop_pizzabroodje", "obj_koop_echt_pizzabroodje", "obj_info_pizzabroodje", false,
     "Levert 20 punten op!", "spr_shop_pizzabroodje", no},
    {"Fantasiebroodje", "fantasiebroodje", &G::prijsfantasiebroodje, 10000, M,
     "obj_fantasiebroodje", "obj_koop_fantasiebroodje", "obj_koop_echt_fantasiebroodje",
     "obj_info_fantasiebroodje", true, "Levert 50 punten op!", "spr_vraagteken", no},
    {"XXL kwamboletbr.", "xxlkwamboletbroodje", &G::prijsxxlkwamboletbroodje, 15000,
     M, "obj_xxlkwamboletbroodje", "obj_koop_xxlkwamboletbroodje", "obj_koop_echt_xxlkwamboletbroodje",
     "obj_info_xxlkwamboletbroodje", false, "Levert 75 punten op!", "spr_shop_xxlkwamboletbroodje", no},
    {"Bronzen kwamboletbr.", "bronzenkwamboletbroodje",
     &G::prijsbronzenkwamboletbroodje, 20000, M, "obj_bronzenkwamboletbroodje",
     "obj_koop_bronzenkwamboletbroodje", "obj_koop_echt_bronzenkwamboletbroodje",
     "obj_info_bronzenkwamboletbroodje", false, "Levert 100 punten op!", "spr_shop_bronzenkwamboletbroodje", no},
    {"Zilveren kwamboletbr.", "zilverenkwamboletbroodje",
     &G::prijszilverenkwamboletbroodje, 30000, M, "obj_zilverenkwamboletbroodje",
     "obj_koop_zilverenkwamboletbroodje", "obj_koop_echt_zilverenkwamboletbroodje",
     "obj_info_zilverenkwamboletbroodje", false, "Levert 125 punten op!", "spr_shop_zilverenkwamboletbroodje",
     no},
    {"Gouden Kwamboletbr.", "goudenkwamboletbroodje", nullptr, 0, M,
     "obj_goudenkwamboletbroodje", "obj_koop_goudenkwamboletbroodje", nullptr, "obj_info_goudenkwamboletbroodje",
     false, "Levert 30 punten op!", "spr_shop_goudenkwamboletbroodje", no},
    {"Diamanten Kwamboletbr.", "diamantenkwamboletbroodje", nullptr, 0, M,
     "obj_diamantenkwamboletbroodje", "obj_koop_diamantenkwamboletbroodje", nullptr,
     "obj_info_diamantenkwamboletbroodje", false, "Levert 100 punten op!",
     "spr_shop_diamantenkwamboletbroodje", no},
}};

// The first field, not the position, ties a row to selectednet: the sleigh stands second but has
// index 10, and the oven stands ninth with index 3. Search for a net by its index field instead of
// subscripting the table. The net page also picks its special cases by index (2, 4, 5 and 12), so
// renumbering a row moves those effects to another net, while reordering rows only moves them on
// the page.
constexpr std::array<NetItem, 13> kNets{{
    {0, "Vangnet", nullptr, nullptr, 0, M, "obj_koop_vangnet", "obj_info_vangnet", "vangnet", false,
     "Hiermee vang je geen vissen,\n maar wel broodjes!", "spr_shop_vangnet", no},
    {10, "Kerstslee", "kerstslee", &G::prijskerstslee, 500, C, "obj_koop_kerstslee", "obj_info_kerstslee",
     "kerstslee", false, "Ho ho ho!\nJe krijgt een cadeautje!", "spr_shop_kerstslee", Season::kerst},
    {1, "Plastic tas", "plastictas", &G::prijsplastictas, 50, M, "obj_koop_plasticTas", "obj_info_plastictas",
     "plastictas", false, "Red het milieu!\nRecyclen geeft een muntje!", "spr_shop_plastictas", no},
    {6, "De doos", "kartonnendoos", &G::prijskartonnendoos, 500, M, "obj_koop_kartonnendoos",
     "obj_info_doos", "doos", false, "Doos vol? De vrachtwagen\n komt er al aan!\n Je krijgt 5 extra munten!",
     "spr_shop_doos", no},
    {11, "Vriezer", "vriezer", &G::prijsvriezer, 1000, M, "obj_koop_vriezer", "obj_info_vriezer", "vriezer",
     false, "Het verbrande\n kwamboletbroodje koelt af!\nJe kan hem nu vangen.", "spr_shop_vriezer", no},
    {7, "Fortnight tas", "fortnighttas", &G::prijsfortnighttas, 1000, M, "obj_koop_fortnighttas",
     "obj_info_fortnighttas", "fortnighttas", true, "Piew! Piew! \nincl. een waterpistool!",
     "spr_shop_fortnighttas", no},
    {2, "De baby", "debaby", &G::prijsdebaby, 1500, M, "obj_koop_deBaby", "obj_info_debaby", "debaby", false,
     "BURP!\n Wie liet er een boer?", "spr_shop_debaby", no},
    {8, "WinkelMAND", "winkelmand", &G::prijswinkelmand, 2000, M, "obj_koop_winkelmand", "obj_info_winkelmand",
     "winkelmand", true, "Bonusss!\nEen langere disco als bonus! ", "spr_shop_winkelmand", no},
    {3, "Oven", "oven", &G::prijsoven, 2500, M, "obj_koop_oven", "obj_info_oven", "oven", true,
     "Warmt soms je broodjes op\nvoor dubbele punten!", "spr_shop_oven", no},
    {12, "Airfryer", "airfryer", &G::prijsairfryer, 10000, M, "obj_koop_airfryer", "obj_info_airfryer",
     "airfryer", false, "Nog heter dan de oven!\nVerdriedubbelt soms je punten.", "spr_shop_airfryer", no},
    {4, "Dudezeza tas", "koetsjietas", nullptr, 0, M, "obj_koop_DudezezaTas", "obj_info_koetsjietas",
     "koetsjietas", false, "Here comes the money!\nDeze luxe tas\n verdubbelt al je munten!",
     "spr_shop_koetsjietas", no},
    {5, "Gouden vangnet", "goudenvangnet", nullptr, 0, M, "obj_koop_goudenvangnet", "obj_info_goudenvangnet",
     "goudenvangnet", false,
     "Er vallen gouden broodjes\n tijdens de disco!\n En je munten worden\n verdriedubbeld!",
     "spr_shop_goudenvangnet", no},
    {9, "Pompoen", "pompoen", &G::prijspompoen, 100, S, "obj_koop_pompoen", "obj_info_pompoen", "pompoen",
     false, "Alle broodjes zijn\n in snoepjes veranderd!\n (Limited edition skins)", "spr_shop_pompoen",
     Season::halloween},
}};

// The Christmas row has to stay first: draw_background_page starts at position 1 and wraps round
// to 0, which is how this row gets drawn last. As with the nets, position and index differ, here 0
// against 4.
constexpr std::array<BackgroundItem, 6> kBackgrounds{{
    {4, "Kerst", "kerst", &G::prijskerst, 25, C, "obj_koop_kerst", "spr_shop_kerst", Season::kerst},
    {0, "Dag", nullptr, nullptr, 0, M, "obj_koop_dag", "spr_dag", no},
    {1, "Zonsopkomst", "zonsopkomst", &G::prijszonsopkomst, 750, M, "obj_koop_zonsopkomst",
     "spr_shop_zonsopkomst", no},
    {2, "Avond", "avond", &G::prijsavond, 750, M, "obj_koop_avond", "spr_shop_avond", no},
    {3, "Nacht", "nacht", &G::prijsnacht, 750, M, "obj_koop_nacht", "spr_shop_nacht", no},
    {5, "Halloween", "halloween", &G::prijshalloween, 10, S, "obj_koop_halloween", "spr_shop_halloween",
     Season::halloween},
}};

// Each tune's sound is the one its index plays in a round.
constexpr std::array<TuneItem, 6> with_round_tunes(std::array<TuneItem, 6> rows) {
    // Looks up by the row's index, not its place: the first row has index 5 and gets
    // kRoundTunes[5], the second gets kRoundTunes[0]. Since kTunes is constexpr this runs during
    // compilation, so an index outside kRoundTunes stops the build instead of reading past the
    // table.
    for (TuneItem& t : rows) t.sound = kRoundTunes[std::size_t(t.index)];
    return rows;
}

// The rows leave out their last field, sound, which starts as null until with_round_tunes fills it
// in. Key numbers run one ahead of the index: muziekje2 has index 1 and muziekje6 has index 5.
constexpr std::array<TuneItem, 6> kTunes = with_round_tunes({{
    {5, "Kerstmuziek", "muziekje6", &G::prijsmuziekje6, 25, C, "obj_koop_muziekje6", "obj_play_sound_6",
     Season::kerst},
    {0, "Gamemuziek 1", nullptr, nullptr, 0, M, "obj_koop_muziekje", "obj_play_sound", no},
    {1, "Gamemuziek 2", "muziekje2", &G::prijsmuziekje2, 500, M, "obj_koop_muziekje2", "obj_play_sound_2", no},
    {2, "Gamemuziek 3", "muziekje3", &G::prijsmuziekje3, 500, M, "obj_koop_muziekje3", "obj_play_sound_3", no},
    {3, "Gamemuziek 4", "muziekje4", &G::prijsmuziekje4, 500, M, "obj_koop_muziekje4", "obj_play_sound_4", no},
    {4, "Halloweenmuziek", "muziekje5", &G::prijsmuziekje5, 10, S, "obj_koop_muziekje5", "obj_play_sound_5",
     Season::halloween},
}});

constexpr std::array<UpgradeItem, 2> kUpgrades{{
    {"Disco", &G::discotimer, "discotimer", 2, 20, &G::prijsdiscoupgrade, "prijsdisco", "obj_koop_upgradedisco",
     &obj_shop::discomax},
    {"Hartje", &G::hartjetimer, "hartjetimer", -0.5, 5.5, &G::prijshartje, "prijshartje",
     "obj_koop_upgradehartje", &obj_shop::hartjemax},
}};

// The order must follow enum Currency, because currency_info uses the enum value as the position:
// munten 0, candycanes 1, snoepjes 2. A currency added to the enum needs its row here at the same
// place.
constexpr std::array<CurrencyInfo, 3> kCurrencies{{
    {&G::munten, "munten", "spr_koop_echt"},
    {&G::candycanes, "candycanes", "spr_koop_echt_kerst"},
    {&G::snoepjes, "snoepjes", nullptr},  // no snack is sold for Halloween candies
}};
// clang-format on

// What a stored upgrade value starts at: its save key's default.
double start_of(const char* key) {
    // The lookup result is dereferenced without a test, so the key must be one the schema holds;
    // the callers here pass the keys of an upgrade row.
    return save_schema()[*save_key_index(key)].number_default;
}

// A template because the four row types are unrelated structs; all it asks of a row is a price
// member pointer and a prijs.
template <class Rows>
void set_prices(Globals& g, const Rows& rows) {
    // A row with a null price has no global to write to, and going through a null member pointer
    // is undefined, so it is skipped. For the first snack this sets prijskerststol to 500.
    for (const auto& r : rows)
        if (r.price) g.*r.price = r.prijs;
}

}  // namespace

// Searches the schema from the front on each call and compares the text of the keys, so equal
// names match even when their pointers differ. The key must not be null, so callers have to set
// aside the rows that have none, such as the plain net, before asking.
Flag owned_flag(const char* key) {
    // An entry without a bool_copy is passed over even if its name matches, so the key of a stored
    // number ends in the exception below.
    for (const SaveKey& k : save_schema())
        if (k.bool_copy && std::string_view(k.key) == key) return k.bool_copy;
    throw std::logic_error(std::string("no owned flag named ") + key);
}

const CurrencyInfo& currency_info(Currency c) {
    // The value is not range-checked, so it must be one of the enumerators. The reference points
    // into a constant table and stays valid.
    return kCurrencies[std::size_t(c)];
}

// Callers may keep references to the rows, as each ConfirmButton does with its snack, because the
// table behind the span is never destroyed or moved while the game runs.
std::span<const SnackItem> snack_items() {
    return kSnacks;
}
std::span<const NetItem> net_items() {
    return kNets;
}
std::span<const BackgroundItem> background_items() {
    return kBackgrounds;
}
std::span<const TuneItem> tune_items() {
    return kTunes;
}
std::span<const UpgradeItem> upgrade_items() {
    return kUpgrades;
}

// Overwrites whatever the price globals held, and calling it again gives the same result.
// kUpgrades is left out on purpose of its data: those rows have no prijs, and their prices are
// stored values.
void set_fixed_prices(Globals& g) {
    set_prices(g, kSnacks);
    set_prices(g, kNets);
    set_prices(g, kBackgrounds);
    set_prices(g, kTunes);
}

// Globals is const here, so a replaced value is not written back. Code that needs the level should
// call this instead of reading the global, which may still hold the unusable number.
double upgrade_level(const Globals& g, const UpgradeItem& u) {
    return usable_level(g.*u.level, start_of(u.level_key));
}

double upgrade_price(const Globals& g, const UpgradeItem& u) {
    return usable_price(g.*u.price, start_of(u.price_key));
}

// Takes the level as an argument, so a level can be tested before it is stored. Disco at 18 is
// short of 20 and can still be bought, at 20 it cannot; Hartje at 6 is still above 5.5, at 5.5 it
// is done.
bool upgrade_short_of_limit(const UpgradeItem& u, double level) {
    // Levels move in halves and wholes, so the limit is met exactly; the tolerance only guards
    // against a stored value a hair off.
    return u.step > 0 ? level < u.limit - eng::kTolerance : level > u.limit + eng::kTolerance;
}

}  // namespace game
