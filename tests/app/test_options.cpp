// The game's command line: good values land in the options, a bad one is one sentence naming
// the option and the form it takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.hpp"

namespace {

// Builds an argument list as main would receive it, with the program's name first. The name is
// inserted before the pointers are collected, since an insertion can move the strings and leave
// earlier pointers dangling. The pointers lead into the local copy in args, which lives until the
// parser returns.
app::CommandLine parse(std::vector<std::string> args) {
    args.insert(args.begin(), "kwambolet");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return app::parse_command_line(int(argv.size()), argv.data());
}

TEST(CommandLine, GoodValuesAreTaken) {
    // The seed is 2^64 - 1, the largest value 64 bits can hold; the next number up is among the
    // bad values below, so the two tests fix the limit from both sides.
    const app::CommandLine c = parse({"--display", "1170x2532", "--safe-top", "141", "--seed", "18446744073709551615",
                                      "--save-dir", "s", "--settings", "f.json", "--assets", "a"});
    EXPECT_FALSE(c.help);
    EXPECT_EQ(c.game.display.width, 1170);
    EXPECT_EQ(c.game.display.height, 2532);
    EXPECT_EQ(c.game.display.top_inset, 141);
    EXPECT_EQ(c.game.seed, 18446744073709551615ull);
    EXPECT_EQ(c.game.save_dir, "s");
    EXPECT_EQ(c.game.settings_file, "f.json");
    EXPECT_EQ(c.game.assets, "a");
    EXPECT_TRUE(parse({"-h"}).help);
    // Help is still noticed after another option has been read.
    EXPECT_TRUE(parse({"--seed", "0", "--help"}).help);
    // A capital X separates the two sizes as well.
    EXPECT_EQ(parse({"--display", "720X1280"}).game.display.width, 720);
}

TEST(CommandLine, ABadValueNamesTheOptionAndItsForm) {
    // Only the start of the message is compared, so one case per option can spell out the form and
    // the others stay short. The cases cover malformed, out of range, empty and absent values,
    // then unknown names with and without dashes.
    struct Case {
        std::vector<std::string> args;
        std::string sentence;  // the start of the error
    } cases[] = {
        {{"--seed", "abc"}, "--seed needs a whole number, 0 or more, e.g. 42, not \"abc\""},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"--seed", "4x"}, "--seed needs a whole number"},
        {{"--seed"}, "--seed needs a whole number, 0 or more, e.g. 42"},
        {{"--display", "0x0"}, "--display needs the display size as two whole numbers of pixels above 0"},
        {{"--display", "1080"}, "--display needs the display size"},
        {{"--display", "1080x"}, "--display needs the display size"},
        {{"--display", "1080.5x1920"}, "--display needs the display size"},
        {{"--display", "1080x1920x3"}, "--display needs the display size"},
        {{"--safe-top", "-5"}, "--safe-top needs the top inset as a whole number of pixels, 0 or more"},
        {{"--safe-top", "nan"}, "--safe-top needs the top inset"},
        {{"--save-dir", ""}, "--save-dir needs a folder"},
        {{"--assets"}, "--assets needs the game's data folder"},
        {{"--frob"}, "there is no option --frob"},
        {{"seed"}, "there is no option seed"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.args);
            // Reached only when parsing accepts the bad value; an exception of another type is not
            // caught here and fails the test too.
            ADD_FAILURE() << c.sentence << ": no error";
        } catch (const app::OptionError& e) {
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means the message begins with the sentence.
            EXPECT_EQ(std::string(e.what()).rfind(c.sentence, 0), 0u) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
        }
    }
}

TEST(CommandLine, TheHelpListsEveryOption) {
    const std::string help = app::option_lines(true);
    // Each option is looked for together with its value's placeholder, so a help line that loses
    // the form fails as well.
    for (const char* o : {"--display WxH", "--safe-top N", "--save-dir DIR", "--seed N", "--settings FILE",
                          "--assets DIR", "-h, --help"})
        EXPECT_NE(help.find(o), std::string::npos) << o;
}

}  // namespace
