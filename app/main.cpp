// The game in a window.
#include <iostream>

#include "app/desktop_game.hpp"

// Exits with 2 for a bad command line, 1 when the game fails to start or run, and 0 otherwise. The
// options are read before the game is built, so help and option errors come without opening a
// window.
int main(int argc, char** argv) {
    app::CommandLine line;
    try {
        line = app::parse_command_line(argc, argv);
    } catch (const app::OptionError& e) {
        std::cerr << "kwambolet: " << e.what() << ".\n";
        return 2;
    }
    if (line.help) {
        std::cout << "usage: kwambolet [options]\n"
                     "Plays Kwamboletbroodje in a window. Options:\n"
                  << app::option_lines(true);
        return 0;
    }
    try {
        app::DesktopGame game(line.game, false);
        game.start();
        game.desktop().run(game.world(), game.overlay());
    } catch (const std::exception& e) {
        std::cerr << "kwambolet: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
