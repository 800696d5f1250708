// The program as a person starts it from a terminal: --help, a bad value, no display.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace {

struct Ran {
    int code = -1;
    std::string out, err;
};

// The program with `args` (and `env` before it), its exit code and what it printed. A program
// that does not end within ten seconds is stopped and shows as code 124.
Ran run_program(const std::string& args, const std::string& env = "") {
    const std::filesystem::path err = std::filesystem::temp_directory_path() /
                                      ("kw-program-" + std::to_string(std::random_device{}()) + ".txt");
    const std::string command =
        "env " + env + " timeout 10 " + KW_PROGRAM + " " + args + " 2>" + err.string();
    Ran r;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) r.out += buffer;
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* f = std::fopen(err.c_str(), "r")) {
        while (fgets(buffer, sizeof buffer, f)) r.err += buffer;
        std::fclose(f);
    }
    std::filesystem::remove(err);
    return r;
}

int lines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

TEST(Program, HelpListsTheOptionsAndEnds) {
    for (const char* flag : {"--help", "-h"}) {
        const Ran r = run_program(flag);
        EXPECT_EQ(r.code, 0) << flag;
        EXPECT_EQ(r.err, "") << flag;
        for (const char* option : {"--display WxH", "--safe-top N", "--save-dir DIR", "--seed N", "--assets DIR"})
            EXPECT_NE(r.out.find(option), std::string::npos) << flag << " " << option;
    }
}

TEST(Program, ABadValueIsOneSentenceAndCodeTwo) {
    struct Case {
        const char* args;
        const char* says;
    } cases[] = {
        {"--seed abc", "--seed needs a whole number"},
        {"--display 0x0", "--display needs the display size"},
        {"--safe-top -5", "--safe-top needs the top inset"},
        {"--frob", "there is no option --frob"},
    };
    for (const Case& c : cases) {
        const Ran r = run_program(c.args);
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_EQ(r.err.rfind(std::string("kwambolet: ") + c.says, 0), 0u) << r.err;
    }
}

// Without a display there is no window to play in: one sentence, at once, and a failure code,
// instead of a game that runs unseen.
TEST(Program, WithoutADisplayItSaysSoAndEnds) {
    const std::filesystem::path save = std::filesystem::temp_directory_path() /
                                       ("kw-program-save-" + std::to_string(std::random_device{}()));
    const Ran r = run_program("--save-dir " + save.string(), "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.code, 1) << "124 would be a program still running after ten seconds";
    EXPECT_EQ(lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("no display found"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("xvfb-run"), std::string::npos) << r.err;
    std::filesystem::remove_all(save);
}

}  // namespace
