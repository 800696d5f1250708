// A home screen entered the way the game enters it: the controller made in the intro room
// loads the save file, then rm_home starts. The round's objects not yet in the game stand in
// as empty objects.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/harness.hpp"
#include "shell/game.hpp"

namespace hometest {

// What the save file holds when the game starts.
struct Stored {
    bool muziek = true;
    bool geluid = true;
    bool vibratie = true;
    bool log_seen = true;    // "logversie" is already the current version
    bool gift_given = true;  // "gratismunten"
    double munten = 0;
};

struct Options {
    Stored stored;
    int view_height = 1920;
};

class HomeScreen {
public:
    explicit HomeScreen(Options options = {});

    headless::Harness h;
    game::Game game;

    game::Globals& g() { return game.g; }
    eng::World& world() { return h.world(); }
    void step(int n = 1) { h.run(n); }

    // The first instance of a type; fails the test when there is none.
    eng::Instance& the(const std::string& type);
    // A tap in the middle of the instance's box, taken in by the next step.
    void tap_on(const std::string& type);
    // Goes to another room and back to the home screen.
    void visit_again(const char* via = "rm_shop");

    // Read back from the file by a save object of its own.
    double stored_number(const char* key);
    bool stored_bool(const char* key);
};

// Each home button with its pressed image and a test of whether it has acted.
struct ButtonCase {
    const char* type;
    const char* pressed_sprite;
    int pressed_frame;
    std::function<bool(HomeScreen&)> acted;
};
const std::vector<ButtonCase>& all_buttons();

}  // namespace hometest
