// A game room with the game's context and sprites on it, and the net made as the controller
// makes it at the room's start (the controller itself is not needed here).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/headless/harness.hpp"
#include "round/heart.hpp"
#include "round/net.hpp"
#include "shell/game.hpp"

namespace round_test {

struct RoundOptions {
    int view_height = 1920;
    double net = 0;  // selectednet
    double discotimer = 10;  // read by the disco bar when the room starts
    std::uint64_t seed = 7;
    const eng::Registry* registry = nullptr;  // null: the game's
    const eng::Rooms* rooms = nullptr;        // null: the game's
};

class Round : public ::testing::Test {
protected:
    void open(RoundOptions options = {});
    // Steps until the net has landed; returns the number of steps taken.
    int land();
    // Lands and waits for the landing shake to die down, so the camera is back at (0, 0).
    void land_and_settle();
    // The calm after a disco holds only the spawner: tests that run long keep snacks out so.
    void hold_spawner() { g().eventpauze = true; }

    eng::World& w() { return h->world(); }
    game::Globals& g() { return game->g; }
    game::obj_vangnet& net();
    game::obj_hart& heart();
    template <class T = eng::Instance>
    T* put(const char* type, double x, double y) {
        eng::Instance* i = w().create(type, x, y, "Broodjes");
        handles_[i] = i->handle();
        return dynamic_cast<T*>(i);
    }
    // Whether the instance still lives. Never reads through the pointer: a removed instance's
    // memory is freed at the end of its step.
    bool alive(const eng::Instance* i) const;
    int count(const char* type) { return w().count(type); }

    std::unique_ptr<headless::Harness> h;
    std::unique_ptr<game::Game> game;

private:
    std::map<const eng::Instance*, eng::Handle> handles_;  // of the instances made by put()
};

}  // namespace round_test
