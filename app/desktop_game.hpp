// The game on the desktop: the options a person gives it, the window (or offscreen view) with
// the desktop services, the local games service and its overlay, and the game's world. Used by
// the app and by the screenshot tool.
#pragma once

#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/world.hpp"
#include "platform/local_games.hpp"
#include "platform/sdl/desktop_app.hpp"
#include "shell/achievements.hpp"
#include "shell/game.hpp"
#include "shell/layout.hpp"

namespace app {

struct GameOptions {
    eng::DisplayInfo display{1080, 1920, 0};
    std::filesystem::path save_dir;       // empty: the per-user folder
    std::optional<std::uint64_t> seed;    // fixes the random source
    std::filesystem::path settings_file;  // empty: the built-in defaults
    std::filesystem::path assets = game::default_asset_dir();
};

// "--display WxH", "--safe-top N", "--save-dir DIR", "--seed N", "--settings FILE",
// "--assets DIR": takes the option at argv[i] (and its value) if it is one of these, moving i
// past it. Throws std::invalid_argument on a bad value.
inline bool take_game_option(GameOptions& o, int argc, char** argv, int& i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
        return argv[++i];
    };
    if (a == "--display") {
        const std::string v = value();
        const auto x = v.find('x');
        if (x == std::string::npos) throw std::invalid_argument("--display takes WxH, e.g. 1170x2532");
        o.display.width = std::stod(v.substr(0, x));
        o.display.height = std::stod(v.substr(x + 1));
    } else if (a == "--safe-top") {
        o.display.top_inset = std::stod(value());
    } else if (a == "--save-dir") {
        o.save_dir = value();
    } else if (a == "--seed") {
        o.seed = std::stoull(value());
    } else if (a == "--settings") {
        o.settings_file = value();
    } else if (a == "--assets") {
        o.assets = value();
    } else {
        return false;
    }
    return true;
}

class DesktopGame {
public:
    DesktopGame(const GameOptions& o, bool offscreen)
        : view_height_(game::view_height_for(o.display.width, o.display.height, o.display.top_inset)),
          desktop_(desktop_options(o, view_height_, offscreen)),
          games_(desktop_.save_area.folder(), desktop_.log,
                 std::vector<std::string>(game::kAchievements.begin(), game::kAchievements.end())),
          sprites_(eng::SpriteBank::load(o.assets / "sprites.json")),
          settings_(o.settings_file.empty() ? game::GameSettings::defaults()
                                            : game::GameSettings::from_file(o.settings_file)) {
        if (o.seed) fixed_seeds_.emplace(*o.seed);
        eng::Platform p = desktop_.platform();
        p.services.games = &games_;
        if (fixed_seeds_) p.seeds = &*fixed_seeds_;
        world_ = std::make_unique<eng::World>(game::registry(), game::rooms(), sprites_, p,
                                              eng::WorldOptions{view_height_, false});
        world_->add_work_listener(games_);  // one write of the games record per step
        game_ = std::make_unique<game::Game>(*world_, settings_);
    }

    eng::World& world() { return *world_; }
    game::Game& game() { return *game_; }
    sdlplat::Desktop& desktop() { return desktop_; }

    void start() { world_->start("rm_beginvoorbegin"); }

    // The games service's screens take the pointer while they show; a release closes them.
    sdlplat::Overlay overlay() {
        return sdlplat::Overlay{
            [this](const eng::InputEvent& e) {
                using K = eng::InputEvent::Kind;
                const bool pointer = e.kind == K::down || e.kind == K::up || e.kind == K::move || e.kind == K::cancel;
                if (!games_.overlay_open() || !pointer) return true;
                if (e.kind == K::up) games_.close_overlay();
                return false;
            },
            [this](sdlplat::SdlCanvas& c) { games_.draw_overlay(c, 1080, view_height_); }};
    }

private:
    static sdlplat::DesktopOptions desktop_options(const GameOptions& o, int view_height, bool offscreen) {
        sdlplat::DesktopOptions d;
        d.view_height = view_height;
        d.display = o.display;
        d.save_dir = o.save_dir;
        d.assets = o.assets;
        d.window.offscreen = offscreen;
        d.window.software = offscreen;
        return d;
    }

    int view_height_;
    sdlplat::Desktop desktop_;
    desktop::LocalGames games_;
    eng::SpriteBank sprites_;
    game::GameSettings settings_;
    std::optional<eng::FixedSeedSource> fixed_seeds_;
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<game::Game> game_;
};

}  // namespace app
