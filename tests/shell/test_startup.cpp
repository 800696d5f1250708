// The first seconds: the controller's creation against the save file and the date, and the
// intro's timeline.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/intro.hpp"
#include "shell/save_file.hpp"
#include "tools/game_runner.hpp"

namespace {

using tools::GameRunner;

// A save file with the given values, written as the game writes it.
void write_save(const std::filesystem::path& dir,
                std::initializer_list<std::pair<std::string_view, game::SaveValue>> values) {
    headless::RecordingLog log;
    game::SaveFile s(dir, log);
    s.set_protection(2);
    s.load("0");  // the prefix comes with the load
    // The visit unpacks the variant, so set is called with the type the value really holds, a bool
    // or a double, and not with the variant.
    for (const auto& [k, v] : values) std::visit([&](auto x) { s.set(k, x); }, v);
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(s.save());
}

game::SaveFile read_save(const std::filesystem::path& dir) {
    // Static, so the log outlives the SaveFile that was made with it and is returned to the
    // caller.
    static headless::RecordingLog log;
    game::SaveFile s(dir, log);
    // An EXPECT, since ASSERT macros need a function that returns void.
    EXPECT_TRUE(s.load("0"));
    return s;
}

TEST(Startup, FirstStartWithoutAFile) {
    GameRunner r;
    // Set before start, because the start compares this date with the stored one and writes it to
    // the file.
    r.h.clock.date = {2026, 12, 26};
    r.start();
    const game::Globals& g = r.g();
    EXPECT_TRUE(g.muziek && g.geluid && g.vibratie);
    EXPECT_EQ(g.munten, 0);
    EXPECT_EQ(g.discotimer, 10);
    EXPECT_EQ(g.aantalspelopstarten, 1);
    EXPECT_TRUE(g.newDay);
    EXPECT_EQ(g.adslimit, 3);
    EXPECT_EQ(g.gamemagstarten, 1);
    // Owned from the first start: the gold and diamond snacks, the two nets.
    EXPECT_EQ(g.hoeveelbroodjes, 2);
    EXPECT_EQ(g.hoeveelvangnetten, 3);
    EXPECT_EQ(g.hoeveelmuziek, 1);
    EXPECT_EQ(g.hoeveelachtergrond, 1);
    EXPECT_EQ(g.hoeveelupgrades, 2);
    ASSERT_TRUE(std::filesystem::exists(r.h.save_dir() / "0save.ssave"));
    // A second SaveFile reads the folder, so these values come from the disk and not from the
    // running game's memory.
    game::SaveFile s = read_save(r.h.save_dir());
    EXPECT_EQ(s.get_number("aantalspelopstarten"), 1);
    EXPECT_EQ(s.get_number("adslimit"), 3);
    EXPECT_EQ(s.get_number("jaar"), 2026);
    EXPECT_EQ(s.get_number("maand"), 12);
    EXPECT_EQ(s.get_number("dag"), 26);
}

TEST(Startup, NewDayTable) {
    // A day is new when the year, the month or the day of the month is greater than the stored
    // one, each compared by itself. So from 20 February back to 25 January is new (25 > 20), while
    // from 31 to 30 January nothing is greater.
    struct Case {
        eng::LocalDate stored, today;
        bool new_day;
    } cases[] = {
        {{2025, 12, 31}, {2026, 1, 1}, true},    // the year is greater
        {{2026, 3, 15}, {2026, 3, 15}, false},   // same day
        {{2026, 2, 20}, {2026, 1, 25}, true},    // clock set back: the day 25 beats 20
        {{2026, 1, 31}, {2026, 1, 30}, false},
        {{2026, 1, 30}, {2026, 2, 1}, true},     // the month is greater
    };
    for (const Case& c : cases) {
        std::filesystem::path dir = std::filesystem::temp_directory_path() / "kw-newday";
        // Cleared first as well as last: a run that broke off may have left its save file here,
        // and every case uses the same folder.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The stored adslimit of 1 differs from the 3 a new day gives, so the checks below can
        // tell a refill from a value left alone.
        write_save(dir, {{"jaar", double(c.stored.year)}, {"maand", double(c.stored.month)},
                         {"dag", double(c.stored.day)}, {"adslimit", 1.0}});
        {
            // Scoped so that the runner is gone before its folder is removed.
            GameRunner r(tools::RunnerOptions{.save_dir = dir});
            r.h.clock.date = c.today;
            r.start();
            EXPECT_EQ(r.g().newDay, c.new_day) << c.today.year << "-" << c.today.month << "-" << c.today.day;
            EXPECT_EQ(r.g().adslimit, c.new_day ? 3 : 1);
            game::SaveFile s = read_save(dir);
            // Without a new day the stored date stays: from 31 to 30 January the file still says
            // 31, not 30.
            EXPECT_EQ(s.get_number("dag"), c.new_day ? c.today.day : c.stored.day);
            EXPECT_EQ(s.get_number("adslimit"), c.new_day ? 3 : 1);
        }
        std::filesystem::remove_all(dir);
    }
}

TEST(Startup, FirstStartItemsAreOwnedInMemoryWhileTheFileKeepsItsValue) {
    GameRunner r;
    // Written after the runner has made its save folder but before start, which is when the game
    // loads it.
    write_save(r.h.save_dir(), {{"goudenkwamboletbroodje", false}, {"koetsjietas", false},
                                {"goudenvangnet", false}, {"diamantenkwamboletbroodje", false},
                                {"discotimer", 18.0}, {"hartjetimer", 6.0}, {"aantalspelopstarten", 4.0}});
    r.start();
    EXPECT_TRUE(r.g().goudenkwamboletbroodje && r.g().diamantenkwamboletbroodje);
    EXPECT_TRUE(r.g().koetsjietas && r.g().goudenvangnet);
    EXPECT_EQ(r.g().hoeveelbroodjes, 2);
    // 18 and 6 are not last levels, so the count stays at the 2 of a first start.
    EXPECT_EQ(r.g().hoeveelupgrades, 2);  // only the last levels count
    // The stored 4 plus this start.
    EXPECT_EQ(r.g().aantalspelopstarten, 5);
    game::SaveFile s = read_save(r.h.save_dir());
    EXPECT_FALSE(s.get_bool("goudenkwamboletbroodje"));
    EXPECT_FALSE(s.get_bool("goudenvangnet"));
}

TEST(Startup, LastUpgradeLevelsAreCounted) {
    GameRunner r;
    // Both timers are at their last level here, which lifts the upgrades from 2 to 4. Each of the
    // four items adds one to the count of its own kind, for example kaasbroodje takes the snacks
    // from 2 to 3.
    write_save(r.h.save_dir(), {{"discotimer", 20.0}, {"hartjetimer", 5.5}, {"kaasbroodje", true},
                                {"oven", true}, {"muziekje3", true}, {"nacht", true}});
    r.start();
    EXPECT_EQ(r.g().hoeveelupgrades, 4);
    EXPECT_EQ(r.g().hoeveelbroodjes, 3);
    EXPECT_EQ(r.g().hoeveelvangnetten, 4);
    EXPECT_EQ(r.g().hoeveelmuziek, 2);
    EXPECT_EQ(r.g().hoeveelachtergrond, 2);
}

// The step at which the world leaves rm_begin, with an optional tap released at `tap_step`.
struct IntroRun {
    int left_at = -1;
    std::string to;
};
// A tap_step of 0 means no tap. The result keeps left_at at -1 and an empty room name if the intro
// is not left within 400 steps.
IntroRun run_intro(GameRunner& r, int tap_step) {
    if (tap_step > 0) {
        // Down and up fall in the same step, so the whole tap, release included, belongs to
        // tap_step.
        r.h.at(tap_step, {eng::InputEvent::Kind::down, 540, 960});
        r.h.at(tap_step, {eng::InputEvent::Kind::up, 540, 960});
    }
    r.start();
    for (int step = 1; step <= 400; ++step) {
        r.h.step();
        // Both rooms count as the intro, so going from one to the other does not end the run.
        if (!r.world().in_room("rm_begin") && !r.world().in_room("rm_beginvoorbegin"))
            return IntroRun{step, r.world().room_name()};
    }
    return {};
}

TEST(Intro, TimelineWithoutATap) {
    GameRunner r;
    IntroRun run = run_intro(r, 0);
    auto intro = r.h.sound->plays_of("snd_introkerst");
    auto hohoho = r.h.sound->plays_of("snd_hohoho");
    ASSERT_EQ(intro.size(), 1u);
    ASSERT_EQ(hohoho.size(), 1u);
    // Sound calls are stamped with the number of steps finished before them.
    EXPECT_EQ(intro[0].step + 1, 30u);
    EXPECT_EQ(hohoho[0].step + 1, 124u);
    EXPECT_EQ(run.left_at, 233);
    EXPECT_EQ(run.to, "rm_help1");  // a first start goes to the help pages
    EXPECT_FALSE(r.world().exists("obj_starter"));
    for (const char* a : {"ach_starts_1", "ach_starts_2", "ach_starts_3", "ach_starts_4"})
        EXPECT_EQ(r.h.games.count(std::string("increment ") + a + " 1"), 1) << a;
}

TEST(Intro, TapRule) {
    {
        GameRunner r;
        // Steps 29 and 30 are the two sides of the limit. The ignored tap must leave the timeline
        // unchanged, so the world leaves at 233 as it does without a tap.
        IntroRun run = run_intro(r, 29);  // too early: ignored
        EXPECT_EQ(run.left_at, 233);
    }
    {
        GameRunner r;
        IntroRun run = run_intro(r, 30);  // leaves at once, before the logo has grown
        EXPECT_EQ(run.left_at, 30);
        // stop_all has to be the last call: a sound started after it would play on into the next
        // room.
        EXPECT_EQ(r.h.sound->calls().back().op, "stop_all");
    }
}

TEST(Intro, LaterStartsShowATipAndGoHome) {
    GameRunner r;
    // This stored false is what makes the start a later one, with a tip in place of the notice and
    // rm_home in place of the help pages.
    write_save(r.h.save_dir(), {{"eerstekeerhetspelspelen", false}});
    r.start();
    r.h.run(2);
    auto* s = r.world().find<game::obj_starter>();
    ASSERT_NE(s, nullptr);
    const game::IntroTip& tip = game::intro_tip(s->tip);
    EXPECT_TRUE(r.h.canvas.drew_text(tip.text));
    EXPECT_FALSE(r.h.canvas.drew_text(game::kEpilepsyNotice));
    IntroRun run;
    // Counts on from the two steps already run, so the limit is again 400 steps in all.
    for (int step = 3; step <= 400 && r.world().in_room("rm_begin"); ++step) r.h.step();
    EXPECT_TRUE(r.world().in_room("rm_home"));
}

TEST(Intro, FirstStartShowsTheEpilepsyNotice) {
    GameRunner r;
    r.start();
    r.h.run(2);
    EXPECT_TRUE(r.h.canvas.drew_text(game::kEpilepsyNotice));
    EXPECT_EQ(game::intro_tip(7).scale, 0.75);
    for (int t = 1; t <= 6; ++t) EXPECT_EQ(game::intro_tip(t).scale, 0.6);
}

TEST(Intro, EveryTipIsCentredOnTheScreen) {
    for (int tip = 1; tip <= 7; ++tip) {
        SCOPED_TRACE(tip);
        GameRunner r;
        write_save(r.h.save_dir(), {{"eerstekeerhetspelspelen", false}});
        r.start();
        r.h.step();
        auto* s = r.world().find<game::obj_starter>();
        ASSERT_NE(s, nullptr);
        // The starter already holds a tip after the first step; replacing it before the second
        // makes that step draw the wanted one, so each tip is tested without relying on the
        // choice.
        s->tip = tip;
        r.h.step();
        const std::string text = game::intro_tip(tip).text;
        const auto texts = r.h.canvas.texts();
        // Searched from the back: if the same text is drawn more than once in the frame, as a
        // shadow under it would be, the last drawn one on top is checked.
        const auto it = std::find_if(texts.rbegin(), texts.rend(), [&](const auto& t) { return t.text == text; });
        ASSERT_NE(it, texts.rend());
        EXPECT_EQ(it->x, 540);
        EXPECT_EQ(it->y, 1725);
        EXPECT_EQ(it->halign, eng::HAlign::center);
        EXPECT_EQ(it->colour, eng::c_white);
    }
}

}  // namespace
