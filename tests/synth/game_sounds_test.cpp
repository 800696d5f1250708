// The game's own recipes: every sound it plays is there, renders, and is fit to be heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/synth/synth.hpp"

namespace {

struct GameSound {
    const char* name;
    // The test allows 15 percent either way, so 40 stands for 34 to 46 seconds.
    double seconds;  // as intended; music loops
    bool music = false;
};

// The list is built at the first call and then shared, so the reference stays valid for the whole
// run.
const std::vector<GameSound>& game_sounds() {
    static const std::vector<GameSound> sounds = {
        {"snd_button", 0.07},
        {"snd_earthquake", 2.5},
        {"snd_bellshop", 1.5},
        {"snd_boer", 0.6},
        {"snd_boerbaby", 0.35},
        {"snd_eten", 0.15},
        {"snd_etenbaby", 0.3},
        {"snd_pop", 0.28},
        {"snd_oppakken", 0.16},
        {"snd_oppakkensnoep", 1.0},
        {"snd_coin", 0.5},
        {"snd_kashing", 1.0},
        {"snd_toeter", 0.75},
        {"snd_hartweg", 0.95},
        {"snd_hartvol", 1.1},
        {"snd_ovenklaar", 1.5},
        {"snd_ritsopen", 0.32},
        {"snd_ritsdicht", 0.28},
        {"snd_alarm", 2.0},
        {"snd_vlammendkwamboletbroodje", 1.5},
        {"snd_explosionrocket", 1.7},
        {"snd_explosion", 0.6},
        {"snd_ballonpop", 0.08},
        {"snd_yay", 1.1},
        {"snd_piepje", 0.14},
        {"snd_waterpistool", 0.43},
        {"snd_barfull", 1.7},
        {"snd_stoplicht", 3.6},
        {"snd_gameover", 2.2},
        {"snd_gameoverpositief2", 3.0},
        {"snd_introkerst", 3.4},
        {"snd_hohoho", 1.4},
        {"snd_kerstmuziekmainmenu", 40, true},
        {"snd_muziekje2", 38, true},
        {"snd_muziekje", 44, true},
        {"snd_muziekje3", 42, true},
        {"snd_muziekje4", 41, true},
        {"snd_halloweensoundtrack", 48, true},
        {"snd_kerstmuziekje", 40, true},
        {"snd_shop", 40, true},
        {"snd_event", 15.5, true},
    };
    return sounds;
}

// The cast drops the fraction: 0.95 * 32767 = 31128.65 becomes 31128, which leaves some room below
// full scale.
constexpr int ceiling = static_cast<int>(0.95 * 32767);

class GameSounds : public testing::Test {
protected:
    // Loads the book and renders all the sounds once for the whole suite, because doing it again
    // for each test would be slow. The tests share the result and must leave it unchanged.
    static void SetUpTestSuite() {
        // KW_ASSET_DIR has to be a string literal, as it is joined to the file name at compile
        // time.
        book_ = std::make_unique<synth::SoundBook>(synth::SoundBook::load(KW_ASSET_DIR "/sounds.json"));
        auto names = book_->names();
        auto pcms = book_->render_all();
        // Names and sounds are paired by position, so names() and render_all() must keep the same
        // order.
        for (std::size_t i = 0; i < names.size(); ++i) rendered_[names[i]] = std::move(pcms[i]);
    }
    static void TearDownTestSuite() {
        book_.reset();
        rendered_.clear();
    }

    // A pointer, so that there is no book until SetUpTestSuite has loaded one.
    static inline std::unique_ptr<synth::SoundBook> book_;
    static inline std::map<std::string, synth::Pcm> rendered_;
};

TEST_F(GameSounds, AllThereWithTheirLengths) {
    for (const GameSound& s : game_sounds()) {
        SCOPED_TRACE(s.name);
        // Checked before rendered_.at, which would throw for a name that is not there.
        ASSERT_TRUE(book_->has(s.name));
        const synth::Pcm& pcm = rendered_.at(s.name);
        ASSERT_FALSE(pcm.samples.empty());
        // Exact equality works because the length is expected to be this very division of the same
        // two numbers.
        EXPECT_EQ(book_->length_seconds(s.name), static_cast<double>(pcm.samples.size()) / pcm.rate);
        EXPECT_NEAR(book_->length_seconds(s.name), s.seconds, s.seconds * 0.15);
        EXPECT_EQ(book_->loops(s.name), s.music);
    }
}

// Nothing clips, nothing sits off centre, and nothing starts or ends (or wraps round) with a jump.
TEST_F(GameSounds, CleanLevels) {
    // Runs over whatever the book holds, so a recipe missing from the list above is still checked
    // for its levels.
    for (auto& [name, pcm] : rendered_) {
        SCOPED_TRACE(name);
        const auto& x = pcm.samples;
        int peak = 0;
        // The largest jump between two neighbouring samples, kept as the measure for the loop
        // check below.
        int biggest_step = 0;
        double sum = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(x[i])));
            sum += x[i];
            if (i > 0) biggest_step = std::max(biggest_step, std::abs(x[i] - x[i - 1]));
        }
        EXPECT_LE(peak, ceiling);
        // A quarter of the ceiling is 7782.
        EXPECT_GT(peak, ceiling / 4) << "hardly audible";
        // The mean of the samples may be at most about 65 away from zero.
        EXPECT_LT(std::abs(sum / static_cast<double>(x.size())), 0.002 * 32767) << "offset";
        if (book_->loops(name)) {
            // When a loop wraps, the last sample is followed by the first. That step may be as
            // large as the largest one inside the sound, but no larger, or it would be heard as a
            // click.
            EXPECT_LE(std::abs(x.front() - x.back()), biggest_step) << "the loop jumps where it wraps";
        } else {
            // A sound that plays once begins from and ends in silence, so its outer samples must
            // lie within about a thousandth of full scale.
            EXPECT_LE(std::abs(x.front()), 33);
            EXPECT_LE(std::abs(x.back()), 33);
        }
    }
}

TEST_F(GameSounds, SameBytesEveryRender) {
    // Renders each sound again by itself and compares it with the batch from the set-up, so the
    // result may not depend on the order or on what was rendered before.
    for (auto& [name, pcm] : rendered_) EXPECT_EQ(book_->render(name).samples, pcm.samples) << name;
}

}  // namespace
