// The net: its kinds, the drop into place, grab and drag, the squash, the speed ramp, the tune
// and its room duties.
#include <cmath>
#include <limits>

#include "round/net_kinds.hpp"
#include "round/oven.hpp"
#include "round_fixture.hpp"
#include "shell/effects_objects.hpp"
#include "shell/rooms.hpp"

namespace game {
// Declared here for WaitsWhileHomeItemsStillFall, which fills a registry of its own. The signature
// has to match the definition, or the link fails.
void register_round(eng::Registry& reg);
}

namespace round_test {
namespace {

using game::obj_vangnet;

class Net : public Round {};

// Opens a new round for each index from 0 to 12, so a set-up step that runs for the wrong kind
// shows up as well as one that is missing.
TEST_F(Net, EachKindTakesItsSpriteFactorAndSetUp) {
    for (int i = 0; i < 13; ++i) {
        open({.net = double(i)});
        const game::NetKind& kind = game::net_kinds()[std::size_t(i)];
        obj_vangnet& n = net();
        EXPECT_TRUE(n.is_kind(kind.sprite)) << i;
        // Kind 4 expects 2, kind 5 expects 3 and the other eleven expect 1.
        EXPECT_EQ(n.muntenverdubbelen, i == 4 ? 2 : i == 5 ? 3 : 1) << i;
        EXPECT_EQ(g().halloweenskin, i == 9) << i;
        EXPECT_EQ(g().aantalrecycles, i == 1 ? 1 : 0) << i;
        EXPECT_EQ(w().exists(game::obj_oven::kName), i == 3) << i;
        EXPECT_EQ(n.discolanger, i == 8 ? 5 : 1) << i;
        if (i == 2) {
            // The start value varies, so only its range can be checked; both ends belong to it.
            EXPECT_TRUE(n.boerteller >= 40 && n.boerteller <= 50);
        }
        if (i == 10) {
            EXPECT_TRUE(n.timerkerstman >= 1800 && n.timerkerstman <= 2700);
        }
    }
}

TEST_F(Net, AnUnusableStoredIndexGivesThePlainNet) {
    // One past the last kind, below the first, between two kinds, and a NaN, which compares
    // unequal to everything.
    for (double bad : {13.0, -1.0, 2.5, std::numeric_limits<double>::quiet_NaN()}) {
        open({.net = bad});
        EXPECT_TRUE(net().is_kind(game::net_sprite::vangnet)) << bad;
        // NaN == NaN is false, so the NaN case needs isnan; the other three compare directly.
        EXPECT_TRUE(std::isnan(bad) ? std::isnan(g().selectednet)
                                    : g().selectednet == bad);  // left as stored
    }
}

TEST_F(Net, NoPowerUpCarriesIntoANewRound) {
    open();
    g().verdubbel = 2;
    g().antischimmel = true;
    // Destroying the net and creating another in the same room shows that the net's own creation
    // resets both values, without help from open().
    w().destroy(&net());
    w().create("obj_vangnet", 540, -400, "Speler");
    EXPECT_EQ(g().verdubbel, 1);
    EXPECT_FALSE(g().antischimmel);
}

TEST_F(Net, LandsOnTheFirstStepOfTwentyFiveNotAboveItsLine) {
    struct Case {
        int view_height;
        double y;
        // The net starts at -400 and falls 25 a step: 72 falls give 1400 and 85 give 1725. Each
        // expected count is one step more than the falls needed.
        int steps;
    } cases[] = {{1920, 1400, 73}, {2340, 1725, 86}};
    for (const Case& c : cases) {
        open({.view_height = c.view_height});
        EXPECT_EQ(land(), c.steps) << c.view_height;
        EXPECT_EQ(net().y, c.y);
        EXPECT_EQ(count("obj_distancetraveld"), 1);
        EXPECT_EQ(h->sound->play_count("snd_pop"), 1);
        EXPECT_TRUE(h->vibration.has("vibrate 200 100"));
        EXPECT_EQ(count("Parent_broodjes"), 0);
        h->run(30);
        EXPECT_EQ(net().y, c.y);  // and keeps that height
    }
}

TEST_F(Net, WaitsWhileHomeItemsStillFall) {
    // The round's types with a home item group, in a bare game room.
    eng::Registry reg;
    game::register_effect_objects(reg);
    game::register_round(reg);
    reg.add_group("Parent_mainmenu");
    // A plain GameObject is enough, because membership of Parent_mainmenu is all that holds the
    // net back.
    reg.add<game::GameObject>("home_item", {.parent = "Parent_mainmenu"});
    eng::Rooms rooms;
    rooms.add(eng::RoomDef{.name = "rm_game", .layers = game::standard_layers()});
    open({.registry = &reg, .rooms = &rooms});
    eng::Instance* item = w().create("home_item", 0, 0, "Instances");
    // Longer than the 73 steps a whole drop takes, so a net still at -400 has really waited.
    h->run(100);
    EXPECT_EQ(net().y, -400);
    EXPECT_FALSE(net().start);
    item->destroy();
    // The full 73 steps are still needed, so none of the drop was used up during the wait.
    EXPECT_EQ(land(), 73);
    EXPECT_EQ(net().y, 1400);
}

TEST_F(Net, AFingerSlidOntoTheNetGrabsItAndDragsItAnywhere) {
    open();
    land_and_settle();
    // Input is given first and takes effect in the next step, so each press, move or release here
    // is followed by one.
    h->press(900, 1400);  // beside the net
    h->step();
    EXPECT_FALSE(net().bewegen);
    EXPECT_EQ(net().x, 540);
    h->move(560, 1400);  // slid onto it
    h->step();
    EXPECT_TRUE(net().bewegen);
    h->move(20, 300);  // far off its outline: it still follows
    h->step();
    EXPECT_EQ(net().x, 20);
    // The finger is at 300, but the drag changes x only; y stays at the landing height.
    EXPECT_EQ(net().y, 1400);
    h->release(20, 300);
    h->step();
    // Had the grip outlived the release, the net would jump from 20 to 700 here.
    h->press(700, 1400);  // down elsewhere: the net stays
    h->step();
    EXPECT_EQ(net().x, 20);
}

TEST_F(Net, TheOvenStandsLeftOfTheFinger) {
    open({.net = 3});
    EXPECT_EQ(net().x, 515);
    land_and_settle();
    // The oven keeps 25 to the left of the finger: it rests at 540 - 25 = 515, and a finger at 800
    // puts it at 775.
    h->press(520, 1400);
    h->step();
    h->move(800, 1400);
    h->step();
    EXPECT_EQ(net().x, 775);
}

TEST_F(Net, WhilePausedItHoldsStillButKeepsItsGrip) {
    open();
    land_and_settle();
    h->press(540, 1400);
    h->step();
    g().pauze = g().pauze2 = true;
    // The finger moves during the pause. The first step after it takes the net straight to 300
    // with no new press, because bewegen stayed set.
    h->move(300, 1400);
    h->run(3);
    EXPECT_EQ(net().x, 540);
    EXPECT_TRUE(net().bewegen);
    g().pauze = g().pauze2 = false;
    h->step();
    EXPECT_EQ(net().x, 300);
}

TEST_F(Net, DuringTheBurpFreezeItStillFollowsTheFinger) {
    open();
    land_and_settle();
    // Set before the press, so both the grab and the drag have to work during the freeze.
    g().pauzezondervangnet = true;
    h->press(540, 1400);
    h->step();
    h->move(250, 1400);
    h->step();
    EXPECT_EQ(net().x, 250);
}

TEST_F(Net, TheBabyShowsFrameZeroWhileTheBurpFreezeHoldsItsPerks) {
    open({.net = 2});
    land();
    net().eten = true;
    // Starting from frame 2, one chewing step must give 3; the freeze then overrides the chewing
    // with frame 0.
    net().image_index = 2;
    h->step();
    EXPECT_EQ(net().frame(), 3);  // chewing
    g().pauzezondervangnet = true;
    h->step();
    EXPECT_EQ(net().frame(), 0);
}

TEST_F(Net, ASquashLastsSixStepsWhateverCatchesComeDuringIt) {
    // Each step adds 0.04 to the width and takes 0.05 from the height up to step 3, then undoes it
    // by step 6. The seventh entry checks that the net stays at rest.
    const double xs[] = {1.04, 1.08, 1.12, 1.08, 1.04, 1, 1};
    const double ys[] = {0.95, 0.90, 0.85, 0.90, 0.95, 1, 1};
    for (int again : {0, 2, 3, 5}) {  // a second catch: none, in the squash, in the recovery
        open();
        land_and_settle();
        // A caught snack also sets animatie, so a stray one would disturb the count of steps.
        hold_spawner();
        net().animatie = true;
        for (int s = 1; s <= 7; ++s) {
            // Zero never matches, since s starts at 1. A squash begun again at step 5 would show a
            // width of 1.08 instead of 1 at step 6.
            if (s == again) net().animatie = true;
            h->step();
            EXPECT_NEAR(net().image_xscale, xs[s - 1], 1e-9) << again << " step " << s;
            EXPECT_NEAR(net().image_yscale, ys[s - 1], 1e-9) << again << " step " << s;
        }
    }
}

// From one catch on, the expected pace fits 16.5 + 0.5 * log2(gevangen): 2 catches give 17, and 10
// give 16.5 + 1.661 = 18.161. Zero catches, where the logarithm has no value, give 16.5 too.
TEST_F(Net, SpeedRampByTheRoundsCatches) {
    struct Case {
        double gevangen, snelheid;
    } cases[] = {{0, 16.5}, {1, 16.5}, {2, 17}, {10, 18.161}, {100, 19.822}, {1000, 21.483}};
    open();
    EXPECT_EQ(net().snelheid, 16);
    land();
    EXPECT_EQ(net().snelheid, 16);  // until the first landed, unpaused step
    for (const Case& c : cases) {
        g().gevangen = c.gevangen;
        h->step();
        EXPECT_NEAR(net().snelheid, c.snelheid, 1e-3) << c.gevangen;
    }
    g().event = true;  // the disco holds the pace
    // Two catches would give 17, so a pace still at 21.483 proves that the event flag stopped the
    // calculation.
    g().gevangen = 2;
    h->step();
    EXPECT_NEAR(net().snelheid, 21.483, 1e-3);
}

TEST_F(Net, TheTuneWaitsForTheDiscoMusicAndResumesAfterThePause) {
    open();
    g().liedje = "snd_muziekje3";
    h->sound->play("snd_earthquake", 0, true, 1, 1);  // the start button's rumble
    land();
    EXPECT_EQ(h->sound->play_count("snd_muziekje3"), 0);
    w().create("obj_backgroundevent", 0, 0, "Achtergrondevent");  // keeps the disco music on
    // While this sound plays, the tune stays silent although the net has landed; stopping it lets
    // the tune start in the next step.
    h->sound->play("snd_event", 3, true, 1, 1);
    h->step();
    EXPECT_FALSE(h->sound->is_playing("snd_earthquake"));
    EXPECT_EQ(h->sound->play_count("snd_muziekje3"), 0);
    h->sound->stop("snd_event");
    h->step();
    // ASSERT rather than EXPECT, because the next line indexes the list of plays and must not run
    // on an empty one.
    ASSERT_EQ(h->sound->play_count("snd_muziekje3"), 1);
    EXPECT_EQ(h->sound->plays_of("snd_muziekje3")[0].priority, 3);
    g().pauze = g().pauze2 = true;
    h->step();
    EXPECT_TRUE(h->sound->is_paused("snd_muziekje3"));
    g().pauze = g().pauze2 = false;
    h->step();
    EXPECT_TRUE(h->sound->is_playing("snd_muziekje3"));
    EXPECT_FALSE(h->sound->is_paused("snd_muziekje3"));
    EXPECT_EQ(h->sound->play_count("snd_muziekje3"), 1);  // resumed, not started again
}

TEST_F(Net, NoTuneWithTheMusicOff) {
    open();
    g().muziek = false;
    land();
    // The extra steps give a late start time to show itself.
    h->run(5);
    EXPECT_EQ(h->sound->play_count(g().liedje), 0);
}

TEST_F(Net, LeavingTheRoomEndsTheRoundStartAndEmptiesTheDiscoBar) {
    open();
    // Both values are set away from their cleared state first, or the checks below would prove
    // nothing.
    g().spelbegonnen = true;
    g().scalepowerup = 0.5;
    w().goto_room("rm_home");
    h->step();
    EXPECT_FALSE(g().spelbegonnen);
    EXPECT_EQ(g().scalepowerup, 0);
    EXPECT_FALSE(w().exists("obj_vangnet"));
}

}  // namespace
}  // namespace round_test
