// The game in a window.
#include <iostream>

#include "app/desktop_game.hpp"

int main(int argc, char** argv) {
    app::GameOptions options;
    try {
        // take_game_option() leaves i on the last argument it used, so ++i lands on the next
        // option. When it returns false i has not moved, and argv[i] still names the unknown
        // option.
        for (int i = 1; i < argc; ++i)
            if (!app::take_game_option(options, argc, argv, i))
                throw std::invalid_argument(std::string("unknown option ") + argv[i]);
    } catch (const std::exception& e) {
        std::cerr << "kwambolet: " << e.what()
                  << "\nusage: kwambolet [--display WxH] [--safe-top N] [--save-dir DIR] [--seed N]"
                     " [--settings FILE] [--assets DIR]\n";
        // 2 means a bad command line, 1 a failed start or run.
        return 2;
    }
    try {
        app::DesktopGame game(options, false);
        game.start();
        game.desktop().run(game.world(), game.overlay());
    } catch (const std::exception& e) {
        std::cerr << "kwambolet: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
