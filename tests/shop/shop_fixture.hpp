// A shop room entered the way the game enters it: the controller made in the intro room loads
// the save file, then the room starts and draws its page once, so its tiles and buttons exist.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/harness.hpp"
#include "shell/game.hpp"
#include "shell/save_file.hpp"

namespace shoptest {

// What the save file holds when the game starts.
struct StoredValue {
    StoredValue(std::string k, double v) : key(std::move(k)), value(v) {}
    StoredValue(std::string k, int v) : key(std::move(k)), value(double(v)) {}
    StoredValue(std::string k, bool v) : key(std::move(k)), value(v) {}
    std::string key;
    game::SaveValue value;
};
using Stored = std::vector<StoredValue>;

class Shop {
public:
    explicit Shop(const char* room, const Stored& stored = {}, int view_height = 1920);

    headless::Harness h;
    game::Game game;

    game::Globals& g() { return game.g; }
    eng::World& world() { return h.world(); }
    void step(int n = 1) { h.run(n); }
    // To another room, through its start and its first drawn step.
    void go(const char* room);

    eng::Instance& the(const std::string& type);
    template <class T>
    T& the_as(const std::string& type) {
        return dynamic_cast<T&>(the(type));
    }
    int image(const std::string& type) { return the(type).frame(); }
    bool exists(const std::string& type) { return world().exists(type); }

    // Room positions, as the next step takes them in.
    void tap_room(double x, double y);
    void press_room(double x, double y);
    void release_room(double x, double y);
    // A tap in the middle of the instance's box.
    void tap_on(const std::string& type);
    // A tap on the instance, then the steps of the press pattern, so it has acted.
    void tap_and_wait(const std::string& type) {
        tap_on(type);
        step(3);
    }
    void scroll_to(double camera_y);
    // Scrolls the page so the instance stands in the middle of the view (as far as the room allows).
    void bring_into_view(const std::string& type);

    // Read back from the file by a save object of its own.
    double stored_number(const char* key);
    bool stored_bool(const char* key);
};

// Counts the saves written into a folder from its making on (each save replaces the file once).
class SaveWrites {
public:
    explicit SaveWrites(const std::filesystem::path& folder);
    ~SaveWrites();
    SaveWrites(const SaveWrites&) = delete;
    SaveWrites& operator=(const SaveWrites&) = delete;
    int count();

private:
    int fd_ = -1;
    int seen_ = 0;
};

}  // namespace shoptest
