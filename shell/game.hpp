// The game's state on top of the engine: the shared globals, the save object, the settings and
// the games service, reached by every object through its world.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/world.hpp"
#include "shell/globals.hpp"
#include "shell/settings.hpp"

namespace game {

class SaveFile;

// The stores of one piece of the world's work (a step, the start, the game end) reach the file
// in one write at its finish.
class Game : public eng::Context, public eng::WorkListener {
public:
    Game(eng::World& world, GameSettings settings);
    ~Game() override;

    eng::World& world;
    Globals g;
    GameSettings settings;
    // The one save object of the run (the global opslaanfile); made by the controller's creation.
    std::unique_ptr<SaveFile> opslaanfile;
    SaveFile& save();
    // A new save object in the save area, with the settings' seed.
    SaveFile& make_save_object();

    void work_started() override;
    void work_finished() override;

    // The games service, by the game's constant names.
    void unlock(const char* achievement);
    void increment(const char* achievement, double by);
    void submit_highscore(double score);
    void vibrate(int milliseconds, int strength);

private:
    bool working_ = false;
};

// Everything the game registers, its rooms and its sprites.
const eng::Registry& registry();
// Fills a registry with every type of the game (registry() is one filled so).
void register_game(eng::Registry& reg);
const eng::Rooms& rooms();
std::filesystem::path default_asset_dir();
// The sprites of the default asset folder, loaded once (tests and tools); a run with assets
// elsewhere loads its own bank with eng::SpriteBank::load.
const eng::SpriteBank& sprites();

// The base of the game's objects: short access to the shared state and services.
class GameObject : public eng::Instance {
public:
    Game& game() const { return world().context<Game>(); }
    Globals& g() const { return game().g; }
    SaveFile& save() const { return game().save(); }
    eng::Sound& audio() const { return world().sound(); }
    eng::Random& random() const { return world().random(); }
    const eng::Input& input() const { return world().input(); }
    int view_w() const { return world().view_width(); }
    int view_h() const { return world().view_height(); }

    // An effect sound: plays only while the sound setting is on.
    void play_effect(const std::string& sound, int priority, double gain = 1, double pitch = 1) const;
    // The pointer lies over this instance's mask (the pointer keeps its last place after a release).
    bool pointer_over() const;
    // A touch was released over this instance in this step.
    bool released_over() const;
    bool pressed_over() const;
};

}  // namespace game
