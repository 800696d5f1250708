// The help pages: the arrows and the "Skip" link and where they lead, the counter and the arrows'
// place on short and tall views, the heart demonstration, the animations, and what each page shows.
#include <gtest/gtest.h>

#include <functional>

#include "help/help_fixture.hpp"

namespace {

using helptest::Help;

constexpr const char* kNext = "obj_volgenderoomhelp";
constexpr const char* kPrevious = "obj_vorigeroomhelp";

// Text is read from the last drawn frame, so this relies on the fixture having run one step after
// the room opened; without it there would be no counter to find.
TEST(HelpPages, AFirstStartOpensPageOne) {
    Help s;
    EXPECT_EQ(s.g().hoeverintut, 1);
    EXPECT_TRUE(s.text("1/10"));
    EXPECT_EQ(s.w().count(kNext), 1);
    EXPECT_EQ(s.w().count(kPrevious), 1);
}

// Next and previous move one page; past either end they lead home, never around.
TEST(HelpArrows, TurnOnePageAndLeaveHomeAtEitherEnd) {
    struct Case {
        const char* arrow;
        int from;
        int to;  // 0: the home screen
    };
    // The six cases cover both ends and an inner move each way: next from 10 and previous from 1
    // leave for home, while 9 to 10 and 2 to 1 still turn a page.
    for (const Case& c : {Case{kNext, 1, 2}, Case{kNext, 9, 10}, Case{kNext, 10, 0}, Case{kPrevious, 1, 0},
                          Case{kPrevious, 2, 1}, Case{kPrevious, 10, 9}}) {
        SCOPED_TRACE(std::string(c.arrow) + " from page " + std::to_string(c.from));
        // A new fixture for each case, since two of the moves leave the help room and a countdown
        // must not carry over into the next case.
        Help s;
        s.show(c.from);
        s.step();
        // Clicks are compared with this count, so sounds played before the tap do not matter.
        const int clicks = s.clicks();
        s.tap_on(c.arrow);
        s.step();
        // Frame 1 is the armed look; the page itself has not moved yet.
        EXPECT_EQ(s.the(c.arrow).frame(), 1);
        // This tap lands in the second step. If it restarted the countdown, the click and the page
        // turn expected in the third step would come late.
        s.tap_on(c.arrow);  // a second release while armed changes nothing
        s.step();
        EXPECT_EQ(s.g().hoeverintut, c.from);
        EXPECT_EQ(s.clicks(), clicks);
        s.step();  // the third step, counting the release's
        EXPECT_EQ(s.clicks(), clicks + 1);
        if (c.to == 0) {
            EXPECT_TRUE(s.home());
            // Home has no arrows, and the() throws when an instance is missing, so the checks
            // below apply only to page turns.
            continue;
        }
        EXPECT_FALSE(s.home());
        EXPECT_EQ(s.g().hoeverintut, c.to);
        EXPECT_EQ(s.the(c.arrow).frame(), 0);
        // Five more steps are longer than the three-step countdown, so a remembered second tap
        // would show here as another turn, for instance 1 to 3 instead of 1 to 2.
        s.step(5);
        EXPECT_EQ(s.g().hoeverintut, c.to);  // once
    }
}

// Page 5 has a neighbour on both sides, so a move would change the number. The flag is set before
// the tap is taken in, and frame 0 at the end shows that the arrow did not stay armed.
TEST(HelpArrows, AreInertWhileARoundIsBeingEntered) {
    Help s;
    s.show(5);
    s.g().spelbegonnen = true;
    s.tap_on(kNext);
    s.step(5);
    EXPECT_EQ(s.g().hoeverintut, 5);
    EXPECT_EQ(s.the(kNext).frame(), 0);
}

// A release anywhere in the top-right corner skips, on any page, five steps later.
TEST(HelpSkip, AReleaseInTheCornerLeadsHomeInTheFifthStep) {
    struct Case {
        double x, y;
        int page;
    };
    // Four of the points are the exact corners of the area, x 825 to 1080 and y 0 to 150, so its
    // edges count as inside. The pages vary because the link must work on each of them.
    for (const Case& c : {Case{950, 40, 1}, Case{825, 0, 4}, Case{1080, 150, 7}, Case{825, 150, 10},
                          Case{1080, 0, 2}, Case{840, 130, 9}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        Help s;
        s.show(c.page);
        s.step();
        const int clicks = s.clicks();
        s.h().tap(c.x, c.y);
        // The release is taken in during the first of these steps, so after four the page must
        // still be up, with the link grey both in the object and on the canvas. The click comes
        // with the room change, not with the release.
        s.step(4);
        EXPECT_FALSE(s.home());
        EXPECT_EQ(s.help().kleurskip, eng::c_grey);
        EXPECT_EQ(s.text("Skip")->colour, eng::c_grey);
        EXPECT_EQ(s.clicks(), clicks);
        s.step();
        EXPECT_TRUE(s.home());
        EXPECT_EQ(s.clicks(), clicks + 1);
    }
}

TEST(HelpSkip, AReleaseOutsideTheCornerDoesNothing) {
    // The first point is one pixel left of the area's edge at 825 and the second one below its
    // edge at 150; the third is far away from it.
    for (auto [x, y] : {std::pair{824.0, 40.0}, std::pair{950.0, 151.0}, std::pair{540.0, 960.0}}) {
        Help s;
        s.h().tap(x, y);
        // Ten steps are twice the delay of a skip, so one that had been set off would have
        // happened by now. The colour still being white shows that nothing was armed.
        s.step(10);
        EXPECT_TRUE(s.w().in_room("rm_help1")) << x << ", " << y;
        EXPECT_EQ(s.help().kleurskip, eng::c_white);
    }
}

TEST(HelpPages, EachVisitStartsAtPageOne) {
    Help s;
    // Leaving from page 6 makes a page number kept between visits visible: the second visit would
    // then open on 6.
    s.show(6);
    s.step();
    s.h().tap(950, 40);
    s.step(5);
    ASSERT_TRUE(s.home());
    s.step();
    // Whether home opens with the log showing depends on showlog, so the log is closed by its
    // cross first when it is there.
    if (s.g().showlog) {
        s.tap_on("obj_kruisjelog");
        s.step(3);
    }
    s.tap_on("obj_knop_help");
    s.step(3);
    ASSERT_TRUE(s.w().in_room("rm_help1"));
    // The new room needs a step of its own before the counter can be read from a drawn frame.
    s.step();
    EXPECT_EQ(s.g().hoeverintut, 1);
    EXPECT_TRUE(s.text("1/10"));
}

// The arrows' height follows the view's; the counter keeps to the bottom, further left on page 10.
TEST(HelpLayout, ArrowsAndCounterByViewHeight) {
    struct Case {
        int view_height;
        double arrows_y;
    };
    // A view 420 pixels taller moves the arrows down by only 136.7, so they keep no fixed distance
    // from the bottom. The counter does: height minus 130 gives 1790 and 2210.
    for (const Case& c : {Case{1920, 1625}, Case{2340, 1761.7}}) {
        SCOPED_TRACE(c.view_height);
        Help s(c.view_height);
        // The expected height is rounded to one decimal, hence a tolerance instead of an exact
        // match.
        EXPECT_NEAR(s.the(kNext).y, c.arrows_y, 0.05);
        EXPECT_NEAR(s.the(kPrevious).y, c.arrows_y, 0.05);
        EXPECT_EQ(s.the(kNext).x, 810);
        EXPECT_EQ(s.the(kPrevious).x, 270);
        EXPECT_EQ(s.the(kPrevious).image_xscale, -1);  // the next arrow mirrored
        // Page 9 is the last with a one-digit number. Page 10 has a wider counter, which starts 35
        // pixels further left, at 855 instead of 890.
        for (int page : {1, 9, 10}) {
            s.show(page);
            s.step();
            const std::string counter = std::to_string(page) + "/10";
            ASSERT_TRUE(s.text(counter)) << counter;
            EXPECT_EQ(s.text(counter)->x, page == 10 ? 855 : 890) << counter;
            EXPECT_EQ(s.text(counter)->y, c.view_height - 130) << counter;
            EXPECT_EQ(s.text(counter)->colour, eng::c_white);
        }
    }
}

// Page 5: runs of 450 steps with a red flare every 5 steps over the small heart, one quiet step
// between runs, and nothing on the other pages.
TEST(HelpHeartDemonstration, RunsOf450StepsWithAFlareEveryFifthStep) {
    Help s;
    // Counts the flares among the effects recorded so far; a step that made one is found by
    // comparing the count before and after it.
    const auto flares = [&] {
        int n = 0;
        for (const auto& e : s.w().effects().created())
            if (e.kind == eng::EffectKind::flare) ++n;
        return n;
    };
    s.step(40);  // page 1
    EXPECT_EQ(flares(), 0);
    s.show(5);
    s.step();  // the quiet step that begins the first run
    EXPECT_EQ(flares(), 0);
    std::vector<int> flare_steps;
    // Step 1 here is the first of the run. The loop covers its 450 steps, the quiet step 451 and
    // ten steps of the next run, which must flare at 456 and 461: 90 flares and then 2.
    for (int i = 1; i <= 451 + 10; ++i) {
        const int before = flares();
        s.step();
        if (flares() > before) flare_steps.push_back(i);
        // The run ends in the same step as its last flare, the ninetieth, at 5 * 90 = 450.
        if (i == 450) {
            EXPECT_EQ(s.help().timer, 50);
            EXPECT_FALSE(s.help().timeraan);
        }
    }
    // Stops the test on a wrong count, because the checks below index into the list.
    ASSERT_EQ(flare_steps.size(), 90u + 2);
    for (std::size_t k = 0; k < 90; ++k) EXPECT_EQ(flare_steps[k], int(5 * (k + 1)));
    EXPECT_EQ(flare_steps[90], 451 + 5);  // the next run, after its quiet step
    // Goes through every recorded effect, not just the flares, so an effect of another colour or
    // size fails too. The place is checked only against a box, 170 wide and 150 high.
    for (const auto& e : s.w().effects().created()) {
        EXPECT_EQ(e.colour, eng::c_red);
        EXPECT_EQ(e.size, eng::effect_small);
        EXPECT_TRUE(e.x >= 465 && e.x <= 635 && e.y >= 775 && e.y <= 925) << e.x << ", " << e.y;
    }
    s.show(6);
    // Taken before the next step, so even one late flare after the page change would be noticed. A
    // hundred steps on page 5 would have room for about twenty.
    const int at_leaving = flares();
    s.step(100);
    EXPECT_EQ(flares(), at_leaving);
}

// Blink, disco frame and tint each move on every 15 steps, on any page, and show on their own.
TEST(HelpAnimations, EachMovesOnEvery15Steps) {
    // shown reads the current value from what was drawn, and next gives the only value allowed to
    // follow it.
    struct Case {
        const char* name;
        int page;
        std::function<unsigned(Help&)> shown;
        std::function<unsigned(unsigned)> next;
    };
    const auto frame_of = [](const char* sprite) {
        // at(0) throws when the sprite was not drawn, so a page without its animation fails
        // instead of passing with a default frame.
        return [sprite](Help& s) { return unsigned(s.h().canvas.sprites_named(sprite).at(0).frame); };
    };
    const auto tint_after = [](unsigned c) -> unsigned {
        const std::vector<eng::Colour> cycle = {eng::c_red, eng::c_blue, eng::c_lime, eng::c_yellow,
                                                eng::c_fuchsia};
        // The cycle wraps, so fuchsia is followed by red. A colour outside the list is reported as
        // a failure and the test goes on.
        for (std::size_t i = 0; i < cycle.size(); ++i)
            if (cycle[i] == c) return cycle[(i + 1) % cycle.size()];
        ADD_FAILURE() << "not a tint: " << c;
        return 0;
    };
    // Blink swaps 0 and 1, and the disco frame goes 0 to 4 and back to 0. The last two cases share
    // page 7 but are followed separately.
    const std::vector<Case> cases = {
        {"blink", 3, frame_of("spr_uitroepteken"), [](unsigned f) { return 1 - f; }},
        {"disco frame", 7, frame_of("spr_kwamboletspeciaal"), [](unsigned f) { return (f + 1) % 5; }},
        {"tint", 7,
         [](Help& s) { return unsigned(s.h().canvas.sprites_named("spr_backgroundevent").at(0).colour); },
         tint_after},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Help s;
        s.show(c.page);
        s.step();
        std::vector<unsigned> seen = {c.shown(s)};
        // run_lengths[k] is the number of successive frames that showed seen[k]; the two lists
        // grow together.
        std::vector<int> run_lengths = {1};
        for (int i = 0; i < 120; ++i) {
            s.step();
            const unsigned now = c.shown(s);
            if (now == seen.back()) {
                ++run_lengths.back();
                continue;
            }
            EXPECT_EQ(now, c.next(seen.back()));
            seen.push_back(now);
            run_lengths.push_back(1);
        }
        // The first frame and 120 steps make 121 observations, which at 15 a run give nine runs
        // wherever the first one was joined. The bound also keeps the loop below from passing with
        // nothing to check.
        ASSERT_GE(run_lengths.size(), 8u);
        // The first and last runs are left out because watching may have begun or stopped in the
        // middle of them.
        for (std::size_t k = 1; k + 1 < run_lengths.size(); ++k) EXPECT_EQ(run_lengths[k], 15);
    }
}

TEST(HelpAnimations, TheHandBobsOverTheScreenshotOnPageTen) {
    Help s;
    s.show(10);
    // The extremes start far outside the screen, so the first frame replaces both.
    double low = 1e9, high = -1e9;
    for (int i = 0; i < 300; ++i) {
        s.step();
        const auto hand = s.h().canvas.sprites_named("spr_hand");
        ASSERT_EQ(hand.size(), 1u);
        EXPECT_EQ(hand[0].x, 300);
        EXPECT_EQ(hand[0].angle, 90);
        EXPECT_EQ(hand[0].xscale, 0.5);
        low = std::min(low, hand[0].y);
        high = std::max(high, hand[0].y);
    }
    // Both ends must be reached exactly within the 300 steps, so the hand travels between 325 and
    // 475 and does not merely stay inside that range.
    EXPECT_EQ(low, 325);
    EXPECT_EQ(high, 325 + 150);
    s.show(9);
    s.step();
    EXPECT_FALSE(s.h().canvas.drew_sprite("spr_hand"));
}

// What each page shows: its paragraph in gold (line count and scale), its backdrop, the net.
TEST(HelpPages, EachPageShowsItsParagraphAndMockup) {
    struct Case {
        int page;
        std::size_t lines;
        double scale;
        const char* backdrop;
        const char* picture;
        const char* says;  // a word or number the paragraph must state
    };
    const std::vector<Case> cases = {
        {1, 3, 0.53, "spr_background1", "spr_kwamboletbroodje", "kwamboletbroodjes"},
        {2, 2, 0.6, "spr_background1", "spr_beschimmeldekwamboletbroodje", "beschimmelde"},
        {3, 3, 0.5, "spr_background1", "spr_uitroepteken", "uitroepteken"},
        {4, 3, 0.5, "spr_background1", "spr_hart", "hartje"},
        {5, 3, 0.5, "spr_background1", "spr_hartklein", "8 seconden"},
        {6, 2, 0.6, "spr_background1", "spr_laadbar", "discobalk"},
        {7, 3, 0.5, "spr_backgroundevent", "spr_kwamboletspeciaal", "DISCO"},
        {8, 3, 0.5, "spr_background1", "spr_ballon", "ballon"},
        {9, 3, 0.5, "spr_background1", "spr_munterbij", "10 punten"},
        {10, 3, 0.48, "spr_screenshot", "spr_hand", "leaderboard"},
    };
    // One fixture serves all ten pages, so this also shows that changing the page number replaces
    // the whole picture without entering the room again.
    Help s;
    const eng::Colour goud = 43750;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        s.show(c.page);
        s.step();
        // The colour picks the paragraph out from the white counter and the other texts of the
        // same frame.
        const auto lines = s.texts_in(goud);
        ASSERT_EQ(lines.size(), c.lines);
        std::string all;
        for (const auto& l : lines) {
            EXPECT_EQ(l.font, "fnt_fortnight");
            EXPECT_EQ(l.xscale, c.scale);
            EXPECT_EQ(l.text.front(), ' ');  // centred by leading spaces
            // Each line begins with a space and gets another behind it, so a phrase of two words
            // such as "8 seconden" is found only when it stands within one line.
            all += l.text + " ";
        }
        EXPECT_NE(all.find(c.says), std::string::npos) << all;
        EXPECT_LT(lines.back().y, game::kMockupY);  // above the mock-up
        const auto backdrop = s.h().canvas.sprites_named(c.backdrop);
        ASSERT_EQ(backdrop.size(), 1u);
        EXPECT_EQ(backdrop[0].x, game::kMockupX);
        EXPECT_EQ(backdrop[0].y, game::kMockupY);
        // Page 10 has a screenshot as its backdrop, so the size, frame and net checks hold for
        // pages 1 to 9 only.
        if (c.page < 10) {
            EXPECT_EQ(backdrop[0].w, 700);
            EXPECT_EQ(backdrop[0].h, 1300);
            EXPECT_EQ(backdrop[0].frame, 0);
            ASSERT_EQ(s.h().canvas.sprites_named("spr_vangnet2").size(), 1u);
            EXPECT_EQ(s.h().canvas.sprites_named("spr_vangnet2")[0].w, 200);
        }
        EXPECT_TRUE(s.h().canvas.drew_sprite(c.picture));
    }
    s.show(9);
    s.step();
    // text() compares whole strings, so neither the counter "9/10" nor the paragraph's "10 punten"
    // can match; this must be a separate "10" drawn at its own scale.
    ASSERT_TRUE(s.text("10"));
    EXPECT_EQ(s.text("10")->xscale, 1.5);
}

}  // namespace
