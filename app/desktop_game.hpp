// The game on the desktop: its data folder, the window (or offscreen view) with the desktop
// services, the local games service and its overlay, and the game's world, all from the options
// a person gives it. Used by the app and by the screenshot tool.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/games_overlay.hpp"
#include "app/options.hpp"
#include "engine/world.hpp"
#include "platform/local_games.hpp"
#include "platform/sdl/desktop_app.hpp"
#include "shell/achievements.hpp"
#include "shell/game.hpp"
#include "shell/layout.hpp"

namespace app {

class DesktopGame {
public:
    DesktopGame(const GameOptions& o, bool offscreen)
        : assets_(desktop::find_data_folder(o.assets, KW_DATA_FROM_PROGRAM, KW_ASSET_DIR)),
          view_height_(game::view_height_for(o.display.width, o.display.height, o.display.top_inset)),
          desktop_(desktop_options(o, assets_, view_height_, offscreen)),
          games_(desktop_.save_area.folder(), desktop_.log,
                 std::vector<std::string>(game::kAchievements.begin(), game::kAchievements.end())),
          sprites_(eng::SpriteBank::load(assets_ / "sprites.json")),
          games_overlay_(games_, sprites_, view_height_),
          settings_(o.settings_file.empty() ? game::GameSettings::defaults()
                                            : game::GameSettings::from_file(o.settings_file)) {
        // Missing art stops the start here, naming the file; the workers prepare the rest.
        desktop_.canvas.sprite_art().prepare(sprites_, std::clamp(std::thread::hardware_concurrency(), 2u, 9u) - 1,
                                             &desktop_.room_plan);
        // The first room and the intro after it are begun now, while the rest starts.
        desktop_.canvas.room_shown(kFirstRoom);
        desktop_.log.debug("data from " + assets_.string());
        if (!game::display_fits(o.display.width, o.display.height, o.display.top_inset))
            desktop_.log.debug("a top inset of " + std::to_string(int(o.display.top_inset)) +
                               " leaves no room on the display: the view is " + std::to_string(view_height_) +
                               " high");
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

    // The first room gives way to the intro on its first step, and the intro's logo shows on
    // the second: its art is made before the first frame rather than waited for after it.
    void start() {
        desktop_.canvas.sprite_art().make_first_art(kFirstRoom);
        world_->start(kFirstRoom);
    }

    // The games service's screens take the pointer while they show.
    sdlplat::Overlay overlay() {
        return sdlplat::Overlay{[this](const eng::InputEvent& e) { return games_overlay_.keep_for_game(e); },
                                [this](sdlplat::SdlCanvas& c) { games_overlay_.draw(c); }};
    }
    desktop::LocalGames& games() { return games_; }

private:
    static constexpr const char* kFirstRoom = "rm_beginvoorbegin";

    static sdlplat::DesktopOptions desktop_options(const GameOptions& o, const std::filesystem::path& assets,
                                                   int view_height, bool offscreen) {
        sdlplat::DesktopOptions d;
        d.view_height = view_height;
        d.display = o.display;
        d.save_dir = o.save_dir;
        d.assets = assets;
        d.window.offscreen = offscreen;
        d.window.software = offscreen;
        d.mixer.step_clock = offscreen;  // a run faster than real time hears its sounds as the game's steps pass
        return d;
    }

    std::filesystem::path assets_;
    int view_height_;
    sdlplat::Desktop desktop_;
    desktop::LocalGames games_;
    eng::SpriteBank sprites_;
    GamesOverlay games_overlay_;
    game::GameSettings settings_;
    std::optional<eng::FixedSeedSource> fixed_seeds_;
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<game::Game> game_;
};

}  // namespace app
