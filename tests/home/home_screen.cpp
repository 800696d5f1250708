/*
 * Brings up a home screen for tests and gives them ways to press its buttons and read back what
 * was saved. The constructor writes the wanted settings to the save file before the controller is
 * created, so they reach the game by loading and not by being set directly. Taps are aimed at
 * instances by type, and stored values are read through a new save object that shares no memory
 * with the running game. The button table pairs each button with its pressed look and a check of
 * its effect.
 */
#include "home/home_screen.hpp"

#include <memory>
#include <stdexcept>

#include "shell/save_file.hpp"

namespace hometest {

namespace {

class StandIn : public game::GameObject {};

// Built once and shared by every HomeScreen, so the types are registered a single time however
// many screens a test makes.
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
    // Each call gives a new object over the same directory, with the same seed and protection, so
    // one object can load what another stored.
    auto f = std::make_unique<game::SaveFile>(h.save_dir(), h.log, game::GameSettings::defaults().save_seed);
    f->set_protection(2);
    return f;
}

}  // namespace

HomeScreen::HomeScreen(Options o)
    : h(registry(), game::rooms(), game::sprites(), {.view_height = o.view_height}),
      game(h.world(), game::GameSettings::defaults()) {
    const Stored& s = o.stored;
    // This has to come before obj_game is created below. An unseen log is stored as version 0.0, a
    // seen one as the game's current version, which is why the game object must already exist.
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
    // The box is in room coordinates and a tap in view coordinates, so the camera's position is
    // taken off.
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
    // Loads from disk first, so the result is what was really written and not the running game's
    // value.
    f->load(game::kSavePrefix);
    return f->get_number(key);
}

bool HomeScreen::stored_bool(const char* key) {
    auto f = save_object(h);
    f->load(game::kSavePrefix);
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
    // The checks on the three toggles ask whether the setting is now off, so they work only on a
    // screen that started with it on, as the default Stored does.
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
