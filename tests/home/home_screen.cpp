#include "home/home_screen.hpp"

#include <memory>
#include <stdexcept>

#include "shell/save_file.hpp"

namespace hometest {

namespace {

eng::Sprite sprite(const char* name, int w, int h, int frames, double ox, double oy, double fps = 0) {
    eng::Sprite s;
    s.name = name;
    s.width = w;
    s.height = h;
    s.frames = frames;
    s.origin_x = ox;
    s.origin_y = oy;
    s.fps = fps;
    s.mask = eng::Box{0, 0, double(w), double(h)};
    return s;
}

const eng::SpriteBank& sprites() {
    static const eng::SpriteBank bank = [] {
        eng::SpriteBank b;
        b.add(sprite("spr_logo", 760, 340, 7, 380, 170, 8));
        for (const char* n : {"spr_knop_start", "spr_knop_start_muis"})
            b.add(sprite(n, 600, 220, 1, 300, 110));
        for (const char* n : {"spr_knop_shop", "spr_knop_shop_muis"}) b.add(sprite(n, 520, 190, 1, 260, 95));
        for (const char* n : {"spr_knop_muziek_aan", "spr_knop_muziek_aan_muis", "spr_knop_muziek_uit",
                              "spr_knop_muziek_uit_muis", "spr_knop_geluid_aan", "spr_knop_geluid_aan_muis",
                              "spr_knop_geluid_uit", "spr_knop_geluid_uit_muis"})
            b.add(sprite(n, 170, 170, 1, 85, 85));
        b.add(sprite("spr_knop_vibratie", 170, 170, 4, 85, 85));
        for (const char* n : {"spr_knop_help", "spr_knop_stats", "spr_knop_discord", "spr_knop_achievements",
                              "spr_knop_leaderboard"})
            b.add(sprite(n, 130, 130, 2, 0, 0));
        b.add(sprite("spr_munt", 120, 120, 1, 0, 0));
        b.add(sprite("spr_candycane", 80, 150, 1, 40, 150));
        b.add(sprite("spr_uitleg_groot", 950, 1100, 1, 0, 0));
        b.add(sprite("spr_kruisje_shop", 110, 110, 2, 55, 55));
        // The sky behind the home screen.
        b.add(sprite("spr_background1", 1080, 2340, 6, 0, 0));
        b.add(sprite("spr_wolk", 320, 160, 3, 160, 80));
        b.add(sprite("spr_luchtballon", 200, 280, 3, 100, 140));
        b.add(sprite("spr_vogel", 120, 80, 4, 60, 40, 8));
        return b;
    }();
    return bank;
}

class StandIn : public game::GameObject {};

const eng::Registry& registry() {
    static eng::Registry reg;
    static const bool built = [] {
        game::register_game(reg);
        // Made when a round starts; their own behaviour is not what these tests are about.
        for (const char* type : {"obj_hart", "obj_vangnet"})
            if (!reg.find(type)) reg.add<StandIn>(type);
        return true;
    }();
    (void)built;
    return reg;
}

// Like the controller's own.
std::unique_ptr<game::SaveFile> save_object(headless::Harness& h) {
    auto f = std::make_unique<game::SaveFile>(h.save_dir(), h.log, game::GameSettings::defaults().save_seed);
    f->set_protection(2);
    return f;
}

}  // namespace

HomeScreen::HomeScreen(Options o)
    : h(registry(), game::rooms(), sprites(), {.view_height = o.view_height}),
      game(h.world(), game::GameSettings::defaults()) {
    const Stored& s = o.stored;
    save_object(h)->store({{"muziek", s.muziek},
                           {"geluid", s.geluid},
                           {"vibratie", s.vibratie},
                           {"munten", s.munten},
                           {"logversie", s.log_seen ? game.g.versie : 0.0},
                           {"gratismunten", s.gift_given}});
    world().start("rm_begin");
    world().create("obj_game", 0, 0, "Instances");
    world().goto_room("rm_home");
    step();
}

eng::Instance& HomeScreen::the(const std::string& type) {
    eng::Instance* i = world().first(type);
    if (!i) throw std::runtime_error("no " + type + " in " + world().room_name());
    return *i;
}

void HomeScreen::tap_on(const std::string& type) {
    const eng::Box b = the(type).bbox();
    const auto& cam = world().camera();
    h.tap((b.left + b.right) / 2 - cam.x, (b.top + b.bottom) / 2 - cam.y);
}

void HomeScreen::visit_again(const char* via) {
    world().goto_room(via);
    step(2);  // the home items leave in the other room
    world().goto_room("rm_home");
    step();
}

double HomeScreen::stored_number(const char* key) {
    auto f = save_object(h);
    f->load("0");
    return f->get_number(key);
}

bool HomeScreen::stored_bool(const char* key) {
    auto f = save_object(h);
    f->load("0");
    return f->get_bool(key);
}

namespace {
bool called(HomeScreen& s, const std::string& line) {
    return s.h.links.has(line) || s.h.games.has(line);
}
bool in(HomeScreen& s, const char* room) {
    return s.world().in_room(room);
}
}  // namespace

const std::vector<ButtonCase>& all_buttons() {
    static const std::vector<ButtonCase> cases = {
        {"obj_knop_start", "spr_knop_start_muis", 0, [](HomeScreen& s) { return in(s, "rm_game"); }},
        {"obj_knop_shop", "spr_knop_shop_muis", 0, [](HomeScreen& s) { return in(s, "rm_shop"); }},
        {"obj_knop_help", "spr_knop_help", 1, [](HomeScreen& s) { return in(s, "rm_help1"); }},
        {"obj_knop_stats", "spr_knop_stats", 1, [](HomeScreen& s) { return in(s, "rm_stats"); }},
        {"obj_knop_discord", "spr_knop_discord", 1,
         [](HomeScreen& s) { return called(s, "open " + s.game.settings.community_link); }},
        {"obj_knop_achievements", "spr_knop_achievements", 1,
         [](HomeScreen& s) { return called(s, "show_achievements"); }},
        {"obj_knop_leaderboard", "spr_knop_leaderboard", 1,
         [](HomeScreen& s) { return called(s, "show_leaderboard lb_highscore"); }},
        {"obj_knop_muziek", "spr_knop_muziek_aan_muis", 0, [](HomeScreen& s) { return !s.g().muziek; }},
        {"obj_knop_geluid", "spr_knop_geluid_aan_muis", 0, [](HomeScreen& s) { return !s.g().geluid; }},
        {"obj_knop_virbate", "spr_knop_vibratie", 1, [](HomeScreen& s) { return !s.g().vibratie; }},
    };
    return cases;
}

}  // namespace hometest
