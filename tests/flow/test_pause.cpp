// Pausing a round: the pause button's gates, the menu, the countdown light and leaving the round.
#include "flow/flow_fixture.hpp"

namespace {

using flow::Flow;

// The flags are written straight into a landed round, so each case tests the button's condition
// without playing up to that state. A press that gets through shows as one click sound and as
// pauze2 set.
TEST(Pause, ButtonGates) {
    struct Case {
        const char* what;
        bool landed, paused, menu_open, opens;
    } cases[] = {
        {"a running round", true, false, false, true},
        {"before the net has landed", false, false, false, false},
        {"while already paused", true, true, false, false},
        {"while the menu is open", true, true, true, false},
    };
    // A new game for each case keeps the flags and sounds of one case out of the next.
    for (const Case& c : cases) {
        Flow f;
        f.into_landed_round();
        f.net()->start = c.landed;
        f.g().pauze = c.paused;
        f.g().pauze2 = c.menu_open;
        // The play count runs on from the start of the game, so only the difference across the tap
        // tells whether the button clicked.
        const int clicks = f.r.h.sound->play_count("snd_button");
        f.tap("obj_knop_settings");
        f.r.h.step();
        EXPECT_EQ(f.r.h.sound->play_count("snd_button") - clicks, c.opens ? 1 : 0) << c.what;
        // With the menu already open pauze2 stays true though the tap is refused; there the
        // missing click is what shows the refusal.
        EXPECT_EQ(f.g().pauze2, c.opens || c.menu_open) << c.what;
    }
}

TEST(Pause, OpeningPausesTheTuneAndSparesTheClick) {
    Flow f;
    f.into_landed_round();
    f.r.h.run(3);  // the tune has started
    ASSERT_TRUE(f.r.h.sound->is_playing(f.g().liedje));
    f.tap("obj_knop_settings");
    f.r.h.step();  // the button sets the flags and clicks
    f.r.h.step();  // the menu opens: its buttons, everything paused but the click
    EXPECT_TRUE(f.r.h.sound->is_paused(f.g().liedje));
    EXPECT_TRUE(f.w().exists("obj_knop_doorgaan_pauze"));
    EXPECT_EQ(f.w().count("obj_knop_muziek_pauze") + f.w().count("obj_knop_geluid_pauze") +
                  f.w().count("obj_knop_mainmenu_pauze") + f.w().count("obj_knop_restart_pauze"),
              4);
    EXPECT_FALSE(f.r.h.sound->is_paused("snd_button"));
    // Escape leaves the menu's freeze alone; the menu stays.
    f.r.h.key(eng::key_escape);
    f.r.h.step();
    EXPECT_TRUE(f.g().pauze);
    EXPECT_TRUE(f.g().pauze2);
}

// Where the snacks are: their positions in creation order.
std::vector<std::pair<double, double>> snack_places(Flow& f) {
    // Two results compare equal only if the same snacks stand at the same places in the same
    // order, so a fall, a spawn or a removal shows.
    std::vector<std::pair<double, double>> out;
    for (eng::Instance* s : f.w().all_of("Parent_broodjes")) out.emplace_back(s->x, s->y);
    return out;
}

TEST(Pause, EscapeUnderTheMenuLeavesTheRoundFrozen) {
    Flow f;
    f.into_landed_round();
    f.r.h.run(200);  // snacks are falling
    f.tap("obj_knop_settings");
    f.r.h.run(2);
    const auto places = snack_places(f);
    // Without a snack in the air the comparison at the end would hold for two empty lists and
    // prove nothing.
    ASSERT_FALSE(places.empty());
    const std::uint64_t spawned = f.w().count("Parent_broodjes");
    // Three presses of 40 steps each: a press that lifted the freeze even for one step fails at
    // that step, not only in the end state.
    for (int press = 0; press < 3; ++press) {
        f.r.h.key(eng::key_escape);
        for (int i = 0; i < 40; ++i) {
            f.r.h.step();
            ASSERT_TRUE(f.g().pauze && f.g().pauze2) << "press " << press << ", step " << i;
            ASSERT_TRUE(f.r.h.sound->is_paused(f.g().liedje)) << "press " << press << ", step " << i;
        }
    }
    EXPECT_EQ(snack_places(f), places) << "nothing fell behind the menu";
    EXPECT_EQ(std::uint64_t(f.w().count("Parent_broodjes")), spawned);
    EXPECT_TRUE(f.w().exists("obj_knop_doorgaan_pauze"));
}

// With the menu closed, Escape works on pauze alone: the first press freezes, the second resumes,
// and pauze2 stays false.
TEST(Pause, EscapeStillTogglesTheFreezeWithoutTheMenu) {
    Flow f;
    f.into_landed_round();
    f.r.h.key(eng::key_escape);
    f.r.h.step();
    EXPECT_TRUE(f.g().pauze);
    EXPECT_FALSE(f.g().pauze2);
    f.r.h.key(eng::key_escape);
    f.r.h.step();
    EXPECT_FALSE(f.g().pauze);
}

TEST(Pause, ContinueResumesAfterExactly220StepsWithTheNetJumpingToTheFinger) {
    Flow f;
    f.into_landed_round();
    auto* net = f.net();
    f.tap("obj_knop_settings");
    f.r.h.run(2);
    // Grab the net, then hold the finger elsewhere while the menu is up.
    f.r.h.press(net->x, net->y + 10);
    f.r.h.step();
    // The net can be taken while paused; only its movement waits for the freeze to end.
    ASSERT_TRUE(net->bewegen);
    const double before = net->x;
    f.r.h.release(net->x, net->y + 10);
    f.tap("obj_knop_doorgaan_pauze");
    f.r.h.step();  // the light is made; the menu closes
    ASSERT_TRUE(f.w().exists("obj_stoplicht"));
    EXPECT_FALSE(f.g().pauze2);
    f.r.h.press(net->x, net->y + 10);
    f.r.h.step();  // the finger takes the net while the round is still frozen
    f.r.h.move(900, net->y + 10);
    // The step that took the net was the light's first, so this loop covers steps 2 to 219 and the
    // one after it is the 220th.
    for (int i = 2; i < 220; ++i) {
        f.r.h.step();
        ASSERT_TRUE(f.g().pauze) << "step " << i;
        ASSERT_EQ(net->x, before) << "step " << i;
    }
    f.r.h.step();  // the 220th step of the light
    EXPECT_FALSE(f.g().pauze);
    EXPECT_FALSE(f.w().exists("obj_stoplicht"));
    // The net goes the whole way to the finger's 900 in the very step that ends the freeze.
    EXPECT_EQ(net->x, 900);
}

TEST(Pause, HomeAndRestartDropTheRound) {
    for (const char* button : {"obj_knop_mainmenu_pauze", "obj_knop_restart_pauze"}) {
        Flow f;
        f.into_landed_round();
        // Values a new round would not have, so that the checks below can tell a reset from fields
        // that were never touched.
        f.g().points = 40;
        f.g().verkregenmunten = 4;
        f.g().pauzezondervangnet = f.g().event = f.g().antischimmel = f.g().ads = true;
        f.g().scalepowerup = 0.5;
        f.tap("obj_knop_settings");
        f.r.h.run(2);
        // The home button has acted after one step, while restart needs the three of the press
        // pattern. The std::string makes the comparison go by text; two plain character pointers
        // would compare addresses.
        f.press(button, button == std::string("obj_knop_mainmenu_pauze") ? 1 : 3);
        EXPECT_EQ(f.g().points, 0) << button;
        EXPECT_EQ(f.g().verkregenmunten, 0) << button;
        EXPECT_FALSE(f.g().pauze || f.g().pauze2 || f.g().pauzezondervangnet || f.g().event ||
                     f.g().antischimmel || f.g().ads)
            << button;
        EXPECT_EQ(f.g().scalepowerup, 0) << button;
        EXPECT_FALSE(f.r.h.sound->is_playing(f.g().liedje)) << button;
        // The values are already reset before this step; the room is checked only after it.
        f.r.h.step();
        EXPECT_TRUE(f.w().in_room(button == std::string("obj_knop_mainmenu_pauze") ? "rm_home" : "rm_game"));
        EXPECT_EQ(f.g().aantalgamesgespeeld, 0) << "nothing booked";
    }
}

TEST(Pause, BackgroundOpensTheMenuButNotUnderTheOverlay) {
    Flow f;
    f.into_landed_round();
    f.r.h.background();
    f.r.h.foreground();
    f.r.h.step();
    EXPECT_TRUE(f.g().pauze && f.g().pauze2);
    // The first step sets the flags and the second brings the menu's buttons, as with a tap on the
    // pause button.
    f.r.h.step();
    EXPECT_TRUE(f.w().exists("obj_knop_doorgaan_pauze"));

    Flow o;
    o.into_landed_round();
    // The first miss spends the heart and the second brings the overlay.
    o.miss_a_snack();
    o.miss_a_snack();
    ASSERT_TRUE(o.w().exists("obj_adofzo"));
    o.r.h.background();
    o.r.h.foreground();
    o.r.h.step();
    EXPECT_FALSE(o.g().pauze2);
}

TEST(Pause, MenuToggleFlipsOnceAndStores) {
    Flow f;
    f.into_landed_round();
    f.tap("obj_knop_settings");
    f.r.h.run(2);
    const int clicks = f.r.h.sound->play_count("snd_button");
    f.tap("obj_knop_geluid_pauze");
    f.r.h.step();
    // A tap handled twice would flip the flag back to true and fail here.
    EXPECT_FALSE(f.g().geluid);
    EXPECT_EQ(f.r.h.sound->play_count("snd_button") - clicks, 1);  // switching sound off clicks
    // The value is read back from the save file, which the step has written by its end.
    EXPECT_FALSE(f.stored().get_bool("geluid"));
    f.tap("obj_knop_geluid_pauze");
    f.r.h.step();
    EXPECT_TRUE(f.g().geluid);
    // Still measured from the count before the first tap, so 1 means the second tap added no
    // click.
    EXPECT_EQ(f.r.h.sound->play_count("snd_button") - clicks, 1);  // switching it on is silent
    EXPECT_TRUE(f.stored().get_bool("geluid"));
}

}  // namespace
