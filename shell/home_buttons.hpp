// The home screen's ten buttons: start, shop, the three setting toggles and five small corner
// buttons. They share one behaviour (HomeButton): inert while a round is being entered or the
// update log is open, acting by the press pattern, falling off the screen once the start button
// has been pressed, and gone below y 2300 or in any room but the home and game rooms.
#pragma once

#include <span>

#include "shell/game.hpp"
#include "shell/press_pattern.hpp"

namespace game {

// The group of the eleven home items (the ten buttons and the logo); the net waits for it.
constexpr const char* Parent_mainmenu = "Parent_mainmenu";

// The home items live only in the home room and in the game room they fall away over.
bool in_home_item_room(const eng::World& world);
// One step of the fall-away once a round is being entered: 20..40 pixels, a new roll each step.
void fall_away(GameObject& item);
constexpr double kHomeItemGoneBelow = 2300;

// An image of a button: a sprite and its frame.
struct Look {
    const char* sprite;
    int frame = 0;
};

class HomeButton : public GameObject {
public:
    PressPattern press;  // verslomer, verslomeraan

    void on_create() override { image_speed = 0; }
    void on_step() final;

protected:
    // Inert also while the home screen's secret burp is up.
    virtual bool waits_for_secret_burp() const { return false; }
    // Shown while the countdown runs, and otherwise.
    virtual Look pressed_look() const = 0;
    virtual Look plain_look() const = 0;
    // Whether a pressed image gives way to the plain one while the button falls.
    virtual bool plain_when_falling() const { return false; }
    virtual void keep_in_line() {}
    virtual void act() = 0;

private:
    bool may_press() const;
    void show(Look look);
};

// Start, shop and the five corner buttons: an image pair and an action each.
struct MenuButtonRow {
    const char* name;
    Look plain;
    Look pressed;
    bool waits_for_secret_burp;
    bool plain_when_falling;
    void (*act)(GameObject& button);
};
std::span<const MenuButtonRow> menu_button_rows();

class MenuButton : public HomeButton {
public:
    explicit MenuButton(const MenuButtonRow& row) : row_(row) {}

protected:
    bool waits_for_secret_burp() const override { return row_.waits_for_secret_burp; }
    Look pressed_look() const override { return row_.pressed; }
    Look plain_look() const override { return row_.plain; }
    bool plain_when_falling() const override { return row_.plain_when_falling; }
    void act() override { row_.act(*this); }

private:
    const MenuButtonRow& row_;
};

// The actions of the menu buttons.
void start_round(GameObject& button);
void open_shop(GameObject& button);
void open_help(GameObject& button);
void open_stats(GameObject& button);
void open_community(GameObject& button);
void show_achievements(GameObject& button);
void show_leaderboard(GameObject& button);

// A setting with two states, each with a plain and a pressed image; each flip is stored at once.
struct ToggleRow {
    const char* name;
    bool Globals::*setting;
    const char* key;
    Look on, on_pressed, off, off_pressed;
    bool vibrates_when_switched_on;
};
std::span<const ToggleRow> toggle_rows();

class SettingToggle : public HomeButton {
public:
    explicit SettingToggle(const ToggleRow& row) : row_(row) {}
    bool aan = true;  // the state its image shows; it starts on, like its first image

protected:
    Look pressed_look() const override { return aan ? row_.on_pressed : row_.off_pressed; }
    Look plain_look() const override { return aan ? row_.on : row_.off; }
    void keep_in_line() override;
    void act() override;

private:
    const ToggleRow& row_;
};

void register_home_buttons(eng::Registry& reg);

}  // namespace game
