// The home buttons: when they act, when they must not, what the toggles click, store and buzz,
// what the start button sets off, and how the buttons fall away into the round.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "home/home_screen.hpp"
#include "shell/effects_objects.hpp"
#include "shell/home_buttons.hpp"

namespace {

using hometest::HomeScreen;
using hometest::Options;

using hometest::all_buttons;
using hometest::ButtonCase;

TEST(HomeButtons, AllTenAreHomeItemsThatLiveOnIntoTheRound) {
    HomeScreen s;
    for (const ButtonCase& c : all_buttons()) {
        eng::Instance& b = s.the(c.type);
        EXPECT_TRUE(b.is(game::Parent_mainmenu)) << c.type;
        // Persistence carries the buttons through the room change, so they can still be seen
        // falling in rm_game.
        EXPECT_TRUE(b.persistent) << c.type;
    }
    EXPECT_EQ(s.world().count(game::Parent_mainmenu), 11);  // with the logo
}

TEST(HomeButtons, AReleaseArmsAndTheActionComesInTheThirdStep) {
    for (const ButtonCase& c : all_buttons()) {
        SCOPED_TRACE(c.type);
        // Each button gets its own screen, because many of the actions leave home or change a
        // setting.
        HomeScreen s;
        s.tap_on(c.type);
        s.step();
        eng::Instance& b = s.the(c.type);
        // The pressed look appears in the step that takes in the release, two steps before the
        // action.
        EXPECT_TRUE(b.sprite_is(c.pressed_sprite));
        EXPECT_EQ(b.frame(), c.pressed_frame);
        EXPECT_FALSE(c.acted(s));
        // This second tap falls inside the countdown and must not push the action past the third
        // step.
        s.tap_on(c.type);  // a second release while armed
        s.step();
        EXPECT_FALSE(c.acted(s));
        s.step();
        EXPECT_TRUE(c.acted(s));
    }
}

// A toggle shows repeats well: acting twice would turn the music back on and look as if nothing
// had happened, so it is checked at the third step and again ten steps later.
TEST(HomeButtons, ASecondReleaseWhileArmedNeitherDelaysNorRepeats) {
    HomeScreen s;
    s.tap_on("obj_knop_muziek");
    s.step();
    s.tap_on("obj_knop_muziek");
    s.step(2);
    EXPECT_FALSE(s.g().muziek);
    s.step(10);
    EXPECT_FALSE(s.g().muziek);  // flipped once, not back
    auto& t = static_cast<game::SettingToggle&>(s.the("obj_knop_muziek"));
    // Back at rest, the countdown is off and reads its full 3 again, ready for the next press.
    EXPECT_FALSE(t.press.verslomeraan);
    EXPECT_EQ(t.press.verslomer, 3);
    EXPECT_TRUE(t.sprite_is("spr_knop_muziek_uit"));
}

// The flags that make the buttons inert, and which buttons each one holds.
TEST(HomeButtons, GatesHoldTheButtonsAndTheTapIsNotRemembered) {
    struct Gate {
        const char* name;
        bool game::Globals::*flag;
        bool holds_all;  // else only the achievements and leaderboard buttons
    };
    // spelbegonnen holds all ten buttons, geheimboer only two. The other eight are still tried
    // under geheimboer and must act as usual.
    for (const Gate& gate : {Gate{"spelbegonnen", &game::Globals::spelbegonnen, true},
                             Gate{"geheimboer", &game::Globals::geheimboer, false}}) {
        for (const ButtonCase& c : all_buttons()) {
            SCOPED_TRACE(std::string(gate.name) + " " + c.type);
            HomeScreen s;
            const bool held = gate.holds_all || std::string(c.type) == "obj_knop_achievements" ||
                              std::string(c.type) == "obj_knop_leaderboard";
            // Set before the tap, so the release is taken in with the gate already closed.
            s.g().*gate.flag = true;
            s.tap_on(c.type);
            s.step(3);
            EXPECT_EQ(c.acted(s), !held);
            if (!held) continue;
            // Opening the gate afterwards must not bring the tap back; five steps are more than a
            // countdown needs.
            s.g().*gate.flag = false;
            s.step(5);
            EXPECT_FALSE(c.acted(s));
        }
    }
}

// Pressed just after the start button: the countdown stands still and the button never acts,
// but falls with the others; the corner buttons fall showing their plain frame.
TEST(HomeButtons, ACountdownStopsWhenARoundIsBeingEntered) {
    struct Case {
        const char* type;
        const char* falling_sprite;
        int falling_frame;
    };
    // The corner buttons lose their pressed frame while falling: help and leaderboard show frame 1
    // when armed but 0 here. Shop and music keep their separate pressed sprites.
    for (const Case& c :
         {Case{"obj_knop_shop", "spr_knop_shop_muis", 0}, Case{"obj_knop_help", "spr_knop_help", 0},
          Case{"obj_knop_muziek", "spr_knop_muziek_aan_muis", 0},
          Case{"obj_knop_leaderboard", "spr_knop_leaderboard", 0}}) {
        SCOPED_TRACE(c.type);
        HomeScreen s;
        s.tap_on("obj_knop_start");
        s.step();
        s.tap_on(c.type);
        // The start button acts in the third step from its own release, which is only the second
        // step for the other button, so that countdown is cut short.
        s.step(2);
        ASSERT_TRUE(s.world().in_room("rm_game"));
        eng::Instance& b = s.the(c.type);
        const auto& press = static_cast<game::HomeButton&>(b).press;
        // The countdown is frozen, not cancelled: it is still switched on, with one count gone
        // from the resting 3.
        EXPECT_TRUE(press.verslomeraan);
        EXPECT_EQ(press.verslomer, 2);
        EXPECT_TRUE(b.sprite_is(c.falling_sprite));
        EXPECT_EQ(b.frame(), c.falling_frame);
        // Long enough for the buttons to fall out of the room. A countdown that went on would show
        // as a room change, music switched off or a leaderboard call, depending on the case.
        s.step(200);
        EXPECT_TRUE(s.world().in_room("rm_game"));
        EXPECT_TRUE(s.g().muziek);
        EXPECT_FALSE(s.h.games.has("show_leaderboard lb_highscore"));
        EXPECT_FALSE(s.world().exists(c.type));
    }
}

// Two buttons pressed a step apart: the first leaves the screen, the second must not act from
// the next room.
TEST(HomeButtons, AButtonStillCountingDownDoesNotActInTheNextRoom) {
    struct Case {
        const char* first;
        const char* second;
        const char* room;
    };
    // The first button changes the room in step 3, while the second, tapped a step later, would be
    // due in step 4, already in the other room.
    for (const Case& c : {Case{"obj_knop_shop", "obj_knop_start", "rm_shop"},
                          Case{"obj_knop_help", "obj_knop_muziek", "rm_help1"},
                          Case{"obj_knop_stats", "obj_knop_shop", "rm_stats"}}) {
        SCOPED_TRACE(c.second);
        HomeScreen s;
        s.tap_on(c.first);
        s.step();
        s.tap_on(c.second);
        s.step(2);
        ASSERT_TRUE(s.world().in_room(c.room));
        s.step(5);
        EXPECT_TRUE(s.world().in_room(c.room));
        EXPECT_FALSE(s.g().spelbegonnen);
        EXPECT_TRUE(s.g().muziek);
        // The home items are persistent, yet they must be gone in these rooms; only the round lets
        // them stay and fall.
        EXPECT_FALSE(s.world().exists(game::Parent_mainmenu));
    }
}

// Each toggle flipped off and on again, from the setting stored off; the clicks, the buzz and
// the stored value of each flip.
TEST(HomeButtons, TogglesClickStoreAndBuzzByTheirRules) {
    struct Case {
        const char* type;
        const char* key;
        bool game::Globals::*setting;
        bool sound_on;  // the sound setting, where it is not the one toggled
        int clicks_switching_on;
        int clicks_switching_off;
        bool buzzes_switching_on;
        const char* off_sprite;
        int off_frame;
    };
    // The rules are judged by the setting after the flip. Switching sound on clicks and switching
    // it off is silent; switching vibration on buzzes and switching it off does not. Music and
    // vibration click in both directions when sound is on and in neither when it is off.
    const Case cases[] = {
        {"obj_knop_muziek", "muziek", &game::Globals::muziek, true, 1, 1, false, "spr_knop_muziek_uit", 0},
        {"obj_knop_muziek", "muziek", &game::Globals::muziek, false, 0, 0, false, "spr_knop_muziek_uit", 0},
        {"obj_knop_geluid", "geluid", &game::Globals::geluid, false, 1, 0, false, "spr_knop_geluid_uit", 0},
        {"obj_knop_virbate", "vibratie", &game::Globals::vibratie, true, 1, 1, true, "spr_knop_vibratie", 2},
        {"obj_knop_virbate", "vibratie", &game::Globals::vibratie, false, 0, 0, true, "spr_knop_vibratie", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.sound_on ? " sound on" : " sound off"));
        Options o;
        o.stored.geluid = c.sound_on;
        // Only the setting under test is stored off; the other one stays on. For the sound toggle,
        // sound_on is itself the stored value, so it is false there.
        o.stored.muziek = std::string(c.key) != "muziek";
        o.stored.vibratie = std::string(c.key) != "vibratie";
        HomeScreen s(o);
        s.step();
        // The image follows the setting the screen opened with.
        EXPECT_TRUE(s.the(c.type).sprite_is(c.off_sprite));
        EXPECT_EQ(s.the(c.type).frame(), c.off_frame);

        // Drops the sounds of opening the screen, so that only this flip's click is counted.
        s.h.sound->clear_calls();
        s.tap_on(c.type);
        s.step(3);
        EXPECT_TRUE(s.g().*c.setting);
        // Read from the file right after the flip, so the setting must be saved then and not when
        // the screen is left.
        EXPECT_TRUE(s.stored_bool(c.key));
        EXPECT_EQ(s.h.sound->play_count("snd_button"), c.clicks_switching_on);
        EXPECT_EQ(s.h.vibration.count("vibrate 100 50"), c.buzzes_switching_on ? 1 : 0);

        s.h.sound->clear_calls();
        // The buzz of switching on has to be cleared, because the check after switching off
        // demands no vibration call whatsoever.
        s.h.vibration.clear();
        s.tap_on(c.type);
        s.step(3);
        EXPECT_FALSE(s.g().*c.setting);
        EXPECT_FALSE(s.stored_bool(c.key));
        EXPECT_EQ(s.h.sound->play_count("snd_button"), c.clicks_switching_off);
        EXPECT_TRUE(s.h.vibration.calls.empty());
        EXPECT_TRUE(s.the(c.type).sprite_is(c.off_sprite));
        EXPECT_EQ(s.the(c.type).frame(), c.off_frame);
    }
}

TEST(HomeButtons, StartEntersTheRoundWithShakeSoundsAndBuzzBySettings) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound and vibration on" : "sound and vibration off");
        Options o;
        o.stored.geluid = o.stored.vibratie = on;
        HomeScreen s(o);
        s.h.sound->clear_calls();
        s.tap_on("obj_knop_start");
        s.step(3);
        EXPECT_TRUE(s.world().in_room("rm_game"));
        EXPECT_TRUE(s.g().spelbegonnen);
        auto& shake = static_cast<game::obj_screenshake&>(s.the("obj_screenshake"));
        // The shake is read in the very step it was started, and all of its values must be as set.
        EXPECT_TRUE(shake.shake);
        EXPECT_EQ(shake.shake_time, 80);
        EXPECT_EQ(shake.shake_magnitude, 10);
        EXPECT_DOUBLE_EQ(shake.shake_fade, 0.1);
        EXPECT_EQ(s.h.sound->play_count("snd_button"), on ? 1 : 0);
        EXPECT_EQ(s.h.sound->play_count("snd_earthquake"), on ? 1 : 0);
        EXPECT_EQ(s.h.vibration.count("vibrate 2500 50"), on ? 1 : 0);
        // The total as well as the exact call is checked, so a second, ordinary button buzz on top
        // of the long one would fail.
        EXPECT_EQ(s.h.vibration.calls.size(), on ? 1u : 0u);
    }
}

TEST(HomeButtons, ShopRingsTheBellOnlyWhenItIsNotRingingAlready) {
    for (bool ringing : {false, true}) {
        HomeScreen s;
        if (ringing) s.h.sound->play("snd_bellshop", 1, true, 1, 1);
        // Only the record of calls is emptied. The bell started above still counts as ringing,
        // which is what must keep the shop button from playing it again.
        s.h.sound->clear_calls();
        s.tap_on("obj_knop_shop");
        s.step(3);
        EXPECT_TRUE(s.world().in_room("rm_shop"));
        EXPECT_EQ(s.h.sound->play_count("snd_bellshop"), ringing ? 0 : 1) << ringing;
    }
}

// From the step the start button acted in: every home item moves down 20..40 pixels a step,
// none is ever seen below y 2300, and all are gone before long.
TEST(HomeButtons, HomeItemsFallAwayIntoTheRound) {
    HomeScreen s;
    s.tap_on("obj_knop_start");
    s.step(3);
    ASSERT_TRUE(s.world().in_room("rm_game"));
    // Keyed by handle id, so each item is measured against its own last place even as others
    // disappear from the list.
    std::map<std::uint32_t, double> last;
    for (eng::Instance* i : s.world().all_of(game::Parent_mainmenu)) last[i->handle().id] = i->y;
    ASSERT_EQ(last.size(), 11u);
    std::map<int, int> seen_steps;
    int steps = 0;
    // The limit of 200 ends the loop if an item never leaves, and the checks after it then fail
    // instead of the test hanging.
    while (s.world().exists(game::Parent_mainmenu) && steps < 200) {
        s.step();
        ++steps;
        for (eng::Instance* i : s.world().all_of(game::Parent_mainmenu)) {
            const double dy = i->y - last.at(i->handle().id);
            EXPECT_GE(dy, 20) << i->type_name();
            EXPECT_LE(dy, 40) << i->type_name();
            EXPECT_EQ(dy, std::floor(dy));
            // An item that passes 2300 has to be removed within the same step, because the list is
            // read after the step has finished.
            EXPECT_LE(i->y, 2300) << i->type_name();
            last[i->handle().id] = i->y;
            ++seen_steps[int(dy)];
        }
    }
    EXPECT_FALSE(s.world().exists(game::Parent_mainmenu));
    // At the slowest fall of 20 pixels a step, an item starting at y 0 needs 115 steps to reach
    // 2300, so 120 leaves little to spare.
    EXPECT_LT(steps, 120);
    // Whole distances from 20 to 40 allow 21 different values; more than ten of them must turn up
    // among all the moves.
    EXPECT_GT(seen_steps.size(), 10u);  // a new roll each step, not one fixed speed
}

TEST(HomeButtons, CreatedButtonsKeepToTheBottomOfTheView) {
    struct Case {
        int view_height;
        double right_low, right_high, left_low;
    };
    // The positions are fixed distances from the bottom: 150 gives 1770 and 2190, and 287 gives
    // 1633 and 2053. The x values do not depend on the height.
    for (const Case& c : {Case{1920, 1770, 1633, 1770}, Case{2340, 2190, 2053, 2190}}) {
        SCOPED_TRACE(c.view_height);
        HomeScreen s({.view_height = c.view_height});
        const struct {
            const char* type;
            double x, y;
        } expected[] = {{"obj_knop_help", 936, c.right_low},
                        {"obj_knop_stats", 936, c.right_high},
                        {"obj_knop_discord", 33, c.left_low}};
        for (const auto& e : expected) {
            eng::Instance& b = s.the(e.type);
            EXPECT_EQ(b.x, e.x) << e.type;
            EXPECT_EQ(b.y, e.y) << e.type;
            EXPECT_EQ(b.layer, "Instances") << e.type;
        }
    }
}

// The placed left column stands on the bottom with the community button under it, so on a tall
// view it stays together.
TEST(HomeButtons, TheLeftColumnStaysTogetherOnEveryViewHeight) {
    for (const int view_height : {1920, 2100, 2340}) {
        SCOPED_TRACE(view_height);
        HomeScreen s({.view_height = view_height});
        EXPECT_EQ(s.the("obj_knop_achievements").y, view_height - 424);
        EXPECT_EQ(s.the("obj_knop_leaderboard").y, view_height - 287);
        EXPECT_EQ(s.the("obj_knop_discord").y, view_height - 150);
        EXPECT_EQ(s.the("obj_knop_achievements").x, 33);
        EXPECT_EQ(s.the("obj_knop_leaderboard").x, 33);
    }
}

}  // namespace
