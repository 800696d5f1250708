// Input latching, the number-to-text rule, the random generator's contract and the test sound's
// record.
#include <gtest/gtest.h>

#include <set>

#include "engine/camera.hpp"
#include "engine/input.hpp"
#include "engine/random.hpp"
#include "engine/types.hpp"
#include "platform/headless/recording_sound.hpp"

namespace {

using Kind = eng::InputEvent::Kind;

TEST(Input, EdgesOfOneStep) {
    struct Case {
        const char* what;
        std::vector<eng::InputEvent> events;
        bool held, pressed, released;
    };
    // Each row lists events pushed before a single latch, then the expected held, pressed and
    // released. A down and an up in one step give false, true, true: the button ends up free, yet
    // both edges are reported, so a quick tap isn't lost.
    const std::vector<Case> cases = {
        {"press", {{Kind::down, 10, 20}}, true, true, false},
        {"press and release between two steps", {{Kind::down, 10, 20}, {Kind::up, 30, 40}}, false, true, true},
        {"cancelled touch counts as a release", {{Kind::down, 1, 1}, {Kind::cancel}}, false, true, true},
        {"background while held counts as a release", {{Kind::down, 1, 1}, {Kind::background}}, false, true, true},
        {"move alone", {{Kind::move, 5, 5}}, false, false, false},
    };
    for (const Case& c : cases) {
        // A fresh Input for each row, or a held state would run on into the next one.
        eng::Input in;
        for (const auto& e : c.events) in.push(e);
        in.latch();
        EXPECT_EQ(in.held(), c.held) << c.what;
        EXPECT_EQ(in.pressed(), c.pressed) << c.what;
        EXPECT_EQ(in.released(), c.released) << c.what;
        in.latch();  // the edges last one step
        EXPECT_FALSE(in.pressed() || in.released()) << c.what;
    }
}

TEST(Input, PositionIsKeptAfterReleaseAndRoomPositionFollowsTheCamera) {
    eng::Camera cam;
    eng::Input in;
    // Input is given the camera's address, so the later change to cam reaches it. cam is declared
    // first and therefore outlives it.
    in.attach_camera(&cam);
    in.push({Kind::down, 100, 200});
    in.push({Kind::up, 110, 210});
    in.latch();
    cam.x = 5, cam.y = -5;
    // No events came since the last latch, so the view position stays at 110, 210. Adding the
    // camera gives 110 + 5 = 115 and 210 - 5 = 205.
    in.latch();
    EXPECT_EQ(in.view_x(), 110);
    EXPECT_EQ(in.x(), 115);
    EXPECT_EQ(in.y(), 205);
}

TEST(Input, KeysAndNoticesLastOneStep) {
    eng::Input in;
    in.push({Kind::key, 0, 0, eng::key_back});
    in.push({Kind::foreground});
    in.latch();
    // key_back must answer to the code 8, which scripts of key checks may use as a plain number.
    EXPECT_TRUE(in.key_pressed(8));
    EXPECT_FALSE(in.key_pressed(27));
    EXPECT_TRUE(in.came_back());
    in.latch();
    EXPECT_FALSE(in.key_pressed(8) || in.came_back());
}

TEST(Text, NumbersWholeWithoutDecimalsOthersWithTwo) {
    // The choice depends on the value before rounding: 59.99972 has a fraction, so it gives 60.00
    // and not 60. Negative zero must lose its sign.
    const std::vector<std::pair<double, std::string>> cases = {
        {7, "7"}, {7.5, "7.50"}, {0, "0"}, {-0.0, "0"}, {59.99972, "60.00"}, {12.345, "12.35"}, {1e6, "1000000"}, {-3, "-3"}};
    for (const auto& [v, s] : cases) EXPECT_EQ(eng::number_to_text(v), s) << v;
}

TEST(Random, InclusiveRangesAndReproducibleReseeds) {
    eng::FixedSeedSource src(42);
    eng::Random r(src);
    // With 2000 draws over three values, finding all three shows that both ends of the integer
    // range can come up. The real-valued range leaves out its upper end.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.irandom_range(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        seen.insert(v);
        const double d = r.random_range(1, 1.1);
        ASSERT_GE(d, 1);
        ASSERT_LT(d, 1.1);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(r.irandom_range(5, 5), 5);
    // Bounds in the wrong order are accepted and mean the same range.
    const int swapped = r.irandom_range(10, 8);
    EXPECT_TRUE(swapped >= 8 && swapped <= 10);

    // A fixed source gives the same draws after reseeds, run after run.
    auto draws = [] {
        // Source and generator are made anew in each call, so both calls start from the same state
        // and their 15 draws can be compared.
        eng::FixedSeedSource s(7);
        eng::Random g(s);
        std::vector<int> out;
        for (int k = 0; k < 3; ++k) {
            g.reseed();
            for (int i = 0; i < 5; ++i) out.push_back(g.irandom_range(0, 1000000));
        }
        return out;
    };
    EXPECT_EQ(draws(), draws());
}

TEST(Random, ChooseIsUniformAmongTheListedValues) {
    eng::FixedSeedSource src(3);
    eng::Random r(src);
    std::map<int, int> n;
    for (int i = 0; i < 30000; ++i) n[r.choose({20, 25})]++;
    // This check comes before n[20] is read, because operator[] would add a missing key and hide
    // its absence.
    EXPECT_EQ(n.size(), 2u);
    // The tolerance allows 14400 to 15600 draws of 20. The spread of a fair choice is about 87, so
    // the margin is wide.
    EXPECT_NEAR(n[20] / 30000.0, 0.5, 0.02);
}

}  // namespace

namespace {

// The test sound keeps the recent calls only, however long a run gets.
TEST(RecordingSound, KeepsABoundedRecentHistory) {
    headless::RecordingSound sound([](const std::string&) { return 0.5; });
    const std::size_t kept = headless::RecordingSound::kKeptCalls;
    for (std::size_t i = 0; i < kept + 10; ++i) {
        // One play per step, so a call's step number equals its index i.
        sound.play(i % 2 ? "snd_a" : "snd_b", 0, false, 1, 1);
        sound.advance_step();
    }
    // This makes kept + 11 calls in all. Steps 0 to 10 drop out and the oldest one left is from
    // step 11.
    sound.stop("snd_a");
    ASSERT_EQ(sound.calls().size(), kept);
    EXPECT_EQ(sound.calls().front().step, 11u);  // the eleven oldest went
    EXPECT_EQ(sound.calls().back().op, "stop");
    // The stop takes one of the kept places, which leaves kept - 1 plays. Dropped plays are no
    // longer counted.
    EXPECT_EQ(sound.play_count("snd_a") + sound.play_count("snd_b"), int(kept) - 1);
    EXPECT_FALSE(sound.is_playing("snd_a"));
    EXPECT_TRUE(sound.is_playing("snd_b"));
}

}  // namespace
