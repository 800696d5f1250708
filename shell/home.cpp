#include "shell/home.hpp"

#include "shell/home_buttons.hpp"
#include "shell/obj_game.hpp"
#include "shell/obj_logo.hpp"
#include "shell/save_file.hpp"
#include "shell/update_log.hpp"

namespace game {

namespace {

// Opens the update log on the first visit after the version changed, and remembers it.
void check_update_log(Game& game) {
    Globals& g = game.g;
    game.save().load(kSavePrefix);
    g.logversie = game.save().get_number("logversie");
    g.showlog = g.logversie < g.versie;
    if (g.showlog) {
        g.logversie = g.versie;
        game.save().store({{"logversie", g.logversie}});
    }
}

// The right column and the lower-left corner keep their distance from the bottom of the view.
void create_corner_buttons(eng::World& w) {
    const double vh = w.view_height();
    w.create("obj_knop_help", 936, vh - 150, "Instances");
    w.create("obj_knop_stats", 936, vh - 287, "Instances");
    w.create("obj_knop_discord", 33, vh - 150, "Instances");
}

void give_the_free_coins_once(Game& game) {
    Globals& g = game.g;
    if (g.gratismunten) return;
    g.gratismunten = true;
    g.munten += 300;
    // One save for both, so the gift is never given twice nor lost.
    game.save().store({{"munten", g.munten}, {"gratismunten", true}});
}

}  // namespace

void home_start_up(eng::World& w) {
    Game& game = w.context<Game>();
    Globals& g = game.g;
    auto* controller = w.find<obj_game>();
    g.verkregencandycane = 0;
    check_update_log(game);
    g.ads = false;
    g.soundafgespeeld = false;
    if (w.sound().is_playing("snd_shop")) w.sound().stop("snd_shop");
    if (controller) game.submit_highscore(controller->Highscore);
    create_corner_buttons(w);
    if (controller) controller->vuurwerk = false;
    give_the_free_coins_once(game);
}

void register_home(eng::Registry& reg) {
    reg.add_group(Parent_mainmenu);
    register_home_buttons(reg);
    register_logo(reg);
    register_update_log(reg);
}

}  // namespace game
