// The include direction of the folders: the engine and the platforms know no game, and the shell
// reaches the round and the shop only through the access headers they implement.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// "folder/file:line" for every include of a header from one of the given folders.
std::vector<std::string> includes_into(const char* dir, const std::vector<std::string>& targets) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KW_SOURCE_DIR) / dir)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".hpp") continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            for (const std::string& t : targets)
                if (line.rfind("#include \"" + t + "/", 0) == 0)
                    found.push_back(entry.path().filename().string() + ":" + std::to_string(n) + " " + line);
    }
    return found;
}

TEST(Layers, NoFolderIncludesTheHeadersOfALayerAboveIt) {
    const struct {
        const char* dir;
        std::vector<std::string> above;
    } cases[] = {
        {"engine", {"shell", "round", "shop", "platform", "app"}},
        {"platform", {"shell", "round", "shop", "app"}},
        {"shell", {"round", "shop", "platform", "app"}},
        {"round", {"platform", "app"}},
        {"shop", {"platform", "app"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(includes_into(c.dir, c.above), std::vector<std::string>{}) << c.dir;
}

}  // namespace
