/*
 * Connects the game's shared state to the engine's world and passes the objects' requests on to
 * its services. A Game registers itself as the world's context, through which each GameObject
 * finds the globals and the save object. It also listens for the start and finish of the world's
 * work, and holds the save object's writes in between.
 */
#include "shell/game.hpp"

#include <stdexcept>

#include "shell/achievements.hpp"
#include "shell/save_file.hpp"

namespace game {

Game::Game(eng::World& w, GameSettings s) : world(w), settings(std::move(s)) {
    world.set_context(this);
    world.add_work_listener(*this);
}

// Undoes both registrations, so the world keeps no pointer to a destroyed Game; the world must
// therefore outlive it.
Game::~Game() {
    world.remove_work_listener(*this);
    world.set_context(nullptr);
}

SaveFile& Game::save() {
    if (!opslaanfile) throw std::logic_error("the save object is used before the controller made it");
    return *opslaanfile;
}

SaveFile& Game::make_save_object() {
    // Stores still held by the previous object are written before it is replaced, or they would be
    // lost with it.
    if (opslaanfile) opslaanfile->write_held();
    const eng::Services& services = world.services();
    opslaanfile = std::make_unique<SaveFile>(services.save_area->folder(), *services.log, settings.save_seed);
    // An object made in the middle of a piece of work missed work_started, so it joins the holding
    // here; work_finished then writes its stores.
    if (working_) opslaanfile->hold_writes();
    return *opslaanfile;
}

void Game::work_started() {
    working_ = true;
    // The first work can begin before the controller has made the save object; working_ remembers
    // it for make_save_object.
    if (opslaanfile) opslaanfile->hold_writes();
}

void Game::work_finished() {
    working_ = false;
    if (opslaanfile) opslaanfile->write_held();
}

void Game::unlock(const char* achievement) {
    world.services().games->unlock(settings.achievement_id(achievement));
}

void Game::increment(const char* achievement, double by) {
    // The cast cuts fractions: 2.9 counts as 2.
    world.services().games->increment(settings.achievement_id(achievement), int(by));
}

void Game::submit_highscore(double score) {
    world.services().games->submit_score(settings.leaderboard_id, score, kScoreTag);
}

void Game::vibrate(int milliseconds, int strength) { world.services().vibration->vibrate(milliseconds, strength); }

std::filesystem::path default_asset_dir() { return KW_ASSET_DIR; }

const eng::SpriteBank& sprites() {
    static const eng::SpriteBank bank = eng::SpriteBank::load(default_asset_dir() / "sprites.json");
    return bank;
}

void GameObject::play_effect(const std::string& s, int priority, double gain, double pitch) const {
    // The setting is read when the sound starts, so switching it off does not stop an effect
    // already playing.
    if (g().geluid) audio().play(s, priority, false, gain, pitch);
}

bool GameObject::pointer_over() const { return contains_point(input().x(), input().y()); }

bool GameObject::released_over() const { return input().released() && pointer_over(); }

bool GameObject::pressed_over() const { return input().pressed() && pointer_over(); }

}  // namespace game
