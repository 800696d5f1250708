// The logo's secret: one tap, six chews, one burp with its achievement, and the buzz 130 steps
// later only while vibration is still on.
#include <gtest/gtest.h>

#include "home/home_screen.hpp"
#include "shell/obj_logo.hpp"

namespace {

using hometest::HomeScreen;
using hometest::Options;

// Steps until the burp has sounded (or a limit); returns the world's step of the burp.
std::uint64_t until_burp(HomeScreen& s) {
    // Gives up after 200 steps and then returns 0, which callers assert against. A burp already on
    // record ends the loop at once, so a second search needs the sound calls cleared first. With
    // the sound off nothing is recorded and this helper cannot be used.
    for (int i = 0; i < 200 && s.h.sound->play_count("snd_boer") == 0; ++i) s.step();
    const auto burps = s.h.sound->plays_of("snd_boer");
    return burps.empty() ? 0 : burps.front().step + 1;  // sounds count the steps before theirs
}

TEST(Logo, OneTapSixChewsAndOneBurpOnTheLastFrame) {
    // Both runs share the same expectations: a tap during the eating may neither restart the
    // chewing nor add a burp.
    for (bool second_tap : {false, true}) {
        SCOPED_TRACE(second_tap ? "tapped again while eating" : "tapped once");
        HomeScreen s;
        s.h.sound->clear_calls();
        s.tap_on("obj_logo");
        s.step(10);
        EXPECT_GT(s.h.sound->play_count("snd_eten"), 0);
        if (second_tap) s.tap_on("obj_logo");
        ASSERT_NE(until_burp(s), 0u);
        // Leaves time for a seventh chew or a second burp to show up before the counts are taken.
        s.step(300);
        const auto chews = s.h.sound->plays_of("snd_eten");
        const auto burps = s.h.sound->plays_of("snd_boer");
        ASSERT_EQ(chews.size(), 6u);
        ASSERT_EQ(burps.size(), 1u);
        EXPECT_EQ(burps[0].priority, -2);
        EXPECT_EQ(burps[0].step, chews.back().step);  // with the sixth chew
        EXPECT_EQ(s.h.games.count("unlock ach_logo_burp"), 1);
        EXPECT_EQ(s.the("obj_logo").frame(), 6);
    }
}

TEST(Logo, StandsStillUntilTapped) {
    HomeScreen s;
    s.step(100);
    EXPECT_EQ(s.the("obj_logo").frame(), 0);
    EXPECT_EQ(s.h.sound->play_count("snd_eten"), 0);
}

TEST(Logo, TheBurpBuzzesInThe130thStepCountingItsOwnWhateverTheSound) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        Options o;
        o.stored.geluid = sound;
        HomeScreen s(o);
        s.tap_on("obj_logo");
        // Without sound the burp is silent: follow the achievement instead.
        std::uint64_t burp = 0;
        // Ends at the step in which the unlock appears, and that step number is the base of the
        // count below. It stays 0 if none comes within 200 steps.
        for (int i = 0; i < 200 && !burp; ++i) {
            s.step();
            if (s.h.games.has("unlock ach_logo_burp")) burp = s.world().step_count();
        }
        ASSERT_NE(burp, 0u);
        EXPECT_EQ(s.h.sound->play_count("snd_boer"), sound ? 1 : 0);
        while (s.world().step_count() < burp + 128) s.step();
        // The burp's own step counts as the first, so burp + 128 is the 129th and the next one the
        // 130th. With a burp in step 60 all is still through step 188 and the buzz comes in 189.
        EXPECT_TRUE(s.h.vibration.calls.empty());
        s.step();
        EXPECT_EQ(s.h.vibration.calls, std::vector<std::string>{"vibrate 300 100"});
        s.step(300);
        EXPECT_EQ(s.h.vibration.calls.size(), 1u);
    }
}

TEST(Logo, NoBuzzWhenVibrationIsOffAtTheBurpOrSwitchedOffBeforeItComes) {
    for (bool off_at_burp : {true, false}) {
        SCOPED_TRACE(off_at_burp ? "off at the burp" : "switched off after the burp");
        Options o;
        // In the first case vibration is off from the start. In the second it is on at the burp,
        // and the button turns it off during the wait.
        o.stored.vibratie = !off_at_burp;
        HomeScreen s(o);
        s.tap_on("obj_logo");
        ASSERT_NE(until_burp(s), 0u);
        EXPECT_EQ(s.h.games.count("unlock ach_logo_burp"), 1);
        if (!off_at_burp) {
            s.tap_on("obj_knop_virbate");
            s.step(3);
            ASSERT_FALSE(s.g().vibratie);
        }
        // Runs well past the 130th step, so a buzz that was merely late would be caught too.
        s.step(300);
        EXPECT_TRUE(s.h.vibration.calls.empty());
    }
}

TEST(Logo, ANewVisitBringsAFreshLogoAndTheSecretAgain) {
    HomeScreen s;
    s.tap_on("obj_logo");
    ASSERT_NE(until_burp(s), 0u);
    s.visit_again();
    // Without this the first visit's burp would satisfy the next search immediately. The games
    // calls are not cleared, which is why the unlock count at the end is 2, one for each visit.
    s.h.sound->clear_calls();
    EXPECT_EQ(s.the("obj_logo").frame(), 0);
    s.tap_on("obj_logo");
    ASSERT_NE(until_burp(s), 0u);
    EXPECT_EQ(s.h.games.count("unlock ach_logo_burp"), 2);
}

}  // namespace
