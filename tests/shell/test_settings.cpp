// The settings file: its members override the defaults; a file that is not what it should be is
// refused with a message that says what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "save/save_test_support.hpp"
#include "shell/save_file.hpp"
#include "shell/settings.hpp"

namespace {

// Gives each test a temporary folder of its own. Every call of with() writes to the same
// settings.json in it, so a case must be read before the next one is written.
class Settings : public ::testing::Test {
protected:
    std::filesystem::path with(const std::string& text) const {
        const auto file = folder.path() / "settings.json";
        save_test::write_bytes(file, text);
        return file;
    }
    save_test::TempFolder folder;
};

TEST_F(Settings, SeedsInRangeAreTaken) {
    struct Case {
        const char* text;
        std::int64_t seed;
    };
    // Both ends of the 64-bit range have to arrive exactly; INT64_MAX has no exact double, so a
    // detour through double would break that row. 1e3 is written as a float but is whole, so it
    // counts as 1000.
    const Case cases[] = {
        {R"({"save_seed": 42})", 42},
        {R"({"save_seed": -7})", -7},
        {R"({"save_seed": 9223372036854775807})", INT64_MAX},
        {R"({"save_seed": -9223372036854775808})", INT64_MIN},
        {R"({"save_seed": 1e3})", 1000},
        {R"({})", game::kDefaultSaveSeed},
    };
    for (const Case& c : cases) EXPECT_EQ(game::GameSettings::from_file(with(c.text)).save_seed, c.seed) << c.text;
}

TEST_F(Settings, FilesThatAreNoSettingsAreRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The two large integers are INT64_MAX + 1 and the largest unsigned 64-bit value: neither fits
    // a signed seed. The last row is cut off after the colon.
    const Case cases[] = {
        {R"([{"save_seed": 5}])", "must be a JSON object ({...}), not an array"},
        {R"("text")", "must be a JSON object ({...}), not a string"},
        {R"({"save_seed": 1.9e30})", "save_seed must be a whole number from"},
        {R"({"save_seed": 9223372036854775808})", "save_seed must be a whole number from"},
        {R"({"save_seed": 18446744073709551615})", "save_seed must be a whole number from"},
        {R"({"save_seed": 2.5})", "save_seed must be a whole number from"},
        {R"({"save_seed": "5"})", "save_seed must be a whole number from"},
        {R"({"save_seed": 0})", "save_seed must not be 0"},
        {R"({"save_seed": )", "parse"},
    };
    for (const Case& c : cases) {
        // ADD_FAILURE by default only records the failure, so the loop goes on; an exception that
        // is not a runtime_error would end the test with later cases untried.
        try {
            game::GameSettings::from_file(with(c.text));
            ADD_FAILURE() << c.text << " was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

}  // namespace
