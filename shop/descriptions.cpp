/*
 * Two constant tables hold the words and the layout numbers of the info box, and one lookup by key
 * turns a row into draw calls. The snacks are searched first, the nets after them and only for the
 * small form. Positions in the rows are offsets that are added to the panel's position at draw
 * time, so the tables stay fixed wherever the panel stands. Live prices are held as pointers to
 * members of the globals and read while drawing. Every text goes through one helper, which gives
 * the box a single look.
 */
#include "shop/descriptions.hpp"

#include <array>
#include <string>

#include "shell/draw.hpp"

namespace game {

namespace {

using G = Globals;
constexpr PriceIcon coin = PriceIcon::munt;

// Keep this above the table: the XXL entry stores its c_str(), and within one source file such
// objects are initialised in the order they are written. The string must also stay unchanged for
// the whole run, since the entry holds just the pointer. The middle line is 75 nines.
const std::string kXxlLength = "-Wist je dat het XXL broodje\n" + std::string(75, '9') + "\nmeter lang is?";

// key, title, title y, title scale, chance scale, chance, points, fun fact, price global, fixed price,
// price scale, icon, small form {title x, fact scale, price x}, large form, has a large form
// clang-format off
const std::array<SnackEntry, 15> kSnacks{{
    {"obj_kaasbroodje", "Kaasbroodje", 70, 1, 1.1, "-Kans: 10%", "-Punten: 2",
     "-De makers van het kaasbroodje\nwaren de eersten die ontdekten\ndat kaas overal bij past!",
     &G::prijskaasbroodje, nullptr, 1.1, coin, {-250, 0.6, 190}, {-250, 0.6, 190}, true},
    {"obj_saucijzenbroodje", "Saucijzenbroodje", 70, 0.95, 1.1, "-Kans: 10%", "-Punten: 4",
     "-In 1984 werden saucijzenbroodjes\nals betaalmiddel gebruikt bij een\nweddenschap tussen twee vrienden.",
     &G::prijssaucijzenbroodje, nullptr, 1.1, coin, {-300, 0.6, 125}, {-300, 0.55, 125}, true},
    {"obj_kaasstengel", "Kaasstengel", 70, 1, 1.1, "-Kans: 10%", "-Punten: 6",
     "-Kaasstengels zijn in de 18e eeuw\nuitgevonden als wapen tussen\nrivaliserende kaasmakers.\n"
     "(Wij waren erbij, echt waar!)",
     &G::prijskaasstengel, nullptr, 1.1, coin, {-250, 0.6, 125}, {-250, 0.59, 125}, true},
    {"obj_worstenbroodje", "Worstenbroodje", 70, 0.95, 1.1, "-Kans: 10%", "-Punten: 8",
     "-In Brabant zeggen ze gewoon:\n\"Worstebroodje!\"",
     &G::prijsworstenbroodje, nullptr, 1.1, coin, {-300, 0.6, 125}, {-300, 0.6, 125}, true},
    {"obj_croissant", "Croissant", 70, 1, 1.1, "-Kans: 5%", "-Punten: 10",
     "-Wist je dat de croissant\neigenlijk uit Oostenrijk komt?\nJawohl!",
     &G::prijscroissant, nullptr, 1.1, coin, {-160, 0.6, 100}, {-160, 0.6, 100}, true},
    {"obj_kaneelbroodje", "Kaneelbroodje", 70, 1, 1.1, "-Kans: 5%", "-Punten: 12",
     "-De overwinning heeft nog\nnooit zo zoet gesmaakt!",
     &G::prijskaneelbroodje, nullptr, 1.1, coin, {-250, 0.6, 75}, {-250, 0.6, 75}, true},
    {"obj_gehaktbalbroodje", "Gehaktbalbroodje", 70, 0.9, 1.1, "-Kans: 4%", "-Punten: 15",
     "-In Vlaanderen heet een\ngehaktbal gewoon een boulet!",
     &G::prijsgehaktbalbroodje, nullptr, 1.1, coin, {-300, 0.6, 70}, {-300, 0.6, 70}, true},
    {"obj_pizzabroodje", "Pizzabroodje", 70, 1, 1.1, "-Kans: 4%", "-Punten: 20",
     "-De grootste pizza ooit was meer\ndan 1300 vierkante meter groot!",
     &G::prijspizzabroodje, nullptr, 1.1, coin, {-250, 0.6, 70}, {-250, 0.6, 70}, true},
    {"obj_fantasiebroodje", "Fantasiebroodje", 70, 1, 1, "-Kans: 2%", "-Punten: 50",
     "-Let op: dit is geen\ngewoon broodje...",
     nullptr, "10K", 1, coin, {-300, 0.6, 150}, {-300, 0.6, 140}, true},
    {"obj_xxlkwamboletbroodje", "XXL kwamboletbr.", 70, 1, 1.1, "-Kans: 2%", "-Punten: 75",
     kXxlLength.c_str(), nullptr, "15K", 1.1, coin, {-300, 0.6, 150}, {-300, 0.6, 140}, true},
    {"obj_bronzenkwamboletbroodje", "Bronzen kwamboletbr.", 70, 0.8, 1.1, "-Kans: 1%", "-Punten: 100",
     "-Het bronzen kwamboletbroodje\nis bedacht door iemand die\nniet genoeg geld had voor het\n"
     "zilveren, maar toch graag\neen upgrade wilde.",
     nullptr, "20K", 1.1, coin, {-300, 0.55, 140}, {-300, 0.45, 140}, true},
    {"obj_zilverenkwamboletbroodje", "Zilveren kwamboletbr.", 70, 0.8, 1.1, "-Kans: 1%", "-Punten: 125",
     "-Het zilveren kwamboletbroodje\nglimt zo fel dat je het met\neen zonnebril op moet eten.\n"
     "Anders gaan je ogen\npijn doen!",
     nullptr, "30K", 1.1, coin, {-300, 0.6, 140}, {-300, 0.45, 140}, true},
    {"obj_kerststol", "Kerststol", 70, 1, 1.1, "-Kans: 5%", "-Punten: 15",
     "-De kerststol komt uit Duitsland.\nEeuwen geleden was het een\nofferbrood voor feestdagen.\n"
     "Later werd het een luxe\nbrood voor de kerst.",
     &G::prijskerststol, nullptr, 1.1, PriceIcon::candycane, {-160, 0.6, 100}, {-200, 0.45, 70}, true},
    {"obj_goudenkwamboletbroodje", "Gouden Kwamboletbr.", 75, 0.9, 1, "-Kans: 5%", "-Punten: 30",
     "-Wist je dat gouden broodjes\nnooit beschimmelen?",
     nullptr, nullptr, 1.1, PriceIcon::none, {-350, 0.6, 0}, {}, false},
    {"obj_diamantenkwamboletbroodje", "Diamanten kwamboletbr.", 85, 0.73, 1.1, "-Kans: 5%", "-Punten: 100",
     "-Een diamanten broodje kun je\nin een ring laten zetten.\nDus, wat denk je ervan...\n"
     "Wil je met me trouwen?",
     nullptr, nullptr, 1.1, PriceIcon::none, {-315, 0.6, 0}, {}, false},
}};

// key, title, title x, perk text, perk x, perk scale
const std::array<NetEntry, 13> kNets{{
    {"vangnet", "Vangnet", -150,
     "     Geen speciale krachten.\n      Je kan er wel broodjes\n               mee vangen!", -400, 0.75},
    {"plastictas", "Plastic Tas", -180,
     " Aan het begin van elk nieuw\npotje krijg je een extra munt!", -400, 0.75},
    {"debaby", "De baby", -150,
     " Rond de 45 gevangen broodjes\n         laat de baby een boer.\n        Als je op zijn boer klikt\n"
     "      ontploffen alle broodjes!\n           Je krijgt de punten\n     van de ontplofte broodjes.", -400, 0.7},
    {"oven", "Oven", -75,
     "    1 op 3 kans dat de punten\n            van een broodje\n         verdubbeld worden!", -400, 0.75},
    {"koetsjietas", "Dudezeza Tas", -210,
     "    Hiermee ben je een echte\n                  rijke tata.\nDeze tas VERDUBBELT namelijk\n"
     "               al je munten!", -400, 0.75},
    {"goudenvangnet", "Gouden vangnet", -275,
     "          Dit is niet zomaar een vangnet.\nDit vangnet VERDRIEDUBBELT al je munten!\n"
     "              En als dat niet genoeg is,\n  vallen er tijdens de disco ook nog eens\n"
     "          gouden broodjes uit de lucht\n              die naast dubbele punten\n"
     "               ook veel munten geven!", -400, 0.55},
    {"doos", "De doos", -150,
     "Bij elke 50 gevangen broodjes\n     Krijg je 5 extra munten!\n     Je hoort dan een toeter.", -400, 0.75},
    {"fortnighttas", "Fortnight tas", -230,
     "Er verschijnt een waterpistool\n        die broodjes voor jou\n                 neerschiet!\n"
     "      Je krijgt de punten van\n  de neergeschoten broodjes.", -400, 0.75},
    {"winkelmand", "WinkelMAND", -230, "                 Party time!\n        5 seconden langer disco!", -415, 0.75},
    {"pompoen", "Pompoen", -150,
     "          Alle broodjes krijgen\n        een unieke snoep-skin\n             die je voor altijd,\n"
     "         dus ook na Halloween,\n              kunt gebruiken!\n     ------- limited edition -------", -400, 0.7},
    {"kerstslee", "Kerstslee", -180,
     "Elke 30-45 seconden komt\nde kerstman.\nHij geeft jou een cadeautje\ndat uit de lucht valt.\n"
     "Je krijgt veel munten!", -400, 0.75},
    {"vriezer", "   Vriezer", -180,
     "Hiermee kan je een verbrand\nzwart kwamboletbroodje vangen\nzonder je hartje kwijt te raken.", -400, 0.75},
    {"airfryer", "  Airfryer", -180,
     "    1 op 3 kans dat de punten\n             van een broodje\n      verDRIEdubbeld worden!", -400, 0.75},
}};
// clang-format on

void text(eng::Canvas& c, double x, double y, const std::string& t, double scale) {
    // The colours and shadow settings are fixed here, so a change shows in all snack and net texts
    // at once. Callers pick the place, the words and one scale, which is passed on twice.
    draw_text_shadow(c, x, y, t, 0, eng::c_white, eng::c_black, 0, 5, 6, 0.65, scale, scale);
}

// Places a snack's parts relative to the panel. Title x, fact scale and price x come from the
// form, the rest from the entry. With the panel at (540, 300), the small form of obj_kaasbroodje
// puts its title at (290, 370), the chance line at (140, 550), the points at (140, 675), the fact
// at (140, 800) and the price at (730, 540).
void draw_snack(eng::Canvas& c, const eng::SpriteBank& sprites, const Globals& g, const SnackEntry& e,
                const SnackForm& f, double px, double py) {
    text(c, px + f.title_x, py + e.title_y, e.title, e.title_scale);
    // The chance, points and fact lines share the left edge px - 400 and start 125 apart. The fact
    // comes last because it may run over several lines, and long ones get a smaller scale: the
    // large form of obj_bronzenkwamboletbroodje uses 0.45 for five lines.
    text(c, px - 400, py + 250, e.chance, e.chance_scale);
    text(c, px - 400, py + 375, e.points, 1);
    text(c, px - 400, py + 500, e.fact, f.fact_scale);
    // A live price goes before a fixed text, so an entry with both would show the live one. With
    // neither, as for the gold and diamond rolls, no price is drawn and price_x goes unused. The
    // fixed text starts 10 lower than the live one.
    if (e.price)
        text(c, px + f.price_x, py + 240, eng::number_to_text(g.*e.price), e.price_scale);
    else if (e.fixed_price)
        text(c, px + f.price_x, py + 250, e.fixed_price, e.price_scale);
    // The icon stays at px + 305 whatever the price, while price_x differs per entry: the price
    // starts 115 left of the icon's position for obj_kaasbroodje and 230 left of it for
    // obj_kaneelbroodje. When an entry's price gets longer or shorter, adjust its price_x.
    if (e.icon == PriceIcon::munt) c.sprite(sprites.get("spr_muntshop"), 0, px + 305, py + 230);
    // This icon's y offset is 120 larger than the coin's. PriceIcon::none matches neither test and
    // leaves the spot empty.
    if (e.icon == PriceIcon::candycane) c.sprite(sprites.get("spr_candycane"), 0, px + 305, py + 350);
}

}  // namespace

// The span looks straight into the table, which lives as long as the program, so callers may keep
// it and the pointers in its entries.
std::span<const SnackEntry> snack_entries() {
    return kSnacks;
}
std::span<const NetEntry> net_entries() {
    return kNets;
}

// Keys are compared by content and the first match ends the search. Snack keys begin with obj_ and
// net keys do not, so the two tables cannot claim the same key.
bool draw_item_description(eng::Canvas& c, const eng::SpriteBank& sprites, const Globals& g,
                           const std::string& key, bool klein, double px, double py) {
    // The offsets in both tables are measured from each text's top left corner, so the alignment
    // has to be set before the first text. It is set on the canvas even when no entry is found and
    // the result is false.
    c.set_halign(eng::HAlign::left);
    c.set_valign(eng::VAlign::top);
    for (const SnackEntry& e : kSnacks) {
        if (key != e.key) continue;
        // This has to come before the drawing: entries without a large form leave it zeroed, and
        // drawing that would give the fact a scale of 0. For example, obj_goudenkwamboletbroodje
        // draws with klein true and returns false with klein false.
        if (!klein && !e.has_large) return false;
        draw_snack(c, sprites, g, e, klein ? e.small : e.large, px, py);
        return true;
    }
    // Nets have a small form only, so a net key such as oven gives false here when the large form
    // is asked for.
    if (!klein) return false;
    for (const NetEntry& e : kNets) {
        if (key != e.key) continue;
        // Net titles share one height and scale; just their x differs.
        text(c, px + e.title_x, py + 70, e.title, 0.95);
        // The leading spaces in the perk texts shift lines to the right, because the text itself
        // is left aligned. Trimming them would change the layout, and a reworded line may need a
        // new count of spaces.
        text(c, px + e.perk_x, py + 275, e.perk, e.perk_scale);
        return true;
    }
    return false;
}

}  // namespace game
