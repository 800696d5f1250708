// The disco: the bar's fill by catches, the disco's length, the sweep, the drops every 10 steps,
// the backdrop and the music, the achievement counter, the calm after it, the pause, and the
// round-end overlay cutting a disco short.
#include <map>
#include <string>

#include "flow/flow_fixture.hpp"
#include "round/disco.hpp"
#include "round/good_snacks.hpp"
#include "round/twin_snack.hpp"
#include "round/twin_snack_table.hpp"
#include "round_fixture.hpp"

namespace round_test {
namespace {

using game::obj_backgroundevent;
using game::obj_powerupbalk;

// The snacks in these tests are the ones a test places or the disco drops, since the net's spawner
// is held from the start.
class Disco : public Round {
protected:
    void start(RoundOptions o = {}) {
        open(o);
        land();
        hold_spawner();  // the calm's flag holds only the net's spawner, not the disco
    }
    obj_powerupbalk& bar() { return *w().find<obj_powerupbalk>(); }
    // The snack starts one pixel above the net and is caught within the one step, adding 0.01 to
    // the bar.
    void catch_one() {
        put("obj_kwamboletbroodje", net().x, net().y - 1);
        h->step();
    }
    // Steps from a full bar until the disco is over.
    int disco_length() {
        // The first step starts the disco and already belongs to its length, hence the + 1 on
        // return: a 600-step disco leaves the loop with 599. The cap of 5000 keeps a disco that
        // does not end from hanging the test.
        g().scalepowerup = 1;
        int steps = 0;
        h->step();
        while (g().event && steps < 5000) {
            ++steps;
            h->step();
        }
        return steps + 1;
    }
    // Runs a step and takes away the drops it made, by name.
    std::map<std::string, int> drops_in(int steps) {
        std::map<std::string, int> out;
        for (int s = 0; s < steps; ++s) {
            h->step();
            for (eng::Instance* i : w().all_of("Parent_disco")) {
                // Each drop is removed as soon as it is counted, so the next step cannot count it
                // again and the net cannot catch it.
                out[i->type_name()] += 1;
                i->destroy();
            }
        }
        return out;
    }
};

TEST(DiscoDropTable, EachRollByItsOwnedFlagElseTheMainTwin) {
    game::Globals none, all;
    // owned points to a flag in Globals and is null for a row without one, so it is tested before
    // it is followed.
    for (const game::TwinRow& r : game::twin_rows())
        if (r.owned) all.*r.owned = true;
    std::map<std::string, int> shares;
    // All hundred rolls are tried, so a share is also a percentage. Without any owned snack each
    // roll falls back to the main twin.
    for (int roll = 1; roll <= 100; ++roll) {
        EXPECT_STREQ(game::twin_for_roll(none, roll).disco, "obj_kwamboletspeciaal") << roll;
        shares[game::twin_for_roll(all, roll).disco] += 1;
    }
    EXPECT_EQ(shares.at("obj_kaasbroodjespeciaal"), 10);
    EXPECT_EQ(shares.at("obj_kaasstengelspeciaal"), 8);
    EXPECT_EQ(shares.at("obj_fantasiebroodjespeciaal"), 2);
    EXPECT_EQ(shares.at("obj_kerststolspeciaal"), 5);
    EXPECT_EQ(shares.at("obj_kwamboletspeciaal"), 35);
    // The kerststol has five rolls: 61 is one of them, and 66 already belongs to the main twin,
    // whose 35 rolls fit 66 to 100.
    EXPECT_STREQ(game::twin_for_roll(all, 61).gold, "obj_kerststolgoud");
    EXPECT_STREQ(game::twin_for_roll(all, 66).gold, "obj_kwamboletbroodjegoud");
}

TEST_F(Disco, TheHundredthCatchFillsTheBarAndTheDiscoStartsAtItsNextStep) {
    start();
    for (int i = 0; i < 99; ++i) catch_one();
    EXPECT_FALSE(g().event);
    catch_one();
    EXPECT_FALSE(g().event);  // the bar stepped before the catch
    // Compared with a tolerance, because a hundred additions of 0.01 need not give exactly 1 in
    // floating point.
    EXPECT_TRUE(eng::approx_ge(g().scalepowerup, 1));
    h->step();
    EXPECT_TRUE(g().event);
    EXPECT_TRUE(g().antischimmel);
    EXPECT_EQ(h->sound->play_count("snd_barfull"), 1);
    // The drain begins in the starting step itself.
    EXPECT_LT(g().scalepowerup, 1);
}

TEST_F(Disco, ItsLengthIsTheDiscoTimeFiveSecondsMoreWithTheBasket) {
    struct Case {
        double discotimer, net;
        // The timer counts seconds of 60 steps: 12 gives 720, and net 8 adds 300 to make 1020. A
        // timer of 0 falls back to ten seconds, 600 steps.
        int steps;
    } cases[] = {{10, 0, 600}, {12, 0, 720}, {20, 5, 1200}, {10, 8, 900}, {12, 8, 1020}, {0, 0, 600}};
    for (const Case& c : cases) {
        start({.net = c.net, .discotimer = c.discotimer});
        // start() leaves this flag set to hold the spawner. It is cleared so that finding it set
        // afterwards proves the disco's end raised it.
        g().eventpauze = false;
        EXPECT_EQ(disco_length(), c.steps) << c.discotimer << " net " << c.net;
        EXPECT_TRUE(g().eventpauze);
        EXPECT_EQ(g().scalepowerup, 0);
        EXPECT_FALSE(g().antischimmel);
        EXPECT_EQ(bar().timer, c.steps);  // full again for the next one
        g().eventpauze = false;
        // The second run shows that the end refilled the timer and left nothing behind that
        // shortens the next disco.
        EXPECT_EQ(disco_length(), c.steps) << "again";
    }
}

TEST_F(Disco, OverFullTheStartRunsUntilTheDrainTakesItBelowFull) {
    start();
    g().scalepowerup = 0.99;
    put("obj_kwamboletbroodje", net().x, net().y - 1);
    catch_one();  // two catches in one step: 1.01
    // The start repeats on each step that finds the bar full. Over 600 steps the drain is about
    // 0.0017 a step, so 1.01 is down to 1.00 after six steps: seven steps see a full bar and the
    // sound plays seven times.
    h->run(20);
    EXPECT_EQ(h->sound->play_count("snd_barfull"), 7);
}

TEST_F(Disco, EveryDiscoStepSweepsTheGoodAndSpoiledSnacksForNothing) {
    start();
    g().scalepowerup = 1;
    h->step();
    ASSERT_TRUE(g().event);
    put("obj_kaasbroodje", 300, 100);
    // The spoiled snack lies on the net, where a catch would count, while the good one is far
    // above it. Both go in the same step, and neither points nor the heart change.
    put("obj_beschimmeldekaasbroodje", net().x, net().y + 10);
    put("obj_snoepje", 800, 100);
    h->step();
    EXPECT_EQ(count("Parent_goede"), 0);
    EXPECT_EQ(count("Parent_bedorven"), 0);
    EXPECT_EQ(count("obj_snoepje"), 1);  // not a good snack
    EXPECT_EQ(g().points, 0);
    EXPECT_EQ(g().pointsindegame, 0);
    EXPECT_FALSE(heart().hartverloren);
}

TEST_F(Disco, ADropEveryTenStepsFromTheTenthToTheLast) {
    struct Case {
        double net;
        const char* only;
    } cases[] = {{0, "obj_kwamboletspeciaal"}, {5, "obj_kwamboletbroodjegoud"}};
    for (const Case& c : cases) {
        start({.net = c.net});
        g().scalepowerup = 1;
        // These nine steps include the one that starts the disco, so the next step is the disco's
        // tenth.
        EXPECT_TRUE(drops_in(9).empty());
        EXPECT_EQ(drops_in(1), (std::map<std::string, int>{{c.only, 1}}));
        // 590 more steps complete the 600 and bring 59 drops, 60 in all. The 300 steps after them
        // bring none.
        const auto rest = drops_in(590);
        EXPECT_FALSE(g().event);
        EXPECT_EQ(rest, (std::map<std::string, int>{{c.only, 59}}));  // the last on the final step
        EXPECT_TRUE(drops_in(300).empty());
        EXPECT_GE(bar().dropx, 100);
        EXPECT_LE(bar().dropx, 980);
    }
}

TEST_F(Disco, OwnedSnacksDropTheirTwins) {
    start();
    g().kaasbroodje = g().kerststol = true;
    g().scalepowerup = 1;
    const auto drops = drops_in(600);
    int all = 0;
    for (const auto& [name, n] : drops) all += n;
    // The number of drops depends on the length alone; owning snacks only changes which twins
    // fall. At 10 and 5 rolls in a hundred, 60 drops average six of the first twin and three of
    // the second.
    EXPECT_EQ(all, 60);
    EXPECT_GT(drops.at("obj_kaasbroodjespeciaal"), 0);
    EXPECT_GT(drops.at("obj_kerststolspeciaal"), 0);
    // The two owned twins and the main one, which still takes the rolls of the snacks not owned.
    EXPECT_EQ(drops.size(), 3u);
}

TEST_F(Disco, TheAchievementCountsTwinCatchesFromTheStart) {
    struct Case {
        double net;
        int needed;
    } cases[] = {{0, 56}, {8, 102}, {5, 56}};
    for (const Case& c : cases) {
        start({.net = c.net});
        net().x = -2000;  // the drops fall past
        g().scalepowerup = 1;
        // The needed count is set when the disco starts, so it can be read only after this step.
        h->step();
        EXPECT_EQ(bar().achievementdisco, c.needed);
        const char* twin = c.net == 5 ? "obj_kwamboletbroodjegoud" : "obj_kwamboletspeciaal";
        for (int i = 0; i < c.needed; ++i) {
            EXPECT_FALSE(g().discoachievement) << c.net << " " << i;
            // Placed right on the net, wherever that is, so each pass makes one catch that counts
            // although the net is out of the drops' way.
            put<game::TwinSnack>(twin, net().x, net().y);
            h->step();
        }
        // The bar steps before the snacks, so it sees the last catch one step later.
        h->step();
        EXPECT_TRUE(g().discoachievement) << c.net;
        // Cleared so that the next case cannot pass on this one's result.
        g().discoachievement = false;
    }
}

TEST_F(Disco, APauseHoldsTheDiscoWhileTheBackdropFlashesOn) {
    start();
    net().x = -2000;
    g().scalepowerup = 1;
    // 25 steps put two drops on screen, from steps 10 and 20. The 50 paused steps would otherwise
    // have brought five more.
    h->run(25);
    ASSERT_TRUE(w().exists(obj_backgroundevent::kName));
    const double fill = g().scalepowerup, timer = bar().timer;
    const int drops = count("Parent_disco");
    auto* backdrop = w().find<obj_backgroundevent>();
    const double age = backdrop->stepskip;
    g().pauze = true;
    h->run(50);
    EXPECT_EQ(g().scalepowerup, fill);
    EXPECT_EQ(bar().timer, timer);
    EXPECT_EQ(count("Parent_disco"), drops);
    EXPECT_EQ(backdrop->stepskip, age + 50);
    g().pauze = false;
    h->step();
    // The timer goes on from where it stood, one step at a time, without making up for the pause.
    EXPECT_EQ(bar().timer, timer - 1);
}

TEST_F(Disco, TheBackdropLastsAtLeast120StepsThenUntilTheLastDiscoSnack) {
    start();
    net().x = -2000;
    g().scalepowerup = 1;
    h->step();
    auto* backdrop = w().find<obj_backgroundevent>();
    ASSERT_NE(backdrop, nullptr);
    const eng::Colour first = backdrop->kleur;
    // The colour holds for six steps after the one that made the backdrop and changes on the
    // seventh.
    h->run(6);
    EXPECT_EQ(backdrop->kleur, first);
    h->step();
    EXPECT_EQ(backdrop->kleur, game::next_disco_colour(first));
    // By now 608 steps have run since the start, far past the 120-step minimum, so only the
    // falling disco snacks keep the backdrop up.
    h->run(600);  // the disco is over; its last drop still falls
    ASSERT_FALSE(g().event);
    ASSERT_TRUE(w().exists("Parent_disco"));
    EXPECT_TRUE(w().exists(obj_backgroundevent::kName));
    EXPECT_TRUE(h->sound->is_playing("snd_event"));
    w().destroy_all("Parent_disco");
    h->step();
    EXPECT_FALSE(w().exists(obj_backgroundevent::kName));
    // The music outlives the backdrop by one step: it stops in the step after the backdrop is
    // gone.
    h->step();
    EXPECT_FALSE(h->sound->is_playing("snd_event"));
}

TEST_F(Disco, TheColoursCycleRedBlueLimeYellowMagenta) {
    eng::Colour c = eng::c_red;
    // Ending on red again proves that the cycle closes after five colours.
    const eng::Colour order[] = {eng::c_blue, eng::c_lime, eng::c_yellow, eng::c_fuchsia, eng::c_red};
    for (eng::Colour next : order) {
        c = game::next_disco_colour(c);
        EXPECT_EQ(c, next);
    }
}

TEST_F(Disco, TheMusicTakesTheTunesPlaceOnlyWithMusicOn) {
    for (bool muziek : {true, false}) {
        start();
        g().muziek = muziek;
        h->run(3);
        // The tune need not be playing, so its pause is checked only if it was. It is paused
        // rather than stopped, which keeps its place.
        const bool tune = h->sound->is_playing(g().liedje);
        g().scalepowerup = 1;
        h->step();
        EXPECT_EQ(h->sound->is_playing("snd_event"), muziek);
        if (tune) {
            EXPECT_TRUE(h->sound->is_paused(g().liedje));
        }
        // The sound of the full bar is an effect and plays with the music off too.
        EXPECT_EQ(h->sound->play_count("snd_barfull"), 1);
    }
}

TEST_F(Disco, TheRoundEndOverlayCutsADiscoShortWithoutTheCalm) {
    start();
    g().eventpauze = false;  // the disco holds the spawner itself
    net().x = -2000;
    g().scalepowerup = 1;
    h->run(100);
    ASSERT_TRUE(g().event);
    // No step runs between this and the checks, so creating the overlay must itself end the disco.
    // The spawner's flag was cleared above, so finding it still clear shows that no calm began.
    w().create("obj_adofzo", 0, 0, "Menu");
    EXPECT_FALSE(g().event);
    EXPECT_FALSE(g().eventpauze);
    EXPECT_FALSE(g().antischimmel);
    EXPECT_EQ(g().scalepowerup, 0);
    EXPECT_EQ(bar().timer, 600);
    // The continue: the next disco has its full time.
    w().destroy_all("obj_adofzo");
    g().pauze = false;
    // The 100 steps already spent do not count against the next disco: it lasts 600 steps, not
    // 500.
    EXPECT_EQ(disco_length(), 600);
}

// With the controller: the calm after a disco, counted in its own step.
TEST(DiscoCalm, NoSpawningFor180StepsAfterADisco) {
    // Uses the whole game flow instead of the Round fixture, because the controller is what counts
    // the calm down.
    flow::Flow f;
    f.into_landed_round();
    f.net()->x = -2000;
    f.g().scalepowerup = 1;
    // The guard ends the wait after 2000 steps if the calm does not come; the assertion below then
    // reports it.
    int guard = 0;
    while (!f.g().eventpauze && guard++ < 2000) f.r.h.step();
    ASSERT_TRUE(f.g().eventpauze);
    f.w().destroy_all("Parent_disco");
    const double spawntimer = f.net()->spawntimer;
    int calm = 0;
    while (f.g().eventpauze && calm < 1000) {
        // Counted before the step, so the step that clears the flag belongs to the 180. While the
        // flag is up the spawn timer must stand still; it moves by one in the last step because
        // the flag falls before the net takes its turn.
        ++calm;
        f.r.h.step();
        if (f.g().eventpauze) {
            EXPECT_EQ(f.net()->spawntimer, spawntimer);
        }
        EXPECT_FALSE(f.w().exists("Parent_broodjes"));
    }
    EXPECT_EQ(calm, 180);
    EXPECT_EQ(f.net()->spawntimer, spawntimer + 1);  // the spawner runs again in the calm's last step
}

}  // namespace
}  // namespace round_test
