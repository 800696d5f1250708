// Feeds arbitrary bytes to the save loader. An odd first byte wraps the rest as a properly
// deflated and scrambled mode-2 body, so the fuzzer also reaches the JSON reader through zlib.
// A file that loads must survive a save and a second load unchanged; one that does not must be
// copied aside whole by the next save. Each input starts in an empty folder, so that copy is
// always the first one (0save.ssave.bad).
//
// scripts/fuzz runs it: briefly from the seeds in fuzz/corpus/fuzz_save_load/, or as long as
// asked. The seeds are a save the game wrote after three rounds (as written, and its JSON as mode 0
// and mode 1 files and as bodies to wrap), that file cut short, and bodies with a member the
// schema lacks or members of the wrong kind; each name says which.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/services.hpp"
#include "shell/save_codec.hpp"
#include "shell/save_file.hpp"

namespace {

namespace fs = std::filesystem;

class QuietLog : public eng::Log {
public:
    void debug(const std::string&) override {}
};

const fs::path& fuzz_folder() {
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("kw_fuzz_save_" + std::to_string(::getpid()));
        fs::create_directories(path);  // libFuzzer ends with _Exit, so this small folder stays
        return path;
    }();
    return folder;
}

void empty_folder() {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(fuzz_folder(), ignored)) fs::remove_all(entry.path(), ignored);
}

std::string file_from(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return {};
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1)
        return game::make_save_header(game::kScrambledMode) +
               game::encode_save_body(rest, game::kScrambledMode, game::kDefaultSaveSeed);
    return rest;
}

void check_round_trip(game::SaveFile& loaded, int mode) {
    loaded.set_protection(mode);
    if (!loaded.save()) std::abort();
    QuietLog log;
    game::SaveFile reader(fuzz_folder(), log);
    if (!reader.load(game::kSavePrefix)) std::abort();
    for (const auto& entry : game::save_schema())
        if (reader.get(entry.key) != loaded.get(entry.key)) std::abort();
}

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void check_copy_aside(game::SaveFile& failed, const std::string& bytes) {
    if (!failed.save()) std::abort();
    if (read_all(fuzz_folder() / "0save.ssave.bad") != bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = file_from(data, size);
    empty_folder();
    {
        std::ofstream out(fuzz_folder() / "0save.ssave", std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    QuietLog log;
    game::SaveFile save(fuzz_folder(), log);
    if (save.load(game::kSavePrefix))
        check_round_trip(save, size > 0 ? (data[0] >> 1) % 3 : 0);
    else
        check_copy_aside(save, bytes);
    return 0;
}
