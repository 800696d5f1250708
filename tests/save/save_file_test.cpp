/*
 * Checks the save object against real files in temporary folders: a test puts bytes in place or
 * saves, then reads them back through a second object or decodes them by hand. A load merges the
 * file into the values in memory, a save writes the full set of declared keys, and a store is a
 * load, a change and a save in a row. The first load also settles the file name, so tests that
 * save through an object load or store with it first. Failure cases compare values, folder
 * contents and the number of log lines before and after. The later tests hold writes back and
 * check that one write then leaves the same bytes as the separate stores.
 */
#include "shell/save_file.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>

#include "engine/files.hpp"
#include "save_test_support.hpp"

namespace {

using namespace game;
using save_test::expected_header;
using save_test::file_with;
using save_test::read_bytes;
using save_test::snapshot;
using save_test::write_bytes;
namespace fs = std::filesystem;

// Shares one folder, one log and one save object within a test. Tests that need a clean object
// build a second one on the same folder, so the file is the only thing passed between the two.
class SaveFileTest : public testing::Test {
protected:
    fs::path file() const { return folder.path() / "0save.ssave"; }
    void put_file(const std::string& bytes) const { write_bytes(file(), bytes); }
    // Cuts off the header only. The rest can be parsed as JSON directly just when the file was
    // written in mode 0.
    std::string body() const { return read_bytes(file()).substr(kSaveHeaderSize); }
    std::set<std::string> folder_names() const {
        std::set<std::string> names;
        // The path turns into a std::string by itself only where native paths are narrow, as on
        // POSIX systems.
        for (const auto& entry : fs::directory_iterator(folder.path())) names.insert(entry.path().filename());
        return names;
    }
    // A fresh object that reads the file as the game does on start-up.
    SaveFile reread() {
        // Uses the default seed, so a mode 2 file written with another seed would not load here.
        // The check below is an EXPECT because an ASSERT cannot stand in a function that returns a
        // value.
        SaveFile other(folder.path(), log);
        EXPECT_TRUE(other.load(kSavePrefix));
        return other;
    }

    // The folder and the log must be declared before the save object, which is built from both;
    // members are made in this order and destroyed in reverse.
    save_test::TempFolder folder;
    save_test::RecordingLog log;
    SaveFile save{folder.path(), log};
};

nlohmann::json parse_plain(const std::string& text) {
    // Throws on malformed text, which fails the calling test. It also throws on numbers too large
    // for a double, so it suits only files the save object wrote.
    return nlohmann::json::parse(text);
}

std::string inflate_all(const std::string& stream) {
    // uncompress takes the room available in size and puts the real length back there. A text over
    // 65536 bytes would not fit and would fail the check instead of being cut short.
    std::string out(1 << 16, '\0');
    uLongf size = uLongf(out.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                         reinterpret_cast<const Bytef*>(stream.data()), uLong(stream.size())),
              Z_OK);
    out.resize(size);
    return out;
}

// ---- first start ----

TEST_F(SaveFileTest, NewObjectIsUnsetAndReadsDefaults) {
    EXPECT_EQ(save.name(), "save");
    EXPECT_EQ(save.protection(), 0);
    EXPECT_EQ(save.file_path(), folder.path() / "save.ssave");  // no prefix before the first load
    EXPECT_FALSE(save.load(kSavePrefix));
    EXPECT_EQ(save.file_path(), file());
    // This loop compares the object with the schema itself, so it cannot notice a changed default.
    // The literal values after it pin a few of them down.
    for (const auto& entry : save_schema()) {
        if (entry.kind == SaveKind::number)
            EXPECT_EQ(save.get_number(entry.key), entry.number_default) << entry.key;
        else
            EXPECT_EQ(save.get_bool(entry.key), entry.bool_default) << entry.key;
    }
    EXPECT_EQ(save.get_number("discotimer"), 10);
    EXPECT_EQ(save.get_number("prijshartje"), 2000);
    EXPECT_TRUE(save.get_bool("eerstekeerhetspelspelen"));
}

// A first start loads the missing file more than once; the log says so once.
TEST_F(SaveFileTest, AMissingFileIsLoggedOnce) {
    EXPECT_FALSE(save.load(kSavePrefix));
    EXPECT_FALSE(save.load(kSavePrefix));
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find(" yet") != std::string::npos; }),
              1);
}

TEST_F(SaveFileTest, FirstSaveWritesAllDeclaredValues) {
    EXPECT_FALSE(save.load(kSavePrefix));
    ASSERT_TRUE(save.save());
    // Nothing was set, so the document holds the defaults. The size check finds a key that was
    // left out as well as one too many.
    const auto doc = parse_plain(body());
    ASSERT_EQ(doc.size(), kSaveKeyCount);
    EXPECT_EQ(doc["prijsdisco"], 2000);
    EXPECT_EQ(doc["vibratie"], true);
    EXPECT_EQ(doc["gratismunten"], false);
}

TEST_F(SaveFileTest, UnknownKeyIsAProgrammingError) {
    // One use for each way in: the three getters, and set with a number, a bool and a text. An
    // overload that skipped the key check would be found here.
    const std::vector<std::function<void()>> uses = {
        [&] { save.get("onbekend"); },       [&] { save.get_number("onbekend"); },
        [&] { save.get_bool("onbekend"); },  [&] { save.set("onbekend", 1.0); },
        [&] { save.set("onbekend", true); }, [&] { save.set("onbekend", "tekst"); },
    };
    for (const auto& use : uses) {
        try {
            use();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            // The message must name the key, or the wrong call would be hard to find from the
            // error alone.
            EXPECT_NE(std::string(error.what()).find("onbekend"), std::string::npos) << error.what();
        }
    }
    // Asking for a declared key as the other kind is an error too: muziek is a bool and munten a
    // number. Protection 256 is refused because the mode has one byte in the header.
    EXPECT_THROW(save.get_number("muziek"), std::logic_error);
    EXPECT_THROW(save.get_bool("munten"), std::logic_error);
    EXPECT_THROW(save.set_protection(256), std::logic_error);
}

// ---- set ----

struct SetCase {
    const char* what;
    const char* key;
    SaveValue before;
    std::variant<double, bool, const char*> input;
    SaveValue after;
    // True when the input must leave the value as it was and add a line to the log; false when it
    // must be taken without one.
    bool ignored;
};

TEST_F(SaveFileTest, SetCoercesOrIgnoresByKind) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const std::vector<SetCase> cases = {
        {"bool from 1", "kerst", false, 1.0, true, false},
        {"bool from 2", "kerst", false, 2.0, true, false},
        {"bool from 0", "muziek", true, 0.0, false, false},
        {"bool from 0.5", "muziek", true, 0.5, false, false},
        {"bool from -1", "muziek", true, -1.0, false, false},
        {"bool from bool", "muziek", true, false, false, false},
        {"number from number", "munten", 7.0, 12.5, 12.5, false},
        {"number from true", "munten", 7.0, true, 7.0, true},
        {"number from text", "munten", 7.0, "veel", 7.0, true},
        {"bool from text", "kerst", false, "true", false, true},
        {"number from NaN", "munten", 7.0, kNaN, 7.0, true},
        {"number from inf", "munten", 7.0, kInf, 7.0, true},
        {"number from -inf", "munten", 7.0, -kInf, 7.0, true},
        {"bool from inf", "kerst", false, kInf, false, true},
        {"bool from NaN", "muziek", true, kNaN, true, true},
    };
    for (const auto& c : cases) {
        save.set(c.key, c.before);
        // Counted after the starting value is set, so only the call under test can add lines.
        const std::size_t lines = log.lines.size();
        // The visitor passes on the type held by the variant, so the double, bool and text forms
        // of set are each reached as a caller would reach them.
        std::visit([&](auto v) { save.set(c.key, v); }, c.input);
        EXPECT_EQ(save.get(c.key), c.after) << c.what;
        EXPECT_EQ(log.lines.size() > lines, c.ignored) << c.what;
    }
    save.set("munten", 3);  // whole numbers from int
    EXPECT_EQ(save.get_number("munten"), 3);
}

// ---- round trips ----

TEST_F(SaveFileTest, RoundTripsInEveryMode) {
    for (const int mode : {0, 1, 2}) {
        SaveFile out(folder.path(), log);
        out.set_protection(mode);
        // Values that are hard to print and read back exactly: 1/3 needs 17 digits, 5e-324 is the
        // smallest positive double, and 9007199254740993 is 2^53 + 1, which a double already
        // rounds to 9007199254740992.
        out.set("munten", 1234)
            .set("hartjetimer", 8.5)
            .set("distancetraveld", 1.0 / 3)
            .set("puntentotaal", 1e300)
            .set("candycanes", -2.5)
            .set("tijdgespeeld", 5e-324)
            .set("highscore", 9007199254740993.0)
            .set("muziek", false)
            .set("kerst", true);
        // Needed before the save, as it sets the prefix in the file name. In modes 1 and 2 it also
        // replaces the values set above with those read from the file, so they pass through
        // another encoding.
        out.load(kSavePrefix);  // no file yet at mode 0; afterwards the previous mode's file
        out.set("munten", 1234);
        ASSERT_TRUE(out.save()) << mode;

        const std::string bytes = read_bytes(file());
        EXPECT_EQ(bytes.substr(0, kSaveHeaderSize), expected_header(std::uint8_t(mode))) << mode;
        std::string text = bytes.substr(kSaveHeaderSize);
        if (mode == 1) text = base64_decode(text);
        // Undoes the writing in reverse order: the key stream goes off first, then the zlib stream
        // is inflated. Applying the key stream a second time restores the bytes.
        if (mode == 2) {
            apply_key_stream(text, kDefaultSaveSeed);
            text = inflate_all(text);
        }
        EXPECT_EQ(parse_plain(text).size(), kSaveKeyCount) << mode;

        EXPECT_EQ(snapshot(reread()), snapshot(out)) << mode;
        EXPECT_EQ(reread().get_number("distancetraveld"), 1.0 / 3) << mode;
    }
}

// Nothing that differs from one save to the next, such as a time or a random number, may get into
// the file. The held-write tests depend on this when they compare two files byte by byte.
TEST_F(SaveFileTest, TwoSavesOfOneStateAreByteIdentical) {
    save.set_protection(2);
    save.load(kSavePrefix);
    save.set("munten", 77).set("hartjetimer", 9.5);
    ASSERT_TRUE(save.save());
    const std::string first = read_bytes(file());
    ASSERT_TRUE(save.save());
    EXPECT_EQ(read_bytes(file()), first);
}

// Older or hand-made files in other modes are read by their own mode byte; the next save
// writes the object's mode.
TEST_F(SaveFileTest, FileInAnotherModeIsReadAndRewrittenInMode2) {
    // Mode 7 lies outside the modes 0 to 2 that the round trip writes, and a file that carries it
    // must still load.
    for (const std::uint8_t mode : {0, 1, 7}) {
        put_file(file_with(mode, R"({"munten": 42, "kerst": true})"));
        SaveFile game_save(folder.path(), log);
        game_save.set_protection(2);
        ASSERT_TRUE(game_save.load(kSavePrefix)) << int(mode);
        EXPECT_EQ(game_save.get_number("munten"), 42);
        ASSERT_TRUE(game_save.save());
        EXPECT_EQ(read_bytes(file()).substr(0, kSaveHeaderSize), expected_header(2));
        EXPECT_EQ(reread().get_number("munten"), 42);
        EXPECT_TRUE(reread().get_bool("kerst"));
    }
}

TEST_F(SaveFileTest, FileLackingKeysKeepsTheOthersAndTheNextSaveWritesAll) {
    // Only in memory, never saved. After the load munten is still 5 because the file does not
    // mention it, while highscore comes from the file.
    save.set("munten", 5).set("kerst", true);
    put_file(file_with(0, R"({"highscore": 10})"));
    ASSERT_TRUE(save.load(kSavePrefix));
    EXPECT_EQ(save.get_number("highscore"), 10);
    EXPECT_EQ(save.get_number("munten"), 5);
    EXPECT_TRUE(save.get_bool("kerst"));
    EXPECT_EQ(save.get_number("prijsdisco"), 2000);
    ASSERT_TRUE(save.save());
    EXPECT_EQ(parse_plain(body()).size(), kSaveKeyCount);
}

TEST_F(SaveFileTest, MembersOfTheWrongKindAreSkippedOnLoad) {
    save.set("munten", 5).set("candycanes", 7);
    // A bad member costs only itself: maand comes last and is still read. Numbers become bools as
    // in set, so 0.5 gives false and 2 gives true. The numbers 1e400 and -1E+999 overflow a
    // double, and they must not make the whole file unreadable.
    put_file(file_with(0, R"({"munten": true, "highscore": "veel", "selectednet": 3, "muziek": 0.5,
                              "geluid": 2, "kerst": 1, "candycanes": 1e400, "snoepjes": null,
                              "jaar": [1], "dag": -1E+999, "maand": 12})"));
    ASSERT_TRUE(save.load(kSavePrefix));
    EXPECT_EQ(save.get_number("munten"), 5);
    EXPECT_EQ(save.get_number("highscore"), 0);
    EXPECT_EQ(save.get_number("selectednet"), 3);
    EXPECT_FALSE(save.get_bool("muziek"));
    EXPECT_TRUE(save.get_bool("geluid"));
    EXPECT_TRUE(save.get_bool("kerst"));
    // Keeps the 7 set before the load: a skipped member leaves the current value alone and does
    // not go back to the default.
    EXPECT_EQ(save.get_number("candycanes"), 7);
    EXPECT_EQ(save.get_number("snoepjes"), 0);
    EXPECT_EQ(save.get_number("jaar"), 0);
    EXPECT_EQ(save.get_number("dag"), 0);
    EXPECT_EQ(save.get_number("maand"), 12);
}

// ---- damaged files ----

std::string good_json() {
    // These three values differ from what the damaged-file test sets beforehand (5, false and
    // true), so a load that applied even one member before failing would show.
    return R"({"munten": 99, "muziek": true, "kerst": false})";
}

std::string with_header_prefix(const std::string& first_bytes) {
    std::string header = first_bytes;
    // Filling up with zeros makes the mode byte 0, plain text, so the given first bytes are the
    // only thing wrong with the file.
    header.resize(kSaveHeaderSize, '\0');
    return header + good_json();
}

std::string flipped_in_the_middle(std::string file) {
    // Changes one bit halfway through the body and leaves the header whole, so the mode is still
    // recognised and the body has to be found damaged.
    file[kSaveHeaderSize + (file.size() - kSaveHeaderSize) / 2] ^= 0x20;
    return file;
}

std::string scrambled(const std::string& zlib_stream) {
    std::string body = zlib_stream;
    // Builds a mode 2 file from a ready zlib stream, so that a case can damage the stream under an
    // intact key stream.
    apply_key_stream(body, kDefaultSaveSeed);
    return make_save_header(2) + body;
}

struct DamagedCase {
    const char* what;
    std::function<std::string()> bytes;
};

TEST_F(SaveFileTest, DamagedFilesFailAndChangeNothing) {
    // Spaces are valid JSON whitespace, so a padded body is wrong by its size alone. They also
    // compress well, which lets the zlib case stay small on disk and pass the limit only while it
    // inflates.
    const std::string padding(kMaxSaveBody, ' ');
    const std::vector<DamagedCase> cases = {
        {"bad magic",
         [] {
             // The length 12 is given because the text contains zero bytes, at which a plain
             // conversion would stop. The literal is split because \0 followed by the digit 1
             // would be read as one octal escape.
             return with_header_prefix(
                 std::string("SSAVF\0"
                             "1.4.0\0",
                             12));
         }},
        {"empty file", [] { return std::string(); }},
        {"short file", [] { return make_save_header(0).substr(0, 40); }},
        {"header only", [] { return make_save_header(0); }},
        {"magic without terminator", [] { return std::string(64, 'S') + good_json(); }},
        {"version without terminator",
         [] { return std::string("SSAVE\0", 6) + std::string(58, 'x') + good_json(); }},
        {"mode byte past the header",
         [] { return std::string("SSAVE\0", 6) + std::string(57, 'x') + '\0' + good_json(); }},
        {"flipped zlib byte", [] { return flipped_in_the_middle(file_with(2, good_json())); }},
        {"cut zlib stream",
         [] {
             const std::string file = file_with(2, good_json());
             // A zlib stream ends in a four-byte checksum. With just that cut off the text itself
             // is complete, so the load must insist on a finished stream.
             return file.substr(0, file.size() - 4);
         }},
        {"bytes after the zlib stream", [] { return scrambled(deflate_bytes(good_json()) + "x"); }},
        {"mode 2 with another seed",
         [] { return make_save_header(2) + encode_save_body(good_json(), 2, kDefaultSaveSeed + 1); }},
        {"bad base64", [] { return make_save_header(1) + base64_encode(good_json()) + "!"; }},
        {"not JSON", [] { return file_with(0, "munten = 99"); }},
        {"JSON but not an object", [] { return file_with(0, "[99, true]"); }},
        {"cut JSON", [] { return file_with(0, R"({"munten": 99)"); }},
        {"undeclared member", [] { return file_with(0, R"({"munten": 99, "onbekend": 1})"); }},
        {"body over 1 MiB", [&] { return file_with(0, good_json() + padding); }},
        {"inflates past 1 MiB", [&] { return file_with(2, R"({"munten": 99)" + padding + "}"); }},
    };
    for (const auto& c : cases) {
        // A new object for each case, so no value or state from an earlier failure carries over.
        SaveFile target(folder.path(), log);
        target.set("munten", 5).set("muziek", false).set("hartjetimer", 8.5).set("kerst", true);
        const auto before = snapshot(target);
        put_file(c.bytes());
        const std::size_t lines = log.lines.size();
        EXPECT_FALSE(target.load(kSavePrefix)) << c.what;
        // Loading is all or nothing once a file is refused. In the undeclared member case munten
        // 99 is valid and comes first, yet munten must still be 5.
        EXPECT_EQ(snapshot(target), before) << c.what;
        EXPECT_GT(log.lines.size(), lines) << c.what;
    }
}

// The good JSON of the table above does load, so each case fails for its own damage only.
TEST_F(SaveFileTest, UndamagedTwinOfTheTableLoads) {
    for (const int mode : {0, 1, 2}) {
        put_file(file_with(std::uint8_t(mode), good_json()));
        ASSERT_TRUE(save.load(kSavePrefix)) << mode;
        EXPECT_EQ(save.get_number("munten"), 99);
    }
}

TEST_F(SaveFileTest, FolderWhereTheFileShouldBeFailsToLoad) {
    // Something exists at the path but cannot be read as a file. That too is a failed load that
    // leaves the values alone.
    fs::create_directories(file());
    save.set("munten", 5);
    EXPECT_FALSE(save.load(kSavePrefix));
    EXPECT_EQ(save.get_number("munten"), 5);
}

// ---- writing ----

struct Obstacle {
    const char* what;
    const char* directory;  // made where a file must go
    bool had_old_file;
};

// Directories block the write even for root: one stands where the temporary file must be
// created, the other where it must be renamed to.
TEST_F(SaveFileTest, FailedSaveReturnsFalseAndLeavesTheFolderAsItWas) {
    const std::vector<Obstacle> cases = {
        {"temporary file cannot be created", "0save.ssave.tmp", true},
        {"rename over the save fails", "0save.ssave", false},
    };
    for (const auto& c : cases) {
        save_test::TempFolder place;
        SaveFile target(place.path(), log);
        target.set_protection(2);
        // Finds no file and returns false; it is called for the prefix, without which the save
        // would go to another name than the one blocked below.
        target.load(kSavePrefix);
        if (c.had_old_file) {
            target.set("munten", 10);
            ASSERT_TRUE(target.save()) << c.what;
        }
        // The inner folder keeps the obstacle from being empty, so a simple remove during clean-up
        // cannot delete it and change the listing.
        fs::create_directories(place.path() / c.directory / "inside");
        const std::string old_file = c.had_old_file ? read_bytes(place.path() / "0save.ssave") : "";
        std::set<fs::path> before;
        for (const auto& entry : fs::recursive_directory_iterator(place.path())) before.insert(entry.path());

        target.set("munten", 20);
        const std::size_t lines = log.lines.size();
        EXPECT_FALSE(target.save()) << c.what;
        EXPECT_GT(log.lines.size(), lines) << c.what;

        // When the rename fails the temporary file has already been written, so this comparison
        // also proves that it was removed again.
        std::set<fs::path> after;
        for (const auto& entry : fs::recursive_directory_iterator(place.path())) after.insert(entry.path());
        EXPECT_EQ(after, before) << c.what;
        if (c.had_old_file) {
            EXPECT_EQ(read_bytes(place.path() / "0save.ssave"), old_file) << c.what;
            SaveFile check(place.path(), log);
            ASSERT_TRUE(check.load(kSavePrefix));
            EXPECT_EQ(check.get_number("munten"), 10) << c.what;
        }
        // A failed save does not roll back memory: the object still has 20 while the file, if
        // there was one, has 10.
        EXPECT_EQ(target.get_number("munten"), 20) << c.what;
    }
}

TEST_F(SaveFileTest, UnreadableFileIsCopiedAsideOnceBeforeItIsReplaced) {
    const std::string damaged = file_with(0, R"({"munten": 99, "onbekend": 1})");
    put_file(damaged);
    const fs::path copy = folder.path() / "0save.ssave.bad";
    ASSERT_FALSE(save.load(kSavePrefix));
    EXPECT_FALSE(fs::exists(copy));  // only a save makes the copy
    ASSERT_TRUE(save.save());
    EXPECT_EQ(read_bytes(copy), damaged);

    // With the copy gone, neither the save straight after nor the one after a good load may make a
    // new one. The file in place is now the object's own, and copying it would be pointless.
    fs::remove(copy);
    ASSERT_TRUE(save.save());
    ASSERT_TRUE(save.load(kSavePrefix));
    ASSERT_TRUE(save.save());
    EXPECT_FALSE(fs::exists(copy));
}

// Also when an unreadable file went away between the failed load and the save.
TEST_F(SaveFileTest, MissingFileLeavesNoCopyBehind) {
    put_file(file_with(0, "not JSON"));
    ASSERT_FALSE(save.load(kSavePrefix));
    fs::remove(file());
    // The second load finds no file, and that must replace the earlier finding that it was
    // unreadable. Otherwise the save would try to copy a file that is not there.
    ASSERT_FALSE(save.load(kSavePrefix));
    ASSERT_TRUE(save.save());
    // Comparing the full listing rules out a leftover temporary file as well as a copy.
    EXPECT_EQ(folder_names(), std::set<std::string>{"0save.ssave"});
}

// ---- the game's protocol ----

TEST_F(SaveFileTest, StoreLoadsSetsAndSaves) {
    {
        SaveFile earlier(folder.path(), log);
        earlier.load(kSavePrefix);
        earlier.set("highscore", 9).set("munten", 1);
        ASSERT_TRUE(earlier.save());
    }
    save.set_protection(2);
    // This object has never loaded. Without the load inside store, highscore would be written as
    // its default and the 9 in the file would be lost.
    save.store({{"munten", 50}, {"muziek", false}, {"hartjetimer", 8.5}});
    EXPECT_EQ(save.get_number("highscore"), 9);
    const SaveFile stored = reread();
    EXPECT_EQ(stored.get_number("highscore"), 9);
    EXPECT_EQ(stored.get_number("munten"), 50);
    EXPECT_FALSE(stored.get_bool("muziek"));
    EXPECT_EQ(stored.get_number("hartjetimer"), 8.5);
    // The mode byte follows the two zero-ended texts of the header: 6 bytes for the magic and 6
    // for a version such as 1.4.0, so it is at index 12.
    EXPECT_EQ(read_bytes(file())[12], 2);
}

TEST_F(SaveFileTest, StoreWithAChangeCanReadBack) {
    {
        SaveFile earlier(folder.path(), log);
        earlier.load(kSavePrefix);
        earlier.set("aantalads", 2);
        ASSERT_TRUE(earlier.save());
    }
    double aantalads = 0;
    save.store([&](SaveFile& s) {
        // The change runs after the load and before the save, so it reads 2 from the file and sees
        // its own 3 at once.
        s.set("aantalads", s.get_number("aantalads") + 1);
        aantalads = s.get_number("aantalads");
    });
    EXPECT_EQ(aantalads, 3);
    EXPECT_EQ(reread().get_number("aantalads"), 3);
}

// ---- several stores, one write ----

using Steps = std::function<void(SaveFile&)>;

// Counts the files renamed into place, that is the writes of whole files.
int g_renames = 0;
const eng::FileCalls kCountingCalls = [] {
    eng::FileCalls calls = eng::system_file_calls();
    calls.rename = [](const char* from, const char* to) {
        // Counts the call before passing it on, so a rename that fails is counted too. The other
        // file calls stay those of the system.
        ++g_renames;
        return eng::system_file_calls().rename(from, to);
    };
    return calls;
}();

// A save object in a folder of its own.
struct Folder {
    // Declared before the save object for the same reason as in the fixture: it is built from the
    // folder and the log.
    save_test::TempFolder folder;
    save_test::RecordingLog log;
    SaveFile save{folder.path(), log};
    fs::path file() const { return folder.path() / "0save.ssave"; }
};

// The stores of the game-over screen's entry, a read-back and an unsaved set among them.
void game_over_like(SaveFile& s) {
    s.store({{"candycanes", 13}});
    s.store({{"aantalgamesgespeeld", 4}, {"distancetraveld", 2.5}, {"puntentotaal", 90}, {"tijdgespeeld", 800}});
    // With the progress file of the test below this reads 5 and stores 8. The next set of munten
    // is dropped by the load in the store after it, which brings back 70.
    s.store([](SaveFile& f) { f.set("aantalkaasbroodjes", f.get_number("aantalkaasbroodjes") + 3); });
    s.set("munten", 12345);  // set without a save: the next load takes the file's value back
    s.store({{"aantalkerenvangnet", 2}});
    s.store({{"gevangentotaal", 40}, {"aantalboeren", 1}, {"aantalballonnen", 0}, {"aantalrecycles", 0}});
}

TEST(HeldWrites, TheFileEndsUpAsTheStoresOneByOneLeaveItInOneWrite) {
    struct Case {
        const char* what;
        std::string start;  // the file before; empty: none
        Steps steps;
    };
    const std::string progress = file_with(2, R"({"munten": 70, "aantalkaasbroodjes": 5, "highscore": 30})");
    const Case cases[] = {
        {"the game-over stores", progress, game_over_like},
        {"a first start", "", game_over_like},
        {"an unreadable file", file_with(0, R"({"onbekend": 1})"), game_over_like},
        {"a load and a read-back between stores", progress,
         [](SaveFile& s) {
             s.store({{"logversie", 3}});
             s.load(kSavePrefix);
             // The load before this must give back the stored logversie 3 even while writes are
             // held, so munten becomes 70 + 3 = 73 in both runs.
             s.store({{"munten", s.get_number("munten") + s.get_number("logversie")}});
         }},
        {"a mode change after the last save", progress,
         [](SaveFile& s) {
             s.store({{"munten", 1}});
             // Stored one by one, the file was written in mode 2 before this change. The held
             // write happens after it and must still use the mode of the last save, not the
             // current one.
             s.set_protection(0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder one_by_one, held;
        for (Folder* f : {&one_by_one, &held}) {
            // Both folders get the same starting bytes, so a difference at the end can only come
            // from holding the writes.
            if (!c.start.empty()) write_bytes(f->file(), c.start);
            f->save.set_protection(2);
        }
        c.steps(one_by_one.save);

        // Installed after the one-by-one run, so its renames are not counted. It ends with this
        // pass of the loop.
        eng::ScopedFileCalls counting(kCountingCalls);
        g_renames = 0;
        held.save.hold_writes();
        c.steps(held.save);
        EXPECT_EQ(g_renames, 0);
        EXPECT_TRUE(held.save.write_held());
        // One write for the whole series. The unreadable file expects 1 as well, so keeping its
        // copy must not go through this rename.
        EXPECT_EQ(g_renames, 1);

        EXPECT_EQ(read_bytes(held.file()), read_bytes(one_by_one.file()));
        SaveFile a(one_by_one.folder.path(), one_by_one.log), b(held.folder.path(), held.log);
        ASSERT_TRUE(a.load(kSavePrefix));
        ASSERT_TRUE(b.load(kSavePrefix));
        EXPECT_EQ(snapshot(a), snapshot(b));
        // The objects must agree in memory too, since the game goes on using them after the write.
        EXPECT_EQ(snapshot(held.save), snapshot(one_by_one.save));
        // Holding must not lose the rescue of an unreadable file: the copy has to exist after the
        // single write just as after separate ones.
        EXPECT_EQ(fs::exists(held.file().string() + ".bad"), fs::exists(one_by_one.file().string() + ".bad"));
    }
}

TEST(HeldWrites, ALoadSeesWhatWasStoredBeforeItInTheSameStep) {
    Folder f;
    f.save.hold_writes();
    f.save.store({{"munten", 40}});
    f.save.set("munten", 1);  // not stored
    // Succeeds although no file exists yet: the held save stands in for the file, and the unsaved
    // 1 gives way to the stored 40.
    EXPECT_TRUE(f.save.load(kSavePrefix));
    EXPECT_EQ(f.save.get_number("munten"), 40);
    EXPECT_FALSE(fs::exists(f.file()));
    f.save.write_held();
    EXPECT_EQ(SaveFile(f.folder.path(), f.log).load(kSavePrefix), true);

    // Nothing stored while held: nothing written; after the hold saves write at once.
    eng::ScopedFileCalls counting(kCountingCalls);
    g_renames = 0;
    f.save.hold_writes();
    // A load alone leaves nothing to write, so write_held reports success without touching the
    // file.
    f.save.load(kSavePrefix);
    EXPECT_TRUE(f.save.write_held());
    EXPECT_EQ(g_renames, 0);
    f.save.store({{"munten", 41}});
    EXPECT_EQ(g_renames, 1);
}

TEST(HeldWrites, AFailedHeldWriteKeepsTheOldFileAndTheNextStoreWritesAll) {
    Folder f;
    f.save.store({{"munten", 5}});
    const std::string before = read_bytes(f.file());
    f.save.hold_writes();
    f.save.store({{"munten", 6}});
    f.save.store({{"candycanes", 2}});
    fs::create_directories(f.folder.path() / "0save.ssave.tmp" / "inside");  // the write cannot start
    EXPECT_FALSE(f.save.write_held());
    EXPECT_EQ(read_bytes(f.file()), before);
    fs::remove_all(f.folder.path() / "0save.ssave.tmp");
    // The failed write has ended the hold, so this store writes at once. It loads the old file
    // first, which turns munten from 6 back to 5.
    f.save.store({{"highscore", 1}});
    SaveFile check(f.folder.path(), f.log);
    ASSERT_TRUE(check.load(kSavePrefix));
    EXPECT_EQ(check.get_number("highscore"), 1);
    EXPECT_EQ(check.get_number("munten"), 5);  // as one by one: the failed saves' values are gone
}

// ---- unreadable files at several starts ----

TEST_F(SaveFileTest, TwoUnreadableStartsKeepTheFirstCopy) {
    // A save with progress, then starts whose seed cannot read the file of the start before.
    save.set_protection(2);
    save.store({{"munten", 5000}, {"highscore", 321}});
    const std::string progress = read_bytes(file());
    const std::int64_t other_seed = 12345;
    // Each start uses the other seed than the one before, so its load fails and its save sets the
    // file aside. The first start makes .bad with the progress, the next five make .bad.1 to
    // .bad.5, and the sixth also removes .bad.1.
    for (std::int64_t seed : {other_seed, kDefaultSaveSeed, other_seed, kDefaultSaveSeed, other_seed, kDefaultSaveSeed}) {
        SaveFile start(folder.path(), log, seed);
        start.set_protection(2);
        start.store({{"aantalspelopstarten", 1}});
        EXPECT_EQ(read_bytes(folder.path() / "0save.ssave.bad"), progress);
    }
    // The first copy and the four newest later ones.
    EXPECT_EQ(folder_names(), (std::set<std::string>{"0save.ssave", "0save.ssave.bad", "0save.ssave.bad.2",
                                                     "0save.ssave.bad.3", "0save.ssave.bad.4", "0save.ssave.bad.5"}));
    SaveFile copy(folder.path(), log);
    // Done in two steps because copy_file refuses a target that exists, while rename replaces it.
    // The copy in .bad stays in place.
    fs::copy_file(folder.path() / "0save.ssave.bad", folder.path() / "restored");
    fs::rename(folder.path() / "restored", file());
    ASSERT_TRUE(copy.load(kSavePrefix));
    EXPECT_EQ(copy.get_number("munten"), 5000);
    const auto removed = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
        return l == "save: removed the older copy 0save.ssave.bad.1";
    });
    // Exactly one removal: the limit of four later copies is passed only at the sixth start.
    EXPECT_EQ(removed, 1);
}

}  // namespace
