#include "shell/rooms.hpp"

#include "engine/world.hpp"
#include "shell/bookkeeping.hpp"
#include "shell/home.hpp"
#include "shell/round_setup.hpp"
#include "shell/shop_access.hpp"

namespace game {

const std::vector<eng::LayerDef>& standard_layers() {
    static const std::vector<eng::LayerDef> layers = {
        {"Background", 1000}, {"Wolken", 900},   {"Luchtballon2", 880}, {"Luchtballon", 860},
        {"Vogels2", 840},     {"Vogels", 820},   {"Score", 700},        {"Ballon", 500},
        {"Achtergrondevent", 750},  // the disco's backdrop: behind the counters, snacks and net
        {"Broodjes", 400},    {"Speler", 300},   {"boer", 250},         {"Waarschuwing", 200},
        {"muntenoppak", 150}, {"Hand", 100},     {"Instances", 50},     {"Instances_1", 40},
        {"Instances_2", 30},  {"KoopKnop", 25},  {"Ok", 20},            {"Menu", 10},
        {"Logkruisje", 5},
    };
    return layers;
}

namespace {

eng::RoomDef room(const char* name, eng::Colour background) {
    eng::RoomDef r;
    r.name = name;
    r.layers = standard_layers();
    r.background = background;
    return r;
}

constexpr eng::Colour kNight = eng::make_colour(24, 36, 70);
constexpr eng::Colour kSky = eng::make_colour(126, 200, 240);
constexpr eng::Colour kHelpBackground = eng::make_colour(40, 52, 96);

// The placed buttons stand where the art puts them; the help, statistics and community buttons
// keep to the bottom of the view and are made by the start-up code.
eng::RoomDef home_room() {
    eng::RoomDef home = room("rm_home", kSky);
    home.instances = {
        {"obj_background", 0, 0, "Background"},
        {"obj_screenshake", 0, 0, "Instances"},
        {"obj_flits", 0, 0, "Instances"},
        {"obj_logo", 540, 250, "Instances"},
        {"obj_knop_start", 540, 1130, "Instances"},
        {"obj_knop_shop", 540, 1370, "Instances"},
        {"obj_knop_muziek", 330, 1600, "Instances"},
        {"obj_knop_geluid", 540, 1600, "Instances"},
        {"obj_knop_virbate", 750, 1600, "Instances"},
        // The left column stands on the bottom of the view, with the community button made below.
        {"obj_knop_achievements", 33, 424, "Instances", true},
        {"obj_knop_leaderboard", 33, 287, "Instances", true},
        {"updatelog", 0, 0, "Menu"},
        {"obj_babygeheim", -150, 1000, "Instances"},  // off the left edge: after a minute it slides in
    };
    home.creation_code = home_start_up;
    return home;
}

}  // namespace

void add_rooms(eng::Rooms& rooms) {
    // Start-up: the intro object comes before the controller, so the gate is zeroed first.
    eng::RoomDef first = room("rm_beginvoorbegin", kNight);
    first.instances = {{"obj_starter", 540, 800, "Instances"}, {"obj_game", 0, 0, "Instances"}};
    first.creation_code = [](eng::World& w) {
        w.create("obj_games_signin", 0, 0, "Instances");
        w.create("obj_games_player", 0, 0, "Instances");
    };
    rooms.add(first);

    eng::RoomDef intro = room("rm_begin", kNight);
    intro.creation_code = [](eng::World& w) { w.random().reseed(); };
    rooms.add(intro);

    eng::RoomDef round = room("rm_game", kSky);
    round.instances = {{"obj_background", 0, 0, "Background"},
                       {"obj_screenshake", 0, 0, "Instances"},
                       {"obj_flits", 0, 0, "Instances"},
                       {"obj_transition_start", 0, 0, "Instances"},
                       {"obj_score", 0, 0, "Score"},
                       {"obj_powerupbalk", 320, 30, "Score"},
                       {"obj_knop_settings", 985, 95, "Menu"},
                       {"obj_menu_game", 0, 0, "Menu"}};
    round.creation_code = round_reset;
    rooms.add(round);

    eng::RoomDef over = room("rm_highscore", kSky);
    over.instances = {{"obj_background", 0, 0, "Background"},
                      {"obj_transition_end", 0, 0, "Instances"},
                      {"obj_knop_restart", 540, 1300, "Instances"},
                      {"obj_knop_mainmenu", 540, 1530, "Instances"},
                      {"obj_adbutton2munten", 540, 1760, "Instances"}};
    over.creation_code = book_the_round;
    rooms.add(over);

    rooms.add(home_room());

    // The help object makes the arrows at its creation, at a height that follows the view's.
    eng::RoomDef help = room("rm_help1", kHelpBackground);
    help.instances = {{"obj_help", 0, 0, "Instances"}};
    rooms.add(help);

    eng::RoomDef stats = room("rm_stats", kNight);
    stats.instances = {{"obj_stats", 0, 0, "Background"}, {"obj_knop_teruguitstats", 0, 0, "Instances"}};
    rooms.add(stats);

    add_shop_rooms(rooms);
}

}  // namespace game
