// Pausing a round: the pause button, the pause menu with its five buttons, and the countdown
// light that lets play go on 220 steps after the menu's continue (or the continue offer).
#pragma once

#include "engine/types.hpp"
#include "shell/game.hpp"
#include "shell/press_pattern.hpp"

namespace game {

class obj_knop_settings : public GameObject {
public:
    void on_create() override;
    void on_step() override;
};

class obj_menu_game : public GameObject {
public:
    bool objectfix = true;
    eng::Handle muziek, geluid, home, restart, start;  // the buttons it made
    void on_step() override;
    void on_draw(eng::Canvas& c) override;

private:
    void open();
    void close();
};

class obj_stoplicht : public GameObject {
public:
    double leven = 220;
    void on_create() override;
    void on_step() override;

private:
    void end();
};

// The music and sound toggles of the menu: one class, a row each.
struct MenuToggle {
    bool Globals::*setting;
    const char* key;
    const char* on, *on_over, *off, *off_over;
};

class MenuToggleButton : public GameObject {
public:
    explicit MenuToggleButton(const MenuToggle& t) : t_(t) {}
    bool klikaan = false;  // flipped, and the pointer has not left it since
    void on_step() override;

private:
    void flip(bool to);
    const MenuToggle& t_;
};

// The menu's buttons that act at once on a release: home and continue, a row each.
struct MenuAct {
    const char* plain;
    const char* over;
    void (*act)(GameObject& button);
};

class MenuActButton : public GameObject {
public:
    explicit MenuActButton(const MenuAct& b) : b_(b) {}
    void on_step() override;

private:
    const MenuAct& b_;
};

class obj_knop_restart_pauze : public GameObject {
public:
    PressPattern press;
    void on_step() override;
};

// Leaving a round from the pause menu (home and restart): its points and coins are dropped.
void abandon_round(GameObject& button);
// Stops the voices the pause menu left paused, but the round's tune and the disco music.
void stop_paused_leftovers(Game& game);

void register_pause_menu(eng::Registry& reg);

}  // namespace game
