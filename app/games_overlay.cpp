/*
 * Draws the local games service's achievements and leaderboard screens over the game, and turns
 * taps into page turns or a close. The places of the panel, the cross and the arrows are worked
 * out afresh from the view height at each use, and the tap test reads the same boxes that the
 * panel and the cross are drawn from. The service holds which screen is open; the page number is
 * the one thing kept here that changes, moved by taps and read when the list is drawn. Drawing
 * changes the canvas state freely and puts it back at the end.
 */
#include "app/games_overlay.hpp"

#include <algorithm>
#include <cmath>

#include "engine/types.hpp"
#include "shell/draw.hpp"

namespace app {

using Screen = desktop::LocalGames::Screen;

// Built on the first call and kept for the rest of the run, so pointers into it stay good. A goal
// of 0 gives a row without a count even where the title holds a number: "10 km afgelegd" shows
// "Nog niet" until its unlock.
const std::vector<AchievementText>& achievement_texts() {
    // clang-format off
    static const std::vector<AchievementText> texts = {
        {"ach_starts_1", "Speel 5 keer", 5},
        {"ach_starts_2", "Speel 25 keer", 25},
        {"ach_starts_3", "Speel 100 keer", 100},
        {"ach_starts_4", "Speel 500 keer", 500},
        {"ach_rewards_1", "Een beloning gehaald", 1},
        {"ach_rewards_2", "10 beloningen gehaald", 10},
        {"ach_rewards_3", "50 beloningen gehaald", 50},
        {"ach_logo_burp", "Het logo laten boeren", 0},
        {"ach_secret_burp", "De geheime boer gevonden", 0},
        {"ach_new_highscore", "10 keer een nieuwe highscore", 10},
        {"ach_distance_10", "10 km afgelegd", 0},
        {"ach_distance_100", "100 km afgelegd", 0},
        {"ach_distance_1000", "1000 km afgelegd", 0},
        {"ach_disco", "Disco!", 0},
        {"ach_kaasbroodjes_1", "50 kaasbroodjes gevangen", 50},
        {"ach_kaasbroodjes_2", "500 kaasbroodjes gevangen", 500},
        {"ach_fantasiebroodjes_1", "50 fantasiebroodjes gevangen", 50},
        {"ach_fantasiebroodjes_2", "500 fantasiebroodjes gevangen", 500},
        {"ach_kaneelbroodjes_1", "50 kaneelbroodjes gevangen", 50},
        {"ach_kaneelbroodjes_2", "500 kaneelbroodjes gevangen", 500},
        {"ach_kaasstengels_1", "50 kaasstengels gevangen", 50},
        {"ach_kaasstengels_2", "500 kaasstengels gevangen", 500},
        {"ach_worstenbroodjes_1", "50 worstenbroodjes gevangen", 50},
        {"ach_worstenbroodjes_2", "500 worstenbroodjes gevangen", 500},
        {"ach_croissants_1", "50 croissants gevangen", 50},
        {"ach_croissants_2", "500 croissants gevangen", 500},
        {"ach_saucijzenbroodjes_1", "50 saucijzenbroodjes gevangen", 50},
        {"ach_saucijzenbroodjes_2", "500 saucijzenbroodjes gevangen", 500},
        {"ach_caught_1", "100 broodjes gevangen", 100},
        {"ach_caught_2", "1000 broodjes gevangen", 1000},
        {"ach_caught_3", "10000 broodjes gevangen", 10000},
        {"ach_balloon_first", "Je eerste ballon", 0},
        {"ach_balloons_1", "10 ballonnen gepakt", 10},
        {"ach_balloons_2", "100 ballonnen gepakt", 100},
        {"ach_burp_first", "Je eerste boer", 0},
        {"ach_burps_1", "10 boeren gelaten", 10},
        {"ach_burps_2", "100 boeren gelaten", 100},
        {"ach_net_vangnet_1", "10 potjes met het vangnet", 10},
        {"ach_net_vangnet_2", "100 potjes met het vangnet", 100},
        {"ach_net_plastictas_1", "10 potjes met de plastic tas", 10},
        {"ach_net_plastictas_2", "100 potjes met de plastic tas", 100},
        {"ach_net_debaby_1", "10 potjes met de baby", 10},
        {"ach_net_debaby_2", "100 potjes met de baby", 100},
        {"ach_net_oven_1", "10 potjes met de oven", 10},
        {"ach_net_oven_2", "100 potjes met de oven", 100},
        {"ach_net_kartonnendoos_1", "10 potjes met de kartonnen doos", 10},
        {"ach_net_kartonnendoos_2", "100 potjes met de kartonnen doos", 100},
        {"ach_net_fortnighttas_1", "10 potjes met de fortnitetas", 10},
        {"ach_net_fortnighttas_2", "100 potjes met de fortnitetas", 100},
        {"ach_net_winkelmand_1", "10 potjes met het winkelmandje", 10},
        {"ach_net_winkelmand_2", "100 potjes met het winkelmandje", 100},
    };
    // clang-format on
    return texts;
}

namespace {

// One panel size on every view height, so its garland keeps its shape; taller views centre it.
constexpr double kPanelLeft = 65, kPanelWidth = 950, kPanelHeight = 1580;
// From the panel's top: the title below the garland, then the rows.
constexpr double kTitleY = 190, kRowsY = 390, kRowHeight = 125;
// Scales both the arrow art and its tap box, so the two change size together.
constexpr double kArrowScale = 0.6;
const eng::Colour kBarEmpty = eng::make_colour(236, 214, 170);
const eng::Colour kBarFilling = eng::make_colour(232, 150, 40);
const eng::Colour kDone = eng::make_colour(46, 140, 60);

// Unlocked, or a counting one (a goal above 0) that has reached its goal.
bool earned(const desktop::LocalGames::Achievement& got, long long goal) {
    // The count is enough by itself: with a goal of 50, progress 50 reads as earned even while the
    // unlocked flag is still false. The test for a goal above 0 keeps a single-unlock achievement
    // from passing with progress 0.
    return got.unlocked || (goal > 0 && got.progress >= goal);
}

// Null for an id without a text. Callers must handle that, since the ids come from the service's
// order and not from this table.
const AchievementText* text_of(const std::string& id) {
    for (const AchievementText& a : achievement_texts())
        if (id == a.id) return &a;
    return nullptr;
}

}  // namespace

// Keeps references to the service and the sprites, so both must outlive the overlay.
GamesOverlay::GamesOverlay(desktop::LocalGames& games, const eng::SpriteBank& sprites, int view_height)
    : games_(games), sprites_(sprites), view_height_(view_height) {}

// Centred in the view: at a height of 1920 the panel runs from 170 to 1750. The height constant is
// a double, so an odd view height gives a half pixel rather than losing it.
GamesOverlay::Box GamesOverlay::panel() const {
    const double top = (view_height_ - kPanelHeight) / 2;
    return {kPanelLeft, top, kPanelLeft + kPanelWidth, top + kPanelHeight};
}

// A square of 110 about its centre, hung from the panel's top so that it follows the panel on
// other view heights.
GamesOverlay::Box GamesOverlay::cross() const {
    const double cx = kPanelLeft + kPanelWidth - 100, cy = panel().top + 150;  // below the garland
    return {cx - 55, cy - 55, cx + 55, cy + 55};
}

GamesOverlay::Box GamesOverlay::arrow(int direction) const {
    const double cx = 540 + direction * 300, cy = panel().bottom - 110;
    const double hw = 110 * kArrowScale, hh = 75 * kArrowScale;
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

// The rows fill the space between kRowsY and 30 above the arrows: 1425 - 30 - 390 = 1005, which
// holds 8 rows of 125. The view height cancels out, as both ends hang from the panel. At least 1,
// because pages() divides by it.
int GamesOverlay::rows_per_page() const {
    return std::max(1, int((arrow(1).top - 30 - panel().top - kRowsY) / kRowHeight));
}

// Rounds up, so a part-filled last page counts: 51 ids at 8 a page give (51 + 7) / 8 = 7. An empty
// list still has one page, which keeps the upper page limit at 0 or more.
int GamesOverlay::pages() const {
    const int n = int(games_.order().size()), per = rows_per_page();
    return std::max(1, (n + per - 1) / per);
}

bool GamesOverlay::keep_for_game(const eng::InputEvent& e) {
    using K = eng::InputEvent::Kind;
    // Other kinds of event, such as keys, go on to the game even while a screen shows.
    const bool pointer = e.kind == K::down || e.kind == K::up || e.kind == K::move || e.kind == K::cancel;
    if (!games_.overlay_open() || !pointer) return true;
    // Taps act on release. Press, move and cancel are swallowed without effect, so the game
    // beneath doesn't see them.
    if (e.kind != K::up) return false;
    const bool list = games_.screen() == Screen::achievements;
    // The leaderboard has no pages, so a release anywhere closes it. On the achievements screen
    // the cross is tested before the arrows, and a release elsewhere on the panel does nothing.
    if (cross().contains(e.x, e.y) || !panel().contains(e.x, e.y) || !list) {
        games_.close_overlay();
        page_ = 0;  // the next opening starts on the first page
    } else if (arrow(-1).contains(e.x, e.y)) {
        page_ = std::max(0, page_ - 1);
    } else if (arrow(1).contains(e.x, e.y)) {
        // Held to the last page, since the tap box works even where no arrow is drawn; the
        // previous arrow is held to page 0 in the same way.
        page_ = std::min(pages() - 1, page_ + 1);
    }
    return false;
}

void GamesOverlay::draw(eng::Canvas& c) {
    const Screen screen = games_.screen();
    if (screen == Screen::none) return;
    // The screens set font, colour, alpha and alignment as they go; the saved state is put back
    // last, so later drawing isn't affected.
    const eng::DrawState saved = c.state();
    const Box p = panel();
    c.rect(0, 0, 1080, view_height_, eng::c_black, 0.6);
    c.sprite_stretched(sprites_.get("spr_uitleg_groot"), 0, p.left, p.top, p.right - p.left, p.bottom - p.top);
    const Box x = cross();
    c.sprite(sprites_.get("spr_kruisje_shop"), 0, (x.left + x.right) / 2, (x.top + x.bottom) / 2);
    // The row and title positions are the tops of their text, so this must be set before either
    // screen draws.
    c.set_valign(eng::VAlign::top);
    if (screen == Screen::achievements)
        draw_achievements(c);
    else
        draw_leaderboard(c);
    c.set_state(saved);
}

void GamesOverlay::draw_achievements(eng::Canvas& c) const {
    c.set_halign(eng::HAlign::center);
    const double top = panel().top;
    game::draw_text_standard(c, 540, top + kTitleY, "Prestaties", 0, eng::c_red, 1.1);
    // Counted over the whole order, not just the page shown. An id without a text counts with goal
    // 0, so it needs a real unlock.
    int earned_count = 0;
    for (const std::string& id : games_.order()) {
        const auto& all = games_.achievements();
        const auto it = all.find(id);
        const AchievementText* t = text_of(id);
        if (it != all.end() && earned(it->second, t ? t->goal : 0)) ++earned_count;
    }
    game::draw_text_standard(c, 540, top + kTitleY + 105,
                             std::to_string(earned_count) + " van de " + std::to_string(games_.order().size()) +
                                 " behaald",
                             3, game::kPanelTextColour, 0.7);
    const int per = rows_per_page();
    const auto& order = games_.order();
    for (int i = 0; i < per; ++i) {
        // Page 6 with 8 rows starts at index 48; of 51 ids it draws three and then stops.
        const std::size_t n = std::size_t(page_ * per + i);
        if (n >= order.size()) break;
        const AchievementText* t = text_of(order[n]);
        // Shows the bare id as its title when there is no text. It borrows the characters of the
        // string in the order, so it must not be kept beyond this row.
        const AchievementText fallback{order[n].c_str(), order[n].c_str(), 0};
        draw_row(c, t ? *t : fallback, top + kRowsY + i * kRowHeight);
    }
    const eng::Sprite& arrow_art = sprites_.get("spr_pijltje");
    const double ay = (arrow(1).top + arrow(1).bottom) / 2;
    c.set_alpha(1);
    // A negative x scale mirrors the one arrow picture to point left. The 240 and 840 are the
    // centres of the arrow() boxes and must move with them.
    if (page_ > 0) c.sprite(arrow_art, 0, 240, ay, -kArrowScale, kArrowScale);
    if (page_ + 1 < pages()) c.sprite(arrow_art, 0, 840, ay, kArrowScale, kArrowScale);
    // The rows leave the alignment at right, so it is set to centre again for the page number.
    c.set_halign(eng::HAlign::center);
    c.set_font(game::font_by_number(3));
    c.set_colour(game::kPanelTextColour);
    c.text(540, ay - 30, std::to_string(page_ + 1) + " / " + std::to_string(pages()), 0.8, 0.8);
}

void GamesOverlay::draw_row(eng::Canvas& c, const AchievementText& a, double y) const {
    const auto& all = games_.achievements();
    const auto it = all.find(a.id);
    // An id the service has no record of gets a default record rather than an error.
    const desktop::LocalGames::Achievement got = it == all.end() ? desktop::LocalGames::Achievement{} : it->second;
    const bool counts = a.goal > 0;
    const bool done = earned(got, a.goal);
    const double left = kPanelLeft + 70, right = kPanelLeft + kPanelWidth - 70;
    c.set_font(game::font_by_number(3));
    c.set_alpha(1);
    c.set_halign(eng::HAlign::left);
    c.set_colour(game::kPanelTextColour);
    c.text(left, y, a.title, 0.72, 0.72);
    c.set_halign(eng::HAlign::right);
    c.set_colour(done ? kDone : game::kPanelTextColour);
    // Earned is tested first, so a counting achievement that is unlocked before its goal shows
    // "Behaald!" and not its count.
    const std::string status = done     ? "Behaald!"
                               : counts ? std::to_string(got.progress) + " / " + std::to_string(a.goal)
                                        : "Nog niet";
    c.text(right, y, status, 0.72, 0.72);
    // The bar: full and green once earned, orange while counting up.
    const double top = y + 62, bottom = y + 86;
    c.rect(left, top, right, bottom, kBarEmpty, 1);
    // Progress 30 of 50 gives 0.6, so the bar fills 486 of its 810 units. The casts avoid
    // whole-number division, and a goal of 0 never reaches the division.
    const double part = done ? 1 : counts ? std::clamp(double(got.progress) / double(a.goal), 0.0, 1.0) : 0;
    if (part > 0) c.rect(left, top, left + (right - left) * part, bottom, done ? kDone : kBarFilling, 1);
}

// Places its parts from the panel's middle, which is also the view's middle: at a height of 1920
// the score is drawn at y 810.
void GamesOverlay::draw_leaderboard(eng::Canvas& c) const {
    const Box p = panel();
    const double mid = (p.top + p.bottom) / 2;
    c.set_halign(eng::HAlign::center);
    game::draw_text_standard(c, 540, p.top + kTitleY, "Highscores", 0, eng::c_red, 1.1);
    c.set_alpha(1);
    c.sprite(sprites_.get("spr_knop_leaderboard"), 0, 540 - 1.5 * 65, mid - 520, 1.5, 1.5);
    game::draw_text_standard(c, 540, mid - 260, "Jouw beste score", 3, game::kPanelTextColour, 0.9);
    game::draw_text_standard(c, 540, mid - 150, eng::number_to_text(games_.best(games_.board())), 0, eng::c_red, 2);
    game::draw_text_standard(c, 540, mid + 120, "Alleen op dit apparaat bewaard", 3, game::kPanelTextColour, 0.6);
    c.set_font(game::font_by_number(3));
    c.set_colour(game::kPanelTextColour);
    c.set_alpha(1);
    c.text(540, p.bottom - 140, "Tik om te sluiten", 0.6, 0.6);
}

}  // namespace app
