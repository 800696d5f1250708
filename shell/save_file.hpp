// The save object: the 88 declared values in memory and the one file that holds them.
// Every lasting change is a store(): load the file, set the values, write the whole file again.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services.hpp"
#include "shell/save_schema.hpp"

namespace game {

// Scrambler seed for mode-2 files. Changing it makes every existing save unreadable.
constexpr std::int64_t kDefaultSaveSeed = 0x4B77616D626F6C65;

// The prefix the game always loads with.
inline constexpr const char* kSavePrefix = "0";

using SaveValue = std::variant<double, bool>;

// One value for store(). Text is refused at compile time; SaveFile::set takes it and ignores it.
struct SaveEntry {
    SaveEntry(std::string_view k, double v) : key(k), value(v) {}
    SaveEntry(std::string_view k, int v) : key(k), value(double(v)) {}
    SaveEntry(std::string_view k, bool v) : key(k), value(v) {}
    SaveEntry(std::string_view k, const char* v) = delete;
    std::string_view key;
    SaveValue value;
};

class SaveFile {
public:
    SaveFile(std::filesystem::path folder, eng::Log& log, std::int64_t seed = kDefaultSaveSeed);

    const std::string& name() const { return name_; }
    const std::string& prefix() const { return prefix_; }
    int protection() const { return protection_; }
    // folder / (prefix + name + ".ssave")
    std::filesystem::path file_path() const;

    // The mode later saves write: 0 plain, 1 base64, 2 deflated and scrambled (others: plain).
    void set_protection(int mode);

    // False when the file is missing or cannot be read; then no value changes.
    bool load(const std::string& prefix);
    // Writes every declared value; false (and the old file intact) when that fails.
    bool save();

    // A key the schema lacks is a programming error: std::logic_error naming it.
    SaveValue get(std::string_view key) const;
    double get_number(std::string_view key) const;
    bool get_bool(std::string_view key) const;

    // A value of the wrong kind (or a number that is not finite) is ignored and logged.
    // A bool key takes a number too: true from 1 up, false below.
    SaveFile& set(std::string_view key, double value);
    SaveFile& set(std::string_view key, bool value);
    SaveFile& set(std::string_view key, int value) { return set(key, double(value)); }
    SaveFile& set(std::string_view key, const std::string& text);
    SaveFile& set(std::string_view key, const char* text) { return set(key, std::string(text)); }
    SaveFile& set(std::string_view key, const SaveValue& value);

    // load(kSavePrefix), the sets, save().
    void store(std::initializer_list<SaveEntry> entries);
    // load(kSavePrefix), change(*this) (which may set and read back), save().
    void store(const std::function<void(SaveFile&)>& change);

    // Several stores, one write. While writes are held a save only keeps what it would write,
    // and a load reads what the last kept save would have left in the file; write_held() then
    // writes that once, so the file ends up exactly as the saves one by one would have left it.
    void hold_writes();
    // Writes what the holding kept (nothing when no save came) and stops holding; false when
    // that write failed.
    bool write_held();

private:
    using Values = std::array<std::optional<SaveValue>, kSaveKeyCount>;
    // What one save writes.
    struct Written {
        Values values;
        int protection;
        std::filesystem::path path;
        std::optional<std::filesystem::path> unreadable;  // to be copied aside first
    };

    std::size_t index_of(std::string_view key) const;
    SaveValue current(std::size_t index) const;
    void assign(std::size_t index, double value);
    void assign(std::size_t index, bool value);
    void refuse(std::size_t index, std::string_view what);
    void read_file(const std::filesystem::path& path);
    bool write(const Written& written);
    void keep_bad_copy(const std::filesystem::path& unreadable);

    std::filesystem::path folder_;
    eng::Log& log_;
    std::int64_t seed_;
    std::string name_ = "save";
    std::string prefix_;
    int protection_ = 0;
    Values values_{};
    // A file that existed but failed to load; the next save copies it aside before replacing it.
    std::optional<std::filesystem::path> unreadable_file_;
    std::filesystem::path told_missing_;  // the missing file the log last spoke of: said once, not at every load
    bool holding_ = false;
    std::optional<Written> held_;  // the last save while holding
};

}  // namespace game
