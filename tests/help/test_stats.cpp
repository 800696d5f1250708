// The statistics page: its nine rows for a fresh install, the distance and time units, and the
// ways back home.
#include <gtest/gtest.h>

#include "help/help_fixture.hpp"

namespace {

using helptest::Stats;

// The rows are picked out by this colour, so other text on the page stays out of the count.
constexpr eng::Colour kGoud = 43750;

TEST(StatsPage, AFreshInstallShowsNoughtsButTheCurrentStart) {
    Stats s;
    const std::vector<std::string> expected = {
        "Totaal gevangen broodjes:  0", "Afstand afgelegd met netten:  0m",
        "Potjes gespeeld:  0",          "Keren opgestart:  1",
        "Beloningen ontvangen:  0",     "Ballonnen geknapt:  0",
        "Punten ooit gehaald:  0",      "Munten totaal:  0",
        "Tijd gespeeld:  0 Sec",
    };
    // The texts come in the order they were drawn, and the rows are compared by index, so the page
    // has to draw them from top to bottom.
    const auto rows = s.texts_in(kGoud);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t n = 0; n < rows.size(); ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_EQ(rows[n].text, expected[n]);
        EXPECT_EQ(rows[n].x, 200);
        // Rows stand 150 pixels apart, from 200 for the first to 1400 for the ninth.
        EXPECT_EQ(rows[n].y, 200 + 150 * double(n));
        EXPECT_EQ(rows[n].font, "fnt_fortnight4");
        EXPECT_EQ(rows[n].halign, eng::HAlign::left);
        EXPECT_EQ(rows[n].pass, eng::Pass::screen);
        // Compared with the first row instead of a fixed number, so the common scale may change
        // but no row may differ from the others or be stretched.
        EXPECT_EQ(rows[n].xscale, rows[0].xscale);  // one scale for every row
        EXPECT_EQ(rows[n].yscale, rows[0].xscale);
    }
    const auto page = s.h().canvas.sprites_named("spr_stats");
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0].x, 0);
    EXPECT_EQ(page[0].y, 0);
}

// Each value shows in its row with its unit, as the page draws it.
TEST(StatsPage, DistanceAndTimeTakeTheirUnits) {
    struct Case {
        // A pointer to member lets one loop set a different global in each case.
        double game::Globals::*value;
        double amount;
        const char* row;
    };
    // Whole results show no decimals, others two. From 10000 on, distance is divided by 1000, so
    // 12345.6 gives 12.35km. Time counts 60 to the second: 90 is 1.50 Sec, 3600 is 1 Min and
    // 216000 is 1Uur. The unit is chosen before rounding, so 215999 still reads 60.00 Min.
    const Case cases[] = {
        {&game::Globals::distancetraveld, 9999.5, "Afstand afgelegd met netten:  9999.50m"},
        {&game::Globals::distancetraveld, 10000, "Afstand afgelegd met netten:  10km"},
        {&game::Globals::distancetraveld, 12345.6, "Afstand afgelegd met netten:  12.35km"},
        {&game::Globals::tijdgespeeld, 90, "Tijd gespeeld:  1.50 Sec"},
        {&game::Globals::tijdgespeeld, 3599, "Tijd gespeeld:  59.98 Sec"},
        {&game::Globals::tijdgespeeld, 3600, "Tijd gespeeld:  1 Min"},
        {&game::Globals::tijdgespeeld, 215999, "Tijd gespeeld:  60.00 Min"},
        {&game::Globals::tijdgespeeld, 216000, "Tijd gespeeld:  1Uur"},
        {&game::Globals::tijdgespeeld, 324000, "Tijd gespeeld:  1.50Uur"},
        {&game::Globals::gevangentotaal, 1234, "Totaal gevangen broodjes:  1234"},
        {&game::Globals::aantalads, 7, "Beloningen ontvangen:  7"},
    };
    // Values set by earlier cases stay in place, which does no harm because each case looks for
    // one complete row text.
    Stats s;
    for (const Case& c : cases) {
        s.g().*c.value = c.amount;
        s.step();
        EXPECT_TRUE(s.text(c.row)) << c.row;
    }
}

// The back button acts at once on a release over it, the back key likewise; both click.
TEST(StatsBack, ReleaseOverTheButtonOrTheBackKeyLeadsHome) {
    struct Case {
        const char* way;
        bool sound;
    };
    for (const Case& c :
         {Case{"release", true}, Case{"back key", true}, Case{"release", false}, Case{"back key", false}}) {
        SCOPED_TRACE(std::string(c.way) + (c.sound ? ", sound on" : ", sound off"));
        Stats s;
        // The sound setting decides only about the click; with it off, both ways must still lead
        // home.
        s.g().geluid = c.sound;
        const int clicks = s.clicks();
        if (std::string(c.way) == "release")
            s.tap_on("obj_knop_teruguitstats");
        else
            s.h().key(eng::key_back);
        // A single step has to be enough, unlike the buttons that count down before they act.
        s.step();
        EXPECT_TRUE(s.home());
        EXPECT_EQ(s.clicks(), clicks + (c.sound ? 1 : 0));
    }
}

TEST(StatsBack, StaysInTheCornerAndShowsItsPressedImageOnlyUnderThePointer) {
    Stats s;
    const int clicks = s.clicks();
    auto& back = s.the("obj_knop_teruguitstats");
    // Moves the button away from its corner to show that the next step puts it back. The press at
    // 100, 100 then counts as over the button.
    back.x = 400;
    back.y = 700;
    s.h().press(100, 100);  // over the button in its corner
    s.step();
    EXPECT_EQ(back.x, 0);
    EXPECT_EQ(back.y, 0);
    EXPECT_EQ(back.frame(), 1);
    // The pointer is dragged off while still held down, which must bring the plain image back at
    // once.
    s.h().move(540, 900);
    s.step();
    EXPECT_EQ(back.frame(), 0);
    s.h().release(540, 900);
    // A release away from the button does not count, although the press began on it; the extra
    // steps leave time for a delayed action to show.
    s.step(3);
    EXPECT_TRUE(s.w().in_room("rm_stats"));
    EXPECT_EQ(s.clicks(), clicks);
}

}  // namespace
