#include "shop/shop_fixture.hpp"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace shoptest {

namespace {

std::unique_ptr<game::SaveFile> save_object(headless::Harness& h) {
    auto f = std::make_unique<game::SaveFile>(h.save_dir(), h.log, game::GameSettings::defaults().save_seed);
    f->set_protection(2);
    return f;
}

struct Listed {
    const char* name;
    int w, h, frames;
    double ox, oy;
};

// The shop's sprites by the artist's list, for as long as the manifest lacks them.
// clang-format off
constexpr Listed kShopSprites[] = {
    {"spr_balk", 1080, 200, 2, 0, 0}, {"spr_balk_schaduw", 1080, 150, 2, 0, 0},
    {"spr_keuze_broodjes", 258, 150, 2, 0, 0}, {"spr_keuze_vangnetten", 258, 150, 2, 0, 0},
    {"spr_keuze_geludjes", 258, 150, 2, 0, 0}, {"spr_keuze_achtergronden", 258, 150, 2, 0, 0},
    {"spr_balk_klein_shop", 960, 290, 1, 0, 0}, {"spr_munten", 200, 200, 1, 0, 0},
    {"spr_gotormmunten", 620, 175, 2, 0, 0}, {"spr_rmgo", 500, 180, 2, 0, 0},
    {"spr_kwamboletbroodjee", 320, 300, 1, 160, 150}, {"spr_vangnetshop", 340, 300, 1, 170, 150},
    {"spr_geluid", 300, 300, 1, 150, 150}, {"spr_vraagteken", 245, 325, 2, 0, 0},
    {"spr_balk_shop_kerst", 960, 494, 1, 0, 0}, {"spr_halloweenbalk", 960, 494, 1, 0, 0},
    {"spr_spin", 110, 170, 1, 55, 30}, {"spr_muntshop", 80, 80, 1, 0, 0},
    {"spr_pompoencurrency", 80, 80, 4, 0, 0}, {"spr_shop_achtergrond", 1080, 600, 1, 0, 0},
    {"spr_shop_kerststol", 320, 260, 1, 160, 130}, {"spr_shop_kaasbroodje", 320, 260, 1, 160, 130},
    {"spr_shop_saucijzenbroodje", 320, 260, 1, 160, 130}, {"spr_shop_kaasstengel", 320, 260, 1, 160, 130},
    {"spr_shop_worstenbroodje", 320, 260, 1, 160, 130}, {"spr_shop_croissant", 320, 260, 1, 160, 130},
    {"spr_shop_kaneelbroodje", 320, 260, 1, 160, 130}, {"spr_shop_gehaktbalbroodje", 320, 260, 1, 160, 130},
    {"spr_shop_pizzabroodje", 320, 260, 1, 160, 130}, {"spr_shop_xxlkwamboletbroodje", 320, 260, 1, 160, 130},
    {"spr_shop_bronzenkwamboletbroodje", 320, 260, 1, 160, 130},
    {"spr_shop_zilverenkwamboletbroodje", 320, 260, 1, 160, 130},
    {"spr_shop_goudenkwamboletbroodje", 320, 260, 5, 160, 130},
    {"spr_shop_diamantenkwamboletbroodje", 320, 260, 5, 160, 130},
    {"spr_shop_vangnet", 340, 260, 1, 170, 130}, {"spr_shop_plastictas", 340, 260, 1, 170, 130},
    {"spr_shop_debaby", 340, 260, 1, 170, 130}, {"spr_shop_oven", 340, 260, 1, 170, 130},
    {"spr_shop_goudenvangnet", 340, 260, 1, 170, 130}, {"spr_shop_doos", 340, 260, 1, 170, 130},
    {"spr_shop_fortnighttas", 340, 260, 1, 170, 130}, {"spr_shop_winkelmand", 340, 260, 1, 170, 130},
    {"spr_shop_pompoen", 340, 260, 1, 170, 130}, {"spr_shop_kerstslee", 340, 260, 1, 170, 130},
    {"spr_shop_vriezer", 340, 260, 1, 170, 130}, {"spr_shop_airfryer", 340, 260, 1, 170, 130},
    {"spr_shop_koetsjietas", 340, 260, 9, 170, 130},
    {"spr_dag", 250, 380, 1, 125, 190}, {"spr_shop_zonsopkomst", 250, 380, 1, 125, 190},
    {"spr_shop_avond", 250, 380, 1, 125, 190}, {"spr_shop_nacht", 250, 380, 1, 125, 190},
    {"spr_shop_kerst", 250, 380, 1, 125, 190}, {"spr_shop_halloween", 250, 380, 1, 125, 190},
    {"spr_ballonshop", 240, 340, 1, 120, 130}, {"spr_blokje", 48, 48, 2, 24, 24},
    {"spr_knop_koop", 370, 170, 8, 0, 0}, {"spr_koop_echt", 386, 150, 2, 0, 0},
    {"spr_info", 110, 110, 2, 0, 0}, {"spr_play_sound", 170, 170, 4, 0, 0},
    {"spr_uitleg_klein", 900, 820, 1, 450, 0},
    {"spr_particle_kerst", 48, 48, 4, 24, 24}, {"spr_particle_halloween", 48, 48, 4, 24, 24},
    {"spr_particle_goud", 48, 48, 3, 24, 24},
};
// clang-format on

}  // namespace

const eng::SpriteBank& shop_sprites() {
    static const eng::SpriteBank bank = [] {
        eng::SpriteBank b = game::sprites();
        for (const Listed& l : kShopSprites) {
            if (b.find(l.name)) continue;
            eng::Sprite s;
            s.name = l.name;
            s.width = l.w;
            s.height = l.h;
            s.frames = l.frames;
            s.origin_x = l.ox;
            s.origin_y = l.oy;
            s.mask = {0, 0, double(l.w), double(l.h)};
            b.add(s);
        }
        return b;
    }();
    return bank;
}

Shop::Shop(const char* room, const Stored& stored, int view_height)
    : h(game::registry(), game::rooms(), shop_sprites(), {.view_height = view_height}),
      game(h.world(), game::GameSettings::defaults()) {
    auto file = save_object(h);
    file->store([&](game::SaveFile& f) {
        for (const StoredValue& v : stored) f.set(v.key, v.value);
    });
    world().start("rm_begin");
    world().create("obj_game", 0, 0, "Instances");
    go(room);
}

void Shop::go(const char* room) {
    world().goto_room(room);
    step(2);
}

eng::Instance& Shop::the(const std::string& type) {
    eng::Instance* i = world().first(type);
    if (!i) throw std::runtime_error("no " + type + " in " + world().room_name());
    return *i;
}

void Shop::tap_room(double x, double y) { h.tap(x - world().camera().x, y - world().camera().y); }
void Shop::press_room(double x, double y) { h.press(x - world().camera().x, y - world().camera().y); }
void Shop::release_room(double x, double y) { h.release(x - world().camera().x, y - world().camera().y); }

void Shop::tap_on(const std::string& type) {
    const eng::Box b = the(type).bbox();
    tap_room((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

void Shop::scroll_to(double camera_y) {
    world().camera().y = camera_y;
    step();  // the frame follows the camera at the end of the step
}

void Shop::bring_into_view(const std::string& type) {
    const eng::Box b = the(type).bbox();
    const double bottom = std::max(0, world().room_height() - world().view_height());
    scroll_to(std::clamp(std::round((b.top + b.bottom) / 2 - world().view_height() / 2.0), 0.0, bottom));
}

double Shop::stored_number(const char* key) {
    auto f = save_object(h);
    f->load(game::kSavePrefix);
    return f->get_number(key);
}

bool Shop::stored_bool(const char* key) {
    auto f = save_object(h);
    f->load(game::kSavePrefix);
    return f->get_bool(key);
}

SaveWrites::SaveWrites(const std::filesystem::path& folder) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The temporary file's move comes between two saves, so the kernel cannot fold them into one
    // event.
    if (fd_ < 0 || inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO) < 0)
        throw std::runtime_error("cannot watch " + folder.string());
}

SaveWrites::~SaveWrites() {
    if (fd_ >= 0) ::close(fd_);
}

int SaveWrites::count() {
    alignas(inotify_event) char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            if ((e->mask & IN_MOVED_TO) && e->len > 0 && std::strcmp(e->name, "0save.ssave") == 0) ++seen_;
            at += ssize_t(sizeof(inotify_event) + e->len);
        }
    }
    return seen_;
}

}  // namespace shoptest
