#include "shell/home_buttons.hpp"

#include "shell/effects_objects.hpp"
#include "shell/save_file.hpp"

namespace game {

bool in_home_item_room(const eng::World& w) {
    return w.in_room("rm_home") || w.in_room("rm_game");
}

void fall_away(GameObject& item) {
    item.y += item.random().irandom_range(20, 40);
}

// --- the shared behaviour -----------------------------------------------------------------------

bool HomeButton::may_press() const {
    return !g().spelbegonnen && !g().showlog && !(waits_for_secret_burp() && g().geheimboer);
}

void HomeButton::show(Look look) {
    if (!sprite_is(look.sprite)) set_sprite(look.sprite);
    image_index = look.frame;
}

void HomeButton::on_step() {
    // Before anything else: a button still counting down when another one left the screen must
    // not act from the next room.
    if (!in_home_item_room(world())) {
        destroy();
        return;
    }
    keep_in_line();
    if (press.step(released_over(), may_press())) act();
    const bool falling = g().spelbegonnen;
    const bool pressed = press.verslomeraan && !(falling && plain_when_falling());
    show(pressed ? pressed_look() : plain_look());
    if (falling) fall_away(*this);
    if (y > kHomeItemGoneBelow) destroy();
}

// --- the menu buttons' actions ------------------------------------------------------------------

void start_round(GameObject& b) {
    b.world().goto_room("rm_game");
    screenshake(b.world(), 80, 10, 0.1);
    b.g().spelbegonnen = true;
    b.play_effect("snd_button", 1);
    // The net stops the rumble when it lands.
    b.play_effect("snd_earthquake", 1);
    if (b.g().vibratie) b.game().vibrate(2500, 50);
}

void open_shop(GameObject& b) {
    b.world().goto_room("rm_shop");
    if (!b.audio().is_playing("snd_bellshop")) b.play_effect("snd_bellshop", 1);
}

void open_help(GameObject& b) {
    b.world().goto_room("rm_help1");
    b.play_effect("snd_button", 1);
}

void open_stats(GameObject& b) {
    b.world().goto_room("rm_stats");
    b.play_effect("snd_button", 1);
}

void open_community(GameObject& b) {
    b.world().services().links->open(b.game().settings.community_link);
}

void show_achievements(GameObject& b) {
    b.world().services().games->show_achievements();
}

void show_leaderboard(GameObject& b) {
    b.world().services().games->show_leaderboard(b.game().settings.leaderboard_id);
}

// --- the setting toggles ------------------------------------------------------------------------

void SettingToggle::keep_in_line() {
    // The screen may open with the setting already off.
    if (aan && !(g().*row_.setting)) aan = false;
}

void SettingToggle::act() {
    aan = !aan;
    // Set first: switching the sound on clicks, switching it off does not.
    g().*row_.setting = aan;
    save().store({{row_.key, aan}});
    play_effect("snd_button", 1);
    // Switched on, it shows the player what it does, whatever the setting was until now.
    if (aan && row_.vibrates_when_switched_on) game().vibrate(100, 50);
}

void register_home_buttons(eng::Registry& reg) {
    for (const MenuButtonRow& row : menu_button_rows())
        reg.add(row.name, {.parent = Parent_mainmenu, .sprite = row.plain.sprite, .persistent = true},
                [&row] { return std::make_unique<MenuButton>(row); });
    for (const ToggleRow& row : toggle_rows())
        reg.add(row.name, {.parent = Parent_mainmenu, .sprite = row.on.sprite, .persistent = true},
                [&row] { return std::make_unique<SettingToggle>(row); });
}

}  // namespace game
