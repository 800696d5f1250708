// The ten help pages: each paragraph (its lines centred by leading spaces for the paragraph
// font), its scale, its backdrop and its pictures on the mock-up of the play field.
#include <array>

#include "shell/draw.hpp"
#include "shell/help.hpp"

namespace game {

namespace {

// The sprite is looked up by name at each draw. The picture functions below keep no state of their
// own: what moves in them comes from fields of the help object they are given.
const eng::Sprite& art(const obj_help& h, const char* name) {
    return h.world().sprites().get(name);
}

// The middle of the mock-up, where most pictures stand.
constexpr double kMidX = kMockupX + kMockupW / 2;

// Also called by disco_bar, so a change of place or scale here shows on pages 1 and 6 alike.
void main_snack(const obj_help& h, eng::Canvas& c) {
    c.sprite(art(h, "spr_kwamboletbroodje"), 0, kMidX, 900, 1.3, 1.3);
}

void spoiled_snack(const obj_help& h, eng::Canvas& c) {
    c.sprite(art(h, "spr_beschimmeldekwamboletbroodje"), 0, kMidX, 900, 1.3, 1.3);
}

// Draws whatever frame knipper holds at the moment, so the pace of the blinking is set in obj_help
// and not here.
void warning_sign(const obj_help& h, eng::Canvas& c) {
    c.sprite(art(h, "spr_uitroepteken"), h.knipper, kMidX, 420);
}

// The 110 to the left puts the corner at x 430 and belongs to the 1.5 scale: the heart grows to
// the right and down from its corner, so another scale needs another offset to stay in the middle.
void heart(const obj_help& h, eng::Canvas& c) {
    // Its origin is its top-left corner.
    c.sprite(art(h, "spr_hart"), 0, kMidX - 110, 740, 1.5, 1.5);
}

// 550, 850 is the centre of the flares' area, (465 + 635) / 2 and (775 + 925) / 2, and so 10 right
// of kMidX. Move the heart and that area together.
void small_heart(const obj_help& h, eng::Canvas& c) {
    // The flares burst around it, over 465..635 x 775..925.
    c.sprite(art(h, "spr_hartklein"), 0, 550, 850, 1.3, 1.3);
}

void disco_bar(const obj_help& h, eng::Canvas& c) {
    const eng::Sprite& bar = art(h, "spr_barpowerup");
    // Centres the bar whatever its origin: a bar 400 wide gets x 340 with its origin at the left
    // edge and 540 with it in the middle. The height has no such correction, so y 320 is where the
    // origin lands.
    const double x = kMidX - bar.width / 2.0 + bar.origin_x, y = kMockupY + 30;
    c.sprite(bar, 0, x, y);
    // Drawn after the bar so that it lies on top of it, at the same point, and squeezed to 0.6 of
    // its width to look partly filled.
    c.sprite(art(h, "spr_laadbar"), 0, x, y, 0.6, 1);
    main_snack(h, c);
}

void disco_snacks(const obj_help& h, eng::Canvas& c) {
    const eng::Sprite& s = art(h, "spr_kwamboletspeciaal");
    // The three share one frame number, so they change image in step.
    for (auto [x, y] : {std::pair{360.0, 640.0}, std::pair{kMidX, 980.0}, std::pair{720.0, 780.0}})
        c.sprite(s, h.disco, x, y, 1.2, 1.2);
}

void balloon(const obj_help& h, eng::Canvas& c) {
    c.sprite(art(h, "spr_ballon"), 0, kMidX, 800, 1.2, 1.2);
}

void coin_for_ten_points(const obj_help& h, eng::Canvas& c) {
    // The alignment is canvas state left by earlier drawing. It is set first because 265 is meant
    // as the left edge of the text.
    c.set_halign(eng::HAlign::left);
    draw_text_standard(c, 265, 800, "10", 4, eng::c_white, 1.5);
    c.sprite(art(h, "spr_kwamboletbroodje"), 0, 470, 850);
    c.sprite(art(h, "spr_munterbij"), 0, 720, 850);
}

void hand_over_screenshot(const obj_help& h, eng::Canvas& c) {
    c.sprite(art(h, "spr_hand"), 0, 300, 325 + h.openneer, 0.5, 0.5, 90);
}

}  // namespace

// clang-format off
std::span<const HelpPage> help_pages() {
    // Static, so the span returned stays valid after the call. The size is fixed by kHelpPages: an
    // extra row does not compile, but a missing one leaves an empty entry with null pointers,
    // which paragraph_lines would read through. Change the count and the rows together.
    static constexpr std::array<HelpPage, kHelpPages> pages = {{
        {"                             Vang alle kwamboletbroodjes\n"
         "                                   om punten te scoren!\n"
         "                               Laat er geen enkele vallen!",
         0.53, HelpBackdrop::day, main_snack},
        {"                  Pas op voor beschimmelde broodjes!\n"
         "                             Vang er geen enkele!",
         0.6, HelpBackdrop::day, spoiled_snack},
        {"                         Zie je een uitroepteken? Dan valt daar\n"
         "                           zo een verbrand kwamboletbroodje.\n"
         "                                       Ontwijk het meteen!",
         0.5, HelpBackdrop::day, warning_sign},
        {"                      Maak je een fout, dan loopt je hartje leeg.\n"
         "                              Nog een fout terwijl het leeg is,\n"
         "                                     en het potje is voorbij!",
         0.5, HelpBackdrop::day, heart},
        {"                                           Niet getreurd!\n"
         "                               Binnen 8 seconden is je hartje\n"
         "                                        weer helemaal vol.",
         0.5, HelpBackdrop::day, small_heart},
        {"                          Elk broodje dat je vangt\n"
         "                                vult de discobalk!",
         0.6, HelpBackdrop::day, disco_bar},
        {"                   DISCO! Vang zoveel discobroodjes als je kunt.\n"
         "                                     Tijdens de disco kun je\n"
         "                                           niet verliezen!",
         0.5, HelpBackdrop::disco, disco_snacks},
        {"                            Knal de ballon voor een power-up!\n"
         "                       Je hoeft hem niet te vangen: hem raken\n"
         "                                    met je net is al genoeg.",
         0.5, HelpBackdrop::day, balloon},
        {"                        Elke 10 punten leveren je een munt op!\n"
         "                         In de shop koop je met munten nieuwe\n"
         "                            broodjes, netten en nog veel meer.",
         0.5, HelpBackdrop::day, coin_for_ten_points},
        {"                            In het hoofdmenu vind je de knoppen\n"
         "                          van het leaderboard en de achievements.\n"
         "                               Word jij de beste van de wereld?",
         0.48, HelpBackdrop::screenshot, hand_over_screenshot},
    }};
    return pages;
}
// clang-format on

const HelpPage& help_page(int page) {
    const auto pages = help_pages();
    // Pages count from 1 and the array from 0: page 10 reads index 9. A number outside 1..10, such
    // as 0 or 11, gives the first page.
    return pages[std::size_t(page >= 1 && page <= kHelpPages ? page - 1 : 0)];
}

// Starts with one empty line and opens another at each '\n', so an empty paragraph gives one empty
// line and two breaks give three lines. The leading spaces are kept, since they do the centring.
std::vector<std::string> paragraph_lines(const HelpPage& page) {
    std::vector<std::string> lines(1);
    for (const char* p = page.paragraph; *p; ++p) {
        if (*p == '\n')
            lines.emplace_back();
        else
            lines.back() += *p;
    }
    return lines;
}

}  // namespace game
