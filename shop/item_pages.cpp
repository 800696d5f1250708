// The snack, net, tune and background pages: one row per item with its picture, name, price and
// line of text, its tile, and its info button or preview.
#include <array>
#include <string>

#include "shop/obj_shop.hpp"
#include "shop/pages.hpp"

namespace game {

namespace {

// Where a row's parts stand (x, or y below the row's top).
constexpr double kTitleX = 635;  // the middle of the room between the picture and the info button
constexpr double kTitleWidth = 470;
constexpr double kTitleDy = 45;
constexpr double kTitleScale = 0.8;
constexpr double kPriceX = 720;  // where the price's text ends
constexpr double kPriceDy = 150;
constexpr double kPictureX = 235;
constexpr double kPictureDy = 200;
constexpr double kLineX = 320;  // the points line and the tagline, at the bottom left
constexpr double kLineDy = 350;
constexpr double kLineScale = 0.42;

std::string price_text(const obj_shop& shop, PriceGlobal price) {
    return eng::number_to_text(shop.g().*price);
}

// The snow on the Christmas panels' top edge keeps their titles a little lower.
double title_dy(Season s) {
    return s == Season::kerst ? kTitleDy + 15 : kTitleDy;
}

void draw_title(eng::Canvas& c, Season s, double y, const char* title, const char* font = "fnt_fortnight") {
    row_text(c, s, kTitleX, y + title_dy(s), title, fitting_scale(title, kTitleWidth, kTitleScale), font);
}

// --- snacks ------------------------------------------------------------------------------------

// The gold and diamond pictures share one frame index: 41 drawn steps a cycle.
void draw_gold_and_diamond(obj_shop& shop, eng::Canvas& c, const SnackItem& s, double y) {
    draw_picture(shop, c, s.picture, frame_at(shop.particlefake), kPictureX, y + kPictureDy);
    // The gold row moves the frame on, so the diamond row below shows the new one.
    if (std::string_view(s.key) != "goudenkwamboletbroodje") return;
    if (eng::approx(shop.particlefake, 4))
        shop.particlefake = 0;
    else if (shop.particlefake < 4)
        shop.particlefake += 0.1;
}

void draw_snack_picture(obj_shop& shop, eng::Canvas& c, const SnackItem& s, double y) {
    if (!s.price) return draw_gold_and_diamond(shop, c, s, y);
    // The mystery roll shows the question mark, whose frame hangs from its top-left corner.
    if (std::string_view(s.key) == "fantasiebroodje")
        return draw_picture(shop, c, s.picture, 1, kPictureX - 122, y + kPictureDy - 158);
    draw_picture(shop, c, s.picture, 0, kPictureX, y + kPictureDy);
}

void draw_snack_row(obj_shop& shop, eng::Canvas& c, const SnackItem& s, double y) {
    const bool kerst = s.season == Season::kerst;
    draw_panel(shop, c, s.season, y);
    if (kerst) shop.decorate(c, part5, 550, y + 215);
    draw_snack_picture(shop, c, s, y);
    draw_title(c, s.season, y, s.title);
    if (s.price)
        draw_price(shop, c, s.season, kPriceX, y + kPriceDy, price_text(shop, s.price), s.currency, 0);
    row_text(c, s.season, kLineX, y + kLineDy, s.points_line, kLineScale);
    shop.ensure(s.tile, 593, y + (kerst ? 259 : 244), "KoopKnop");
    shop.ensure(s.info, 880, y + (kerst ? 15 : 25), "Info");
}

// --- nets --------------------------------------------------------------------------------------

// The Dudezeza bag runs through its frames in 96 drawn steps, then rests for 300.
void draw_dudezeza(obj_shop& shop, eng::Canvas& c, const NetItem& n, double y) {
    draw_picture(shop, c, n.picture, frame_at(shop.particlefake2), kPictureX, y + kPictureDy);
    if (eng::approx(shop.particlefake2, 8)) {
        if (--shop.timerparticle <= 0) {
            shop.timerparticle = 300;
            shop.particlefake2 = 0;
        }
    } else if (shop.particlefake2 < 8) {
        shop.particlefake2 += 1.0 / 12;
    }
}

void draw_net_row(obj_shop& shop, eng::Canvas& c, const NetItem& n, double y) {
    draw_panel(shop, c, n.season, y);
    if (n.season == Season::kerst) shop.decorate(c, part6, 550, y + 215);
    if (n.season == Season::halloween) shop.decorate(c, part2, 600, y + 125);
    if (n.index == 4)
        draw_dudezeza(shop, c, n, y);
    else
        draw_picture(shop, c, n.picture, 0, kPictureX, y + kPictureDy);
    // The golden net's sparkles twinkle over its picture.
    if (n.index == 5) shop.decorate(c, part4, 600, y + 125);
    draw_title(c, n.season, y, n.title, n.index == 2 ? "fnt_fortnight3" : "fnt_fortnight");
    // The air fryer's price reads as a short fixed text.
    if (n.price) {
        const std::string text = n.index == 12 ? "10K" : price_text(shop, n.price);
        draw_price(shop, c, n.season, kPriceX, y + kPriceDy, text, n.currency, 3);
    }
    row_text(c, n.season, kLineX, y + kLineDy, n.tagline, kLineScale);
    shop.ensure(n.tile, 593, y + 244, "KoopKnop");
    shop.ensure(n.info, 880, y + 25, "Info");
    if (n.season == Season::halloween) shop.ensure("obj_spin", 635, y - 85, "spin");
}

// --- tunes -------------------------------------------------------------------------------------

void draw_tune_row(obj_shop& shop, eng::Canvas& c, const TuneItem& t, double y) {
    draw_panel(shop, c, t.season, y);
    if (t.season == Season::kerst) shop.decorate(c, part8, 550, y + 215);
    if (t.season == Season::halloween) shop.decorate(c, part3, 600, y + 125);
    row_text(c, t.season, 420, y + title_dy(t.season) + 35, t.title, kTitleScale);
    if (t.price) draw_price(shop, c, t.season, 330, y + 300, price_text(shop, t.price), t.currency, 0);
    shop.ensure(t.tile, t.index == 0 ? 355 : 500, y + 225, "KoopKnop");
    shop.ensure(t.preview, 800, y + 50, "KoopKnop");
    if (t.season == Season::halloween) shop.ensure("obj_spin", 635, y - 85, "spin");
}

// --- backgrounds -------------------------------------------------------------------------------

void draw_background_row(obj_shop& shop, eng::Canvas& c, const BackgroundItem& b, double y) {
    draw_panel(shop, c, b.season, y);
    if (b.season == Season::kerst) shop.decorate(c, part7, 550, y + 215);
    draw_picture(shop, c, b.picture, 0, kPictureX, y + 247);
    if (b.season == Season::halloween) shop.decorate(c, part, 600, y + 250);
    const bool dag = b.index == 0;
    row_text(c, b.season, kTitleX, y + (dag ? 135 : title_dy(b.season)), b.title, kTitleScale);
    if (b.price)
        draw_price(shop, c, b.season, kPriceX, y + kPriceDy, price_text(shop, b.price), b.currency, 2);
    shop.ensure(b.tile, dag ? 450 : 435, y + (dag ? 244 : 275), "KoopKnop");
    if (b.season == Season::halloween) shop.ensure("obj_spin", 615, y - 105, "spin");
}

}  // namespace

void draw_snack_page(obj_shop& shop, eng::Canvas& c) {
    const auto items = snack_items();
    for (std::size_t i = 0; i < items.size(); ++i) draw_snack_row(shop, c, items[i], shop.yy = row_y(int(i)));
}

void draw_net_page(obj_shop& shop, eng::Canvas& c) {
    const auto items = net_items();
    for (std::size_t i = 0; i < items.size(); ++i) draw_net_row(shop, c, items[i], shop.yy = row_y(int(i)));
}

void draw_tune_page(obj_shop& shop, eng::Canvas& c) {
    const auto items = tune_items();
    for (std::size_t i = 0; i < items.size(); ++i) draw_tune_row(shop, c, items[i], shop.yy = row_y(int(i)));
}

void draw_background_page(obj_shop& shop, eng::Canvas& c) {
    // The Christmas row stands at the top but is drawn last, so its tile is made after the others.
    const auto items = background_items();
    for (std::size_t k = 1; k <= items.size(); ++k) {
        const std::size_t i = k % items.size();
        draw_background_row(shop, c, items[i], shop.yy = row_y(int(i)));
    }
}

}  // namespace game
