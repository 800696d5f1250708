// Shared pieces of the save tests: a throw-away folder, a log that keeps its lines, file helpers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/services.hpp"
#include "shell/save_codec.hpp"
#include "shell/save_file.hpp"

namespace save_test {

namespace fs = std::filesystem;

class RecordingLog : public eng::Log {
public:
    void debug(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

// A fresh folder per test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "kw_save_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
        if (info) name += std::string("_") + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = fs::temp_directory_path() / name;
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// The exact 64 header bytes the game writes for a mode.
inline std::string expected_header(std::uint8_t mode) {
    return std::string(
               "SSAVE\0"
               "1.4.0\0",
               12) +
           char(mode) + std::string(51, '\0');
}

// A whole save file holding a JSON text, encoded as the game would in that mode.
inline std::string file_with(std::uint8_t mode, const std::string& json) {
    return game::make_save_header(mode) + game::encode_save_body(json, mode, game::kDefaultSaveSeed);
}

// Every value of the object, in declaration order.
inline std::vector<game::SaveValue> snapshot(const game::SaveFile& save) {
    std::vector<game::SaveValue> values;
    for (const auto& entry : game::save_schema()) values.push_back(save.get(entry.key));
    return values;
}

}  // namespace save_test
