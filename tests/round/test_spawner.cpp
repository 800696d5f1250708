// The spawner: the roll table, the pace of the three spawners and the weights over a long run.
#include <map>
#include <string>

#include "round/spawn_table.hpp"
#include "round_fixture.hpp"

namespace round_test {
namespace {

// Needs no round, since the table reads nothing but the ownership flags. Each roll from 1 to 100
// is tried once, so the tallies are exact percentages: 82 + 5 + 5 + 8 = 100. The gold and diamond
// snacks have no spoiled twin, so every spoiled roll falls back to the plain one.
TEST(SpawnTable, WithOnlyTheFirstStartSnacksOwned) {
    game::Globals g;
    g.goudenkwamboletbroodje = g.diamantenkwamboletbroodje = true;
    std::map<std::string, int> snacks, spoiled;
    for (int roll = 1; roll <= 100; ++roll) {
        snacks[game::snack_for_roll(g, roll)] += 1;
        spoiled[game::spoiled_for_roll(g, roll)] += 1;
    }
    EXPECT_EQ(snacks, (std::map<std::string, int>{{"obj_kwamboletbroodje", 82},
                                                  {"obj_goudenkwamboletbroodje", 5},
                                                  {"obj_diamantenkwamboletbroodje", 5},
                                                  {"obj_snoepje", 8}}));
    EXPECT_EQ(spoiled, (std::map<std::string, int>{{"obj_beschimmeldekwamboletbroodje", 100}}));
}

TEST(SpawnTable, AnOwnedSlotGivesItsSnackAndItsTwinIfItHasOne) {
    game::Globals g;
    g.bronzenkwamboletbroodje = g.kaasbroodje = g.kerststol = true;
    // Rolls 1 and 10 are the two ends of the cheese slot, and 11 starts a slot that is not owned
    // and falls back to the plain snack. The bronze snack at 61 is owned but has no twin of its
    // own.
    struct Case {
        int roll;
        const char* snack;
        const char* spoiled;
    } cases[] = {
        {61, "obj_bronzenkwamboletbroodje", "obj_beschimmeldekwamboletbroodje"},
        {1, "obj_kaasbroodje", "obj_beschimmeldekaasbroodje"},
        {10, "obj_kaasbroodje", "obj_beschimmeldekaasbroodje"},
        {11, "obj_kwamboletbroodje", "obj_beschimmeldekwamboletbroodje"},  // not owned
        {77, "obj_kerststol", "obj_beschimmeldkersstol"},
        {78, "obj_snoepje", "obj_beschimmeldekwamboletbroodje"},
        {100, "obj_kwamboletbroodje", "obj_beschimmeldekwamboletbroodje"},
    };
    for (const Case& c : cases) {
        // STREQ compares the text; a plain EQ on C strings would compare pointers.
        EXPECT_STREQ(game::snack_for_roll(g, c.roll), c.snack) << c.roll;
        EXPECT_STREQ(game::spoiled_for_roll(g, c.roll), c.spoiled) << c.roll;
    }
}

// A landed round whose snacks are taken away as soon as they appear, so it can run for long.
class Spawning : public Round {
protected:
    struct Spawned {
        int step;  // spawner steps since the landing
        std::string type;
    };
    // The fixed seed makes the draws repeat from run to run. The two flags are set before the
    // landing, so that the first spawn can already use them.
    void SetUp() override {
        open({.seed = 11});
        g().goudenkwamboletbroodje = g().diamantenkwamboletbroodje = true;
        land();
    }
    std::vector<Spawned> step_and_collect() {
        h->step();
        // Counted after the step, so the first step after the landing has number 1.
        ++steps;
        std::vector<Spawned> out;
        for (eng::Instance* i : w().all_of("Parent_broodjes")) {
            // The name is copied before the snack is destroyed, so the result stays valid
            // afterwards.
            out.push_back({steps, i->type_name()});
            i->destroy();
        }
        return out;
    }
    // Tells the two sorts apart by name alone: the types the spoiled rolls give all contain this
    // text.
    static bool normal(const Spawned& s) { return s.type.find("beschimmeld") == std::string::npos; }
    int steps = 0;
};

TEST_F(Spawning, FirstNormalSpawnOnThe55thStepFirstPeriodicSpoiledOnThe351st) {
    int first_normal = 0;
    bool periodic_seen = false;
    while (steps < 351) {
        for (const Spawned& s : step_and_collect()) {
            if (normal(s) && first_normal == 0) first_normal = s.step;
            if (steps == 351 && s.type == net().beschimmeldbroodje) periodic_seen = true;
        }
        if (steps == 350) {
            // At 350 the timer has only reached its limit; the spawn comes one step later, when it
            // also goes back to 0.
            EXPECT_EQ(net().spawntijdb, 350);
        }
    }
    EXPECT_EQ(first_normal, 55);
    EXPECT_EQ(net().spawntijdb, 0);
    EXPECT_TRUE(periodic_seen);
    // The first spoiled snack shortens the wait by 30 to 35, so the next limit lies between 315
    // and 320.
    EXPECT_GE(net().spawntijdblimit, 350 - 35);
    EXPECT_LE(net().spawntijdblimit, 350 - 30);
}

TEST_F(Spawning, PaceAndWeightsOverALongRun) {
    std::map<std::string, int> tally;
    int normals = 0, previous = 0, interval = 0;
    double limit_after_175 = 0;
    while (normals < 4000) {
        for (const Spawned& s : step_and_collect()) {
            if (!normal(s)) continue;
            tally[s.type] += 1;
            // After the loop this holds the gap between the last two normal spawns, which shows
            // the final pace in whole steps.
            interval = s.step - previous;
            previous = s.step;
            // Read right at the 175th spawn, since the limit goes on falling afterwards.
            if (++normals == 175) limit_after_175 = net().spawntimerlimit;
        }
    }
    EXPECT_NEAR(limit_after_175, 20, 1e-6);
    auto share = [&](const char* type) { return tally[type] / double(normals); };
    // The margins are a little over three standard deviations for 4000 draws: about 0.006 for a
    // share of 0.82, so 0.02 leaves room for chance.
    EXPECT_NEAR(share("obj_kwamboletbroodje"), 0.82, 0.02);
    EXPECT_NEAR(share("obj_goudenkwamboletbroodje"), 0.05, 0.012);
    EXPECT_NEAR(share("obj_diamantenkwamboletbroodje"), 0.05, 0.012);
    EXPECT_NEAR(share("obj_snoepje"), 0.08, 0.015);
    // Looking up a missing name in share() would add it at 0, so this check guards against a fifth
    // type; a missing one fails its share above.
    EXPECT_EQ(tally.size(), 4u);
    // By now the periodic spoiled snack has settled between 66 and 100, the extra one at 1 in 30.
    EXPECT_GT(net().spawntijdblimit, 65);
    EXPECT_LE(net().spawntijdblimit, 100);
    EXPECT_EQ(net().moeilijkerlimit, 30);
    // The last band ends a hair below 14; a snack still falls every 14 steps.
    EXPECT_NEAR(net().spawntimerlimit, 14, 0.0015);
    EXPECT_EQ(interval, 14);
}

TEST_F(Spawning, NothingMovesWhileThePauseOrTheDiscoHolds) {
    h->run(30);
    const double timer = net().spawntimer, periodic = net().spawntijdb;
    // Each flag is set alone and cleared before the next, so every one of the four has to hold the
    // spawner by itself.
    for (bool game::Globals::*flag : {&game::Globals::pauze, &game::Globals::pauzezondervangnet,
                                      &game::Globals::event, &game::Globals::eventpauze}) {
        g().*flag = true;
        for (int i = 0; i < 100; ++i) EXPECT_TRUE(step_and_collect().empty());
        g().*flag = false;
        // Equal to the value from before the 100 steps: the timers stand still rather than run on
        // without spawning.
        EXPECT_EQ(net().spawntimer, timer);
        EXPECT_EQ(net().spawntijdb, periodic);
    }
}

TEST_F(Spawning, AntiMouldHoldsBackTheSpoiledSnacksButNotTheirRamps) {
    g().antischimmel = true;
    int spoiled = 0;
    while (steps < 3000)
        for (const Spawned& s : step_and_collect()) spoiled += normal(s) ? 0 : 1;
    // Normal snacks may still appear; only the spoiled ones are counted.
    EXPECT_EQ(spoiled, 0);
    EXPECT_LT(net().moeilijkerlimit, 80);  // about 35 hits by now
    // Below its starting value, so the wait between spoiled snacks kept shrinking although none
    // appeared.
    EXPECT_LT(net().spawntijdblimit, 350);
}

}  // namespace
}  // namespace round_test
