// The options a person gives the game on the command line, checked as they are read: a bad
// value is one sentence naming the option and the form it takes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services.hpp"

namespace app {

struct GameOptions {
    eng::DisplayInfo display{1080, 1920, 0};
    std::filesystem::path save_dir;       // empty: the per-user folder
    std::optional<std::uint64_t> seed;    // fixes the random source
    std::filesystem::path settings_file;  // empty: the built-in defaults
    std::filesystem::path assets;         // empty: found beside the program, else the source tree's
};

// A bad option or value; what() is the sentence to show.
class OptionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Takes the game option at argv[i] (and its value) if it is one, moving i past it; false for
// anything else. Throws OptionError on a missing or bad value.
bool take_game_option(GameOptions& o, int argc, char** argv, int& i);

// The whole command line of the game. `help` is set by -h or --help.
struct CommandLine {
    GameOptions game;
    bool help = false;
};
CommandLine parse_command_line(int argc, char** argv);

// The game options, one line each (and -h/--help's), for the help text.
std::string option_lines(bool with_help);

}  // namespace app
