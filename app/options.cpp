/*
 * Turns the command line into game options, driven by one table that also supplies the help text
 * and the error sentences. Each argument is looked up by name in the table, and the row's reader
 * checks the value and stores it. A reader reports a bad value without words of its own; the
 * lookup adds the option's name and the expected form and throws that as the error to show.
 */
#include "app/options.hpp"

#include <array>
#include <charconv>
#include <iomanip>
#include <sstream>

namespace app {

namespace {

// Larger than any screen; keeps the numbers far from where doubles lose whole pixels.
constexpr long long kMaxPixels = 100000;

struct NoValue {};  // thrown by a reader on a bad value; the row's sentence is the message

// Accepts the text only if all of it is a number within the limits: "12px", "", " 5" and "+5" are
// refused, and so is a number too large for T.
template <class T>
T whole(std::string_view text, T least, T most) {
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || v < least || v > most) throw NoValue{};
    return v;
}

// Splits at the first x: "1170x2532" gives 1170 and 2532. "1170x" fails on its empty height, and
// "1x2x3" fails because "2x3" is not a number.
void read_display(GameOptions& o, const std::string& v) {
    const auto x = v.find_first_of("xX");
    if (x == std::string::npos) throw NoValue{};
    o.display.width = double(whole<long long>(std::string_view(v).substr(0, x), 1, kMaxPixels));
    o.display.height = double(whole<long long>(std::string_view(v).substr(x + 1), 1, kMaxPixels));
}

void read_safe_top(GameOptions& o, const std::string& v) {
    o.display.top_inset = double(whole<long long>(v, 0, kMaxPixels));
}

// Takes the full 64-bit range; a minus sign is refused, not wrapped round to a large seed.
void read_seed(GameOptions& o, const std::string& v) {
    o.seed = whole<std::uint64_t>(v, 0, UINT64_MAX);
}

// The field is a template argument, so each path option gets a plain function that fits the
// table's pointer. An empty value is refused because an empty path stands for the default.
template <std::filesystem::path GameOptions::*Field>
void read_path(GameOptions& o, const std::string& v) {
    if (v.empty()) throw NoValue{};
    o.*Field = v;
}

// Adding a row is enough for an option to be parsed, listed in the help and explained in its
// errors.
struct OptionRow {
    const char* name;
    const char* value;     // what follows the name, for the help
    const char* meaning;   // for the help
    const char* expected;  // "--name needs ..." when the value is missing or bad
    void (*read)(GameOptions&, const std::string&);
};

// clang-format off
constexpr std::array<OptionRow, 6> kOptions = {{
    {"--display", "WxH", "the phone's display size in pixels (default 1080x1920)",
     "the display size as two whole numbers of pixels above 0, WIDTHxHEIGHT, e.g. 1170x2532", read_display},
    {"--safe-top", "N", "the display's top safe-area inset in pixels (default 0)",
     "the top inset as a whole number of pixels, 0 or more, e.g. 141", read_safe_top},
    {"--save-dir", "DIR", "where the save file lives (default: the per-user data folder)",
     "a folder, e.g. ~/kwambolet-save", read_path<&GameOptions::save_dir>},
    {"--seed", "N", "fixes the random source, for reproducible runs",
     "a whole number, 0 or more, e.g. 42", read_seed},
    {"--settings", "FILE", "overrides the settings (games-service identifiers, community link, save seed)",
     "a settings file, e.g. my-settings.json", read_path<&GameOptions::settings_file>},
    {"--assets", "DIR", "where the art, sound recipes and font map are (default: beside the program)",
     "the game's data folder, e.g. /usr/share/kwambolet", read_path<&GameOptions::assets>},
}};
// clang-format on

}  // namespace

bool take_game_option(GameOptions& o, int argc, char** argv, int& i) {
    const std::string a = argv[i];
    for (const OptionRow& row : kOptions) {
        if (a != row.name) continue;
        const std::string sentence = std::string(row.name) + " needs " + row.expected;
        if (i + 1 >= argc) throw OptionError(sentence);
        try {
            // Moves i onto the value before reading it, so the message below can quote it. The
            // next argument is taken whatever it looks like: "--seed --help" complains about
            // "--help".
            row.read(o, argv[++i]);
        } catch (const NoValue&) {
            throw OptionError(sentence + ", not \"" + argv[i] + "\"");
        }
        return true;
    }
    return false;
}

// Help doesn't end the loop, so a bad option after it still throws. An option given twice keeps
// its last value.
CommandLine parse_command_line(int argc, char** argv) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help")
            c.help = true;
        else if (!take_game_option(c.game, argc, argv, i))
            throw OptionError("there is no option " + a + " (kwambolet --help lists them)");
    }
    return c;
}

std::string option_lines(bool with_help) {
    std::ostringstream out;
    auto line = [&](const std::string& option, const char* meaning) {
        // The longest entry, "--settings FILE", has 15 characters, so a width of 17 leaves two
        // spaces; a longer one needs a wider column.
        out << "  " << std::left << std::setw(17) << option << meaning << "\n";
    };
    for (const OptionRow& row : kOptions) line(std::string(row.name) + " " + row.value, row.meaning);
    if (with_help) line("-h, --help", "shows this help");
    return out.str();
}

}  // namespace app
