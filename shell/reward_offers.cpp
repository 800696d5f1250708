/*
 * Grants the player's rewards: a continue at the round's end, daily coins, and a doubling of the
 * round's coins. The overlay makes the continue and decline buttons; declining sets volgende,
 * which locks the continue, while taking it destroys the overlay, whose on_destroy clears the
 * offer and the snacks. The flag ads records a used reward: with it set, a new overlay goes
 * straight to the game-over screen and the doubling offer removes itself. Each grant is counted
 * through count_reward, which also saves any new balances passed to it.
 */
#include "shell/reward_offers.hpp"

#include "shell/achievements.hpp"
#include "shell/round_access.hpp"
#include "shell/save_file.hpp"

namespace game {

// Extra values and the raised counter go into one store call, and the global is read back from the
// save, so the two agree. Callers raise their balances first, because the pairs carry the values
// as they are at the call.
void count_reward(Game& game, std::initializer_list<std::pair<std::string_view, double>> also) {
    game.save().store([&](SaveFile& s) {
        for (const auto& [key, value] : also) s.set(key, value);
        s.set("aantalads", game.g.aantalads + 1);
        game.g.aantalads = s.get_number("aantalads");
    });
    for (const char* a : {ach_rewards_1, ach_rewards_2, ach_rewards_3}) game.increment(a, 1);
}

// --- the round-end overlay ---------------------------------------------------------------------------

void obj_adofzo::on_create() {
    const bool used = g().ads;
    if (used) {
        // The continue is used: straight to the game-over screen, which plays the sound.
        g().soundafgespeeld = false;
        world().goto_room("rm_highscore");
    }
    // Paused rather than stopped, so the round's tune keeps its place if the continue is taken.
    audio().pause(g().liedje);
    cut_disco_short(world());
    if (used) {
        destroy();  // last: nothing may use the overlay after this
        return;
    }
    if (g().geluid) {
        audio().play("snd_gameover", 0, false);
        g().soundafgespeeld = true;
    }
    // The checks keep a second overlay from making a second set of buttons.
    if (!world().exists("obj_achtergrondad")) world().create_depth("obj_achtergrondad", 60, 500, -1);
    if (!world().exists("obj_adbutton")) world().create_depth("obj_adbutton", 240, 750, -2);
    if (!world().exists("obj_closead")) world().create_depth("obj_closead", 900, 600, -2);
}

// The continue button's presence tells the two endings apart: an overlay that closes itself at
// once because ads was set has made no button, and the snacks are left alone.
void obj_adofzo::on_destroy() {
    if (!world().exists("obj_adbutton")) return;
    // The continue was taken: the offer and every falling snack go with the overlay.
    world().destroy_all("obj_adbutton");
    world().destroy_all("Parent_broodjes");
    world().destroy_all("obj_closead");
    world().destroy_all("obj_achtergrondad");
}

void obj_adofzo::on_draw(eng::Canvas& c) {
    if (!g().ads) c.rect(0, 0, view_w(), view_h(), eng::c_black, 0.6);
}

// --- decline ---------------------------------------------------------------------------------------

void obj_closead::on_create() {
    x = 900;
    y = 600;
    // A pointer already resting here when the button appears doesn't show the pressed picture
    // until it has left once.
    buttonfix = pointer_over();
}

void obj_closead::on_step() {
    const bool over = pointer_over();
    image_speed = 0;
    image_index = over && !buttonfix ? 1 : 0;
    // While the continue counts down, a tap here does nothing.
    auto* offer = world().first_as<obj_adbutton>("obj_adbutton");
    // The offer may be gone, so it is tested for null before its countdown is asked about.
    if (over && input().released() && !(offer && offer->counting_down())) g().volgende = 1;
    if (!over) buttonfix = false;
}

// --- continue and daily claim ---------------------------------------------------------------------------

void obj_adbutton::on_create() {
    set_sprite(world().in_room("rm_game") ? "spr_doorgaan" : "spr_claim");
    image_speed = 0;
}

// The light is made and pauze set before the overlay goes, so the round stays held until the
// countdown ends. The destroy_all comes last because it takes this button with it.
void obj_adbutton::grant_continue() {
    world().create("obj_stoplicht", view_w() / 2.0, view_h() / 4.0, "Menu");
    g().pauze = true;
    fill_heart(world());
    count_reward(game());
    g().ads = true;
    // Every overlay goes (and with it this button, the snacks, the decline and the panel).
    world().destroy_all("obj_adofzo");
}

void obj_adbutton::grant_daily_coins() {
    if (!(g().adslimit > 0)) {
        world().services().messages->show("Je kan maximaal 150 munten per dag claimen.");
        return;
    }
    // The globals are raised first, so that count_reward saves the new balances; the day's
    // remaining claims are stored separately after it.
    g().munten += 50;
    g().muntentotaal += 50;
    count_reward(game(), {{"munten", g().munten}, {"muntentotaal", g().muntentotaal}});
    g().adslimit -= 1;
    save().store({{"adslimit", g().adslimit}});
    play_effect("snd_kashing", 0);
}

void obj_adbutton::on_step() {
    // Once the decline was tapped the continue is gone for good.
    if (world().in_room("rm_game") && g().volgende > 0) {
        // A fresh pattern also drops a countdown already begun, so it cannot grant the continue
        // later.
        press = PressPattern{};
        image_index = 0;
        return;
    }
    const bool act = press.step(released_over());
    image_index = press.verslomeraan ? 1 : 0;
    if (!act) return;
    if (world().in_room("rm_game"))
        grant_continue();
    else
        grant_daily_coins();
}

// --- double coins -----------------------------------------------------------------------------------------

void obj_adbutton2munten::on_create() {
    image_speed = 0;
    // With no coins earned there is nothing to double. Otherwise the offer stays only when the
    // draw gives 3, one time in three.
    if (g().verkregenmunten == 0) {
        destroy();
        return;
    }
    kans = random().irandom_range(1, 3);
    if (kans != 3) destroy();
}

// The round's coins are added once more before their own figure is doubled. With 30 earned and a
// balance of 130, the balance becomes 160 and the figure 60; doubling first would add 60.
void obj_adbutton2munten::grant() {
    g().munten += g().verkregenmunten;
    g().muntentotaal += g().verkregenmunten;
    g().verkregenmunten *= 2;
    g().ads = true;
    count_reward(game(), {{"munten", g().munten}, {"muntentotaal", g().muntentotaal}});
}

// The scale moves by 0.01 a step between 1 and 1.25, about 25 steps each way. The comparisons are
// approximate because repeated additions of 0.01 don't land exactly on the limits.
void obj_adbutton2munten::pulse() {
    const double d = vergroten ? 0.01 : -0.01;
    image_xscale += d;
    image_yscale += d;
    if (vergroten && eng::approx_ge(image_xscale, 1.25)) vergroten = false;
    if (!vergroten && eng::approx_le(image_xscale, 1)) vergroten = true;
}

void obj_adbutton2munten::on_step() {
    const bool act = press.step(released_over());
    image_index = press.verslomeraan ? 1 : 0;
    if (act) grant();
    pulse();
}

// Runs after the step that granted, so the button is gone before it can be tapped again. A taken
// continue sets the same flag, and while it stands this offer goes too.
void obj_adbutton2munten::on_end_step() {
    if (g().ads) destroy();  // claimed once
}

// The overlay and the menu code find these types by name, so a renamed type must be changed there
// as well. The panel has no behaviour of its own and uses the plain base class.
void register_reward_offers(eng::Registry& reg) {
    reg.add<obj_adofzo>("obj_adofzo");
    reg.add<GameObject>("obj_achtergrondad", {.sprite = "spr_achtergrondad"});
    reg.add<obj_closead>("obj_closead", {.sprite = "spr_closead"});
    reg.add<obj_adbutton>("obj_adbutton", {.sprite = "spr_doorgaan"});
    reg.add<obj_adbutton2munten>("obj_adbutton2munten", {.sprite = "spr_ad2_2"});
}

}  // namespace game
