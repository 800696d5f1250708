#include "shop/obj_shop.hpp"

#include <cmath>
#include <map>
#include <string_view>

#include "shell/save_file.hpp"
#include "shell/selections.hpp"
#include "shop/info_buttons.hpp"
#include "shop/pages.hpp"
#include "shop/snack_tiles.hpp"
#include "shop/tap_terms.hpp"

namespace game {

namespace {

// clang-format off
constexpr std::array<PageEffectKind, 8> kEffectKinds{{
    PageEffectKind::halloween,  // part: the Halloween background
    PageEffectKind::halloween,  // part2: the pumpkin bucket
    PageEffectKind::halloween,  // part3: the Halloween tune
    PageEffectKind::goud,       // part4: the golden net
    PageEffectKind::kerst,      // part5: the Christmas stollen
    PageEffectKind::kerst,      // part6: the Christmas sled
    PageEffectKind::kerst,      // part7: the Christmas background
    PageEffectKind::kerst,      // part8: the Christmas tune
}};
// clang-format on

using PageDrawer = void (*)(obj_shop&, eng::Canvas&);

const std::map<std::string_view, PageDrawer>& pages() {
    static const std::map<std::string_view, PageDrawer> p = {
        {"rm_shop", draw_hub_page},
        {"rm_shop_munt", draw_coin_page},
        {"rm_shop_broodjes", draw_snack_page},
        {"rm_shop_netten", draw_net_page},
        {"rm_shop_geluidjes", draw_tune_page},
        {"rm_shop_achtergronden", draw_background_page},
        {"rm_shop_upgrades", draw_upgrade_page},
    };
    return p;
}

}  // namespace

void obj_shop::on_create() {
    set_fixed_prices(g());
    // The two stored prices as the save object holds them now: no load first.
    for (const UpgradeItem& u : upgrade_items()) {
        g().*u.price = save().get_number(u.price_key);
        maxed(u) = upgrade_price(g(), u) >= kMaxedUpgradePrice;
    }
    g().fixopenen = 0;
    buttonfixfix = false;
    g().buttonfix = false;
    factor = heart_level(g()) * 60;
}

// --- step --------------------------------------------------------------------------------------

void obj_shop::step_close_lock() {
    double& f = g().fixopenen;
    if (f >= 3) f = 0;
    if (f == 1) f = 2;
    if (f == 2) f = 3;
}

void obj_shop::step_hover_lock() {
    if (g().popup) {
        buttonfixfix = true;
    } else if (buttonfixfix) {
        g().buttonfix = true;
        buttonfixfix = false;
    }
    if (g().buttonfix && !pointer_over_any(world(), Parent_info) &&
        !pointer_over_any(world(), Parent_koopknoppenbroodjes))
        g().buttonfix = false;
}

void obj_shop::on_step() {
    step_close_lock();
    step_hover_lock();
    for (auto& p : parts)
        if (p) p->step();
}

void obj_shop::decorate(eng::Canvas& c, PartHandle handle, double px, double py) {
    auto& slot = parts[std::size_t(handle)];
    if (!slot) slot.emplace(kEffectKinds[std::size_t(handle)], px, py, 0x9e3779b97f4a7c15ull * (handle + 1));
    slot->draw(c, world().sprites());
}

void obj_shop::ensure(const char* type, double px, double py, const char* layer) {
    if (!world().exists(type)) world().create(type, px, py, layer);
}

// --- drawing -----------------------------------------------------------------------------------

void obj_shop::play_shop_music() {
    if (!g().muziek || audio().is_playing("snd_shop")) return;
    // On the tune page a preview keeps the shop music out.
    if (world().in_room("rm_shop_geluidjes"))
        for (const TuneItem& t : tune_items())
            if (audio().is_playing(t.sound)) return;
    audio().play("snd_shop", 5, false);
}

namespace {
const eng::Sprite& wallpaper(const eng::World& w) { return w.sprites().get("spr_shop_achtergrond"); }
}  // namespace

// The wallpaper tiles down the room, only where the view shows it.
void obj_shop::draw_wallpaper(eng::Canvas& c) {
    const eng::Sprite& paper = wallpaper(world());
    const double top = world().camera().y, bottom = top + view_h();
    for (double py = std::floor(top / paper.height) * paper.height; py < bottom; py += paper.height)
        c.sprite(paper, 0, 0, py);
}

void obj_shop::on_draw(eng::Canvas& c) {
    play_shop_music();
    draw_wallpaper(c);
    const auto page = pages().find(world().room_name());
    if (page != pages().end()) page->second(*this, c);
}

// The wallpaper is opaque throughout and its tiles run down the whole view; across, it spans the
// room from its left edge.
bool obj_shop::covers_view() const {
    const eng::Camera& view = world().camera();
    return view.x >= 0 && view.x + view.width <= wallpaper(world()).width;
}

void register_shop_controller(eng::Registry& reg) {
    reg.add<obj_shop>(obj_shop::kName);
}

}  // namespace game
