#include "engine/world.hpp"
#include "shell/rooms.hpp"
#include "shell/shop_access.hpp"
#include "shop/scroller.hpp"

namespace game {

namespace {

constexpr eng::Colour kWall = eng::make_colour(250, 229, 190);

// Back to front over the room's own layers: the page (drawn by the controller), its tiles and
// info buttons, the popup's dimming, panel, texts and buttons, then the fixed frame on top.
std::vector<eng::LayerDef> shop_layers() {
    std::vector<eng::LayerDef> layers = standard_layers();
    layers.insert(layers.end(), {{"Instances_layer", 60},
                                 {"Info", 24},
                                 {"spin", 23},
                                 {"Dimmen", 19},
                                 {"Meldingen", 18},
                                 {"Uitleg", 17},
                                 {"KoopEcht", 16},
                                 {"Balk", 8}});
    return layers;
}

enum class Frame { hub, plain, catalogue };

// The controller first, so its creation (prices, locks) runs before anything else of the room.
eng::RoomDef shop_room(const char* name, int height, Frame frame, bool placed_scroller) {
    eng::RoomDef r;
    r.name = name;
    r.height = height;
    r.layers = shop_layers();
    r.background = kWall;
    r.instances.push_back({"obj_shop", 0, 0, "Instances_layer"});
    if (placed_scroller) r.instances.push_back({"obj_smoothview", 0, 0, "Instances_layer"});
    r.instances.push_back({"obj_balk", 0, 0, "Balk"});
    r.instances.push_back({"obj_balk_schaduw", 0, 0, "Balk"});
    if (frame == Frame::catalogue)
        for (const char* tab :
             {"obj_keuze_broodjes", "obj_keuze_vangnetten", "obj_keuze_geluiden", "obj_keuze_achtergronden"})
            r.instances.push_back({tab, 0, 0, "Balk"});
    r.instances.push_back({"obj_knop_terug", 0, 0, "Balk"});
    return r;
}

// The snack and net pages open popups: the info box and its dimming stand in them.
void with_popup(eng::RoomDef& r) {
    r.instances.push_back({"Melding", 0, 0, "Dimmen"});
    r.instances.push_back({"obj_infobox", 0, 0, "Uitleg"});
}

void make_scroller(eng::World& w) {
    if (!w.exists(obj_smoothview::kName)) w.create(obj_smoothview::kName, 0, 0, "Instances_layer");
}

// Tall enough for the last row, clear of the tabs and the bottom band.
constexpr int page_height(int rows, bool tabs) {
    return 225 + 600 * (rows - 1) + 494 + (tabs ? 330 : 200);
}

}  // namespace

void add_shop_rooms(eng::Rooms& rooms) {
    // The hub's "Skins" question mark reaches down to 4200.
    rooms.add(shop_room("rm_shop", 4400, Frame::hub, true));
    rooms.add(shop_room("rm_shop_munt", 0, Frame::plain, true));

    eng::RoomDef snacks = shop_room("rm_shop_broodjes", page_height(15, true), Frame::catalogue, false);
    with_popup(snacks);
    snacks.creation_code = [](eng::World& w) {
        make_scroller(w);
        if (w.sound().is_playing("snd_kerstmuziekmainmenu")) w.sound().stop("snd_kerstmuziekmainmenu");
    };
    rooms.add(snacks);

    eng::RoomDef nets = shop_room("rm_shop_netten", page_height(13, true), Frame::catalogue, true);
    with_popup(nets);
    rooms.add(nets);

    rooms.add(shop_room("rm_shop_geluidjes", page_height(6, true), Frame::catalogue, true));

    eng::RoomDef backgrounds =
        shop_room("rm_shop_achtergronden", page_height(6, true), Frame::catalogue, false);
    backgrounds.creation_code = make_scroller;
    rooms.add(backgrounds);

    rooms.add(shop_room("rm_shop_upgrades", page_height(5, false), Frame::plain, true));
}

}  // namespace game
