#include "round/disco.hpp"

#include <algorithm>

#include "engine/backdrop.hpp"
#include "round/net.hpp"
#include "round/net_kinds.hpp"
#include "round/twin_snack_table.hpp"
#include "shell/effects_objects.hpp"
#include "shell/selections.hpp"

namespace game {

namespace {
constexpr const char* kBarFull = "snd_barfull";
constexpr const char* kMusic = "snd_event";

// A disco's length in steps: the disco time, and the basket's extra seconds when it is the net.
double disco_steps(const Globals& g, double extra_seconds) {
    return 60 * (disco_seconds(g) + extra_seconds);
}

}  // namespace

eng::Colour next_disco_colour(eng::Colour c) {
    auto it = std::find(kDiscoColours.begin(), kDiscoColours.end(), c);
    if (it == kDiscoColours.end() || ++it == kDiscoColours.end()) return kDiscoColours.front();
    return *it;
}

eng::Colour random_disco_colour(eng::Random& random) {
    return kDiscoColours[std::size_t(random.irandom_range(0, int(kDiscoColours.size()) - 1))];
}

// --- the bar ------------------------------------------------------------------------------------

void obj_powerupbalk::on_create() {
    g().scalepowerup = 0;
    timer = disco_steps(g(), 0);
    omlaag = 1 / timer;
    spawntimer = 0;
    gevangendisco = kAchievementCatches;
    achievementdisco = gevangendisco;
}

void obj_powerupbalk::take_basket(double extra_seconds, double catches) {
    timer = disco_steps(g(), extra_seconds);
    omlaag = 1 / timer;
    gevangendisco = catches;
}

double obj_powerupbalk::full_timer() const {
    const obj_vangnet* net = world().find<obj_vangnet>();
    return disco_steps(g(), net && net->is_kind(net_sprite::winkelmand) ? net->discolanger : 0);
}

bool obj_powerupbalk::full() const {
    // A hundred hundredths do not add up to exactly 1.
    return eng::approx_ge(g().scalepowerup, 1);
}

void obj_powerupbalk::on_step() {
    if (!g().pauze && full()) start();
    if (g().event && !g().pauze) disco_step();
    music_end();
    if (achievementdisco <= 0) g().discoachievement = true;
}

void obj_powerupbalk::start() {
    // As a rule only on the first disco step, whose drain takes the fill below full.
    g().event = true;
    g().antischimmel = true;
    if (audio().is_playing(g().liedje)) audio().pause(g().liedje);
    play_effect(kBarFull, 0);
    achievementdisco = gevangendisco;
}

void obj_powerupbalk::disco_step() {
    screenshake(world(), 1, 10, 0.1);
    g().scalepowerup -= omlaag;
    if (g().muziek && !audio().is_playing(kMusic)) audio().play(kMusic, 3, false);
    if (!world().exists(obj_backgroundevent::kName))
        world().create(obj_backgroundevent::kName, 0, 0, "Achtergrondevent");
    // Swept away: no score, no count, no effect, no loss.
    world().destroy_all("Parent_goede");
    world().destroy_all("Parent_bedorven");
    dropx = random().irandom_range(100, 980);
    dropy = random().irandom_range(-200, -80);
    timer -= 1;
    if (timer <= 0) {
        g().event = false;
        g().eventpauze = true;
        end_bookkeeping();
    }
    // Also on the last disco step: a drop due then still falls, into the calm.
    spawntimer += 1;
    if (spawntimer >= spawntimerlimit) drop();
}

void obj_powerupbalk::end_bookkeeping() {
    timer = full_timer();
    g().scalepowerup = 0;
    g().antischimmel = false;
}

void obj_powerupbalk::drop() {
    gekozenbroodje = random().irandom_range(1, 100);
    const TwinRow& row = twin_for_roll(g(), int(gekozenbroodje));
    const obj_vangnet* net = world().find<obj_vangnet>();
    const bool gold = net && net->is_kind(net_sprite::goudenvangnet);
    broodje = gold ? row.gold : row.disco;
    world().create(broodje, dropx, dropy, "Broodjes");
    spawntimer = 0;
}

void obj_powerupbalk::music_end() {
    // After the disco its music plays on until the backdrop goes with the last disco snack.
    if (!world().exists(obj_backgroundevent::kName) && audio().is_playing(kMusic)) audio().stop(kMusic);
}

void obj_powerupbalk::on_draw(eng::Canvas& c) {
    draw_self(c);
    const double fill = std::clamp(g().scalepowerup, 0.0, 1.0);
    if (fill > 0) c.sprite(world().sprites().get("spr_laadbar"), 0, x, y, fill, 1);
}

// --- the backdrop -------------------------------------------------------------------------------

void obj_backgroundevent::on_create() {
    stepskip = 0;
    kleur = random_disco_colour(random());
    kleurtimer = 7;
}

void obj_backgroundevent::on_step() {
    // Paused or not. The gold snacks are disco snacks too, so it also waits for them.
    if (stepskip >= 120 && !world().exists("Parent_disco")) {
        destroy();
        return;
    }
    stepskip += 1;
    kleurtimer -= 1;
    if (kleurtimer <= 0) {
        kleurtimer = 7;
        kleur = next_disco_colour(kleur);
    }
}

namespace {

// The disco room's picture: as much of its bottom as the view is high.
double disco_room_rows(const eng::Sprite& room, double view_height) { return std::min(view_height, double(room.height)); }

}  // namespace

void obj_backgroundevent::on_draw(eng::Canvas& c) {
    // The disco room, its greys and whites taking the colour, over the whole view; a shorter view
    // cuts its top off, so the floor stays at the bottom.
    const eng::Sprite& room = world().sprites().get("spr_backgroundevent");
    const double h = disco_room_rows(room, view_h());
    eng::draw_backdrop(c, world().camera(), room, 0, 0, room.height - h, 1080, h, 0, 0, kleur);
}

// The disco room's picture is opaque throughout.
bool obj_backgroundevent::covers_view() const {
    const eng::Sprite& room = world().sprites().get("spr_backgroundevent");
    return eng::backdrop_covers(world().camera(), 0, 0, 1080, disco_room_rows(room, world().view_height()));
}

void register_disco(eng::Registry& reg) {
    reg.add<obj_powerupbalk>(obj_powerupbalk::kName, {.sprite = "spr_barpowerup"});
    reg.add<obj_backgroundevent>(obj_backgroundevent::kName);
}

}  // namespace game
