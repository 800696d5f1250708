/*
 * Tests synth::SoundBook on small JSON books, nearly all built by book_with around a single sound
 * called snd_test. The rejection suite parses broken books and checks that the error text names
 * the sound, instrument or part at fault. The length suite compares the length computed from the
 * recipe with a hand-worked figure and with the rendered sample count. The remaining tests cover
 * lookups by name, a file that cannot be loaded and the limiting of a loud mix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/synth/synth.hpp"

namespace {

// Both arguments are pasted in as raw JSON text, so each must be a complete value. The closing
// braces end the sounds object and then the book.
std::string book_with(const std::string& sound, const std::string& instruments = "{}") {
    return R"({"instruments": )" + instruments + R"(, "sounds": {"snd_test": )" + sound + "}}";
}

struct BadRecipe {
    std::string what;
    std::string json;
    std::string named;  // must appear in the message
};

void PrintTo(const BadRecipe& c, std::ostream* os) {
    *os << c.what;
}

class SoundBookReject : public testing::TestWithParam<BadRecipe> {};

// A plain try block is used because the message has to be inspected as well as the type. FAIL
// returns from the test without throwing, so the handler below cannot swallow it.
TEST_P(SoundBookReject, NamesTheCulprit) {
    try {
        // parse_notes reports a bad note as std::invalid_argument, which is not a
        // std::runtime_error. The bad note cases therefore pass only if the book turns that into
        // its own error carrying the sound's name.
        synth::SoundBook::parse(GetParam().json);
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().named), std::string::npos) << e.what();
    }
}

// Errors inside the sound must name snd_test, while those in an instrument definition must name
// pad, even though no track uses it. The last two books fail as a whole, so their messages name
// the format or the absent section.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundBookReject,
    testing::Values(
        BadRecipe{"bad note", book_with(R"({"tracks": [{"notes": "C4/4 Q4/4"}]})"), "snd_test"},
        BadRecipe{"bad note in a list", book_with(R"({"tracks": [{"notes": ["C4/4", "C4/"]}]})"), "snd_test"},
        BadRecipe{"unknown wave", book_with(R"({"tracks": [{"wave": "organ", "notes": "C4/4"}]})"),
                  "snd_test"},
        BadRecipe{"misspelt field", book_with(R"({"tracks": [{"note": "C4/4"}]})"), "snd_test"},
        BadRecipe{"misspelt sound field", book_with(R"({"temp": 90, "tracks": [{"notes": "C4/4"}]})"),
                  "snd_test"},
        BadRecipe{"short envelope", book_with(R"({"tracks": [{"env": [0, 1, 0], "notes": "C4/4"}]})"),
                  "snd_test"},
        BadRecipe{"sustain above 1", book_with(R"({"tracks": [{"env": [0, 1, 2, 0], "notes": "C4/4"}]})"),
                  "snd_test"},
        BadRecipe{"negative gain", book_with(R"({"tracks": [{"gain": -1, "notes": "C4/4"}]})"), "snd_test"},
        BadRecipe{"string tempo", book_with(R"({"tempo": "fast", "tracks": [{"notes": "C4/4"}]})"),
                  "snd_test"},
        BadRecipe{"filter without type",
                  book_with(R"({"tracks": [{"filter": {"cutoff": 500}, "notes": "C4/4"}]})"), "snd_test"},
        BadRecipe{"unknown instrument", book_with(R"({"tracks": [{"inst": "tuba", "notes": "C4/4"}]})"),
                  "snd_test"},
        BadRecipe{"no notes", book_with(R"({"tracks": [{"wave": "sine"}]})"), "snd_test"},
        BadRecipe{"no tracks", book_with(R"({"tempo": 100})"), "snd_test"},
        BadRecipe{"only rests", book_with(R"({"loop": true, "tracks": [{"notes": ""}]})"), "snd_test"},
        BadRecipe{"bad unused instrument",
                  book_with(R"({"tracks": [{"notes": "C4/4"}]})", R"({"pad": {"wave": "hum"}})"), "pad"},
        BadRecipe{"notes in an instrument",
                  book_with(R"({"tracks": [{"notes": "C4/4"}]})", R"({"pad": {"notes": "C4/4"}})"), "pad"},
        BadRecipe{"not json", "{\"sounds\": ", "JSON"},
        BadRecipe{"no sounds", R"({"instruments": {}})", "sounds"}));

// One-shots ring on for their longest release; loops are exactly their beats long.
struct LengthCase {
    std::string what;
    std::string json;
    double seconds;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.what;
}

class SoundBookLength : public testing::TestWithParam<LengthCase> {};

TEST_P(SoundBookLength, KnownWithoutRenderingAndMatchesTheRender) {
    auto book = synth::SoundBook::parse(book_with(GetParam().json));
    double length = book.length_seconds("snd_test");
    // The expected figures are decimal seconds, so a tiny rounding difference is allowed.
    EXPECT_NEAR(length, GetParam().seconds, 1e-9);
    synth::Pcm pcm = book.render("snd_test");
    // Compared exactly: the reported length must be the whole number of rendered samples divided
    // by the rate, not the unrounded duration.
    EXPECT_EQ(length, static_cast<double>(pcm.samples.size()) / pcm.rate);
}

// At tempo 120 a beat lasts 0.5 s, so the first case is two beats plus a 0.1 s release, 1.1 s. In
// the second, the longest release is added to the end of all the beats, 0.5 + 0.3 = 0.8, although
// the short note with that release ends at 0.25. The loop drops its release and stays at 1.0. The
// echo case adds 0.7 s to its beat and release.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundBookLength,
    testing::Values(
        LengthCase{"rest then release",
                   R"({"tempo": 120, "tracks": [{"env": [0, 0, 1, 0.1], "notes": "C4/4 r/4"}]})", 1.1},
        LengthCase{"longest release", R"({"tempo": 120, "tracks": [{"env": [0, 0, 1, 0.1], "notes": "C4/4"},
                                                 {"env": [0, 0, 1, 0.3], "notes": "C4/8"}]})",
                   0.8},
        LengthCase{
            "loop",
            R"({"tempo": 120, "loop": true, "tracks": [{"env": [0, 0, 1, 0.1], "notes": "C4/4 r/4"}]})", 1.0},
        LengthCase{"beats",
                   R"({"tempo": 60, "beats": 3, "tracks": [{"env": [0, 0, 1, 0.1], "notes": "C4/4"}]})", 3.1},
        LengthCase{"tail", R"({"tempo": 60, "tail": 0.5, "tracks": [{"notes": "C4/4"}]})", 1.5},
        LengthCase{
            "echo",
            R"({"tempo": 60, "tracks": [{"echo": [0.1, 0.5], "env": [0, 0, 1, 0.1], "notes": "C4/4"}]})",
            1.8}));

TEST(SoundBook, AnswersOnlyForItsSounds) {
    auto book = synth::SoundBook::parse(book_with(R"({"loop": true, "tracks": [{"notes": "C4/4"}]})"));
    EXPECT_TRUE(book.has("snd_test"));
    EXPECT_FALSE(book.has("snd_other"));
    EXPECT_TRUE(book.loops("snd_test"));
    EXPECT_EQ(book.names(), std::vector<std::string>{"snd_test"});
    // An unknown name throws std::out_of_range, unlike the std::runtime_error expected for a bad
    // book.
    EXPECT_THROW(book.render("snd_other"), std::out_of_range);
    EXPECT_THROW(book.length_seconds("snd_other"), std::out_of_range);
}

TEST(SoundBook, MissingFileNamesThePath) {
    try {
        synth::SoundBook::load("/nonexistent/sounds.json");
        FAIL() << "loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/sounds.json"), std::string::npos) << e.what();
    }
}

// A loud chord must come out limited, not wrapped round or clipped flat.
TEST(SoundBook, LimitsALoudMix) {
    // Three square notes and a noise track sound together at gain 4, to push the mix well beyond
    // full scale.
    auto book = synth::SoundBook::parse(book_with(
        R"({"gain": 4, "tracks": [{"wave": "square", "notes": "C4+E4+G4/4"}, {"wave": "noise", "notes": "C8/4"}]})"));
    synth::Pcm pcm = book.render("snd_test");
    int peak = 0;
    for (auto s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The peak must lie between 26213 and 31128. Samples clipped at 32767 would break the upper
    // bound, and a mix turned down too far would break the lower one.
    EXPECT_LE(peak, static_cast<int>(0.95 * 32767));
    EXPECT_GT(peak, static_cast<int>(0.8 * 32767));
}

}  // namespace
