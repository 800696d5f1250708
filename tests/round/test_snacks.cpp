// The good snacks and the candy cane: catch boxes, loss lines, scoring, the marked snack, the
// trails and the sum of the points in play.
#include <cmath>

#include "round/candy_cane.hpp"
#include "round/good_snacks.hpp"
#include "round/net_kinds.hpp"
#include "round/particles.hpp"
#include "round/pop_ups.hpp"
#include "round_fixture.hpp"
#include "shell/effects_objects.hpp"

namespace round_test {
namespace {

using game::GoodSnack;

// Shared set-up for snacks placed by hand. Many tests also set pauze after start(): falling then
// stops while the catch and loss checks go on, so positions can be tested to half a pixel.
class Snacks : public Round {
protected:
    void start(double net_index = 0) {
        open({.net = net_index});
        land();
        hold_spawner();
    }
    GoodSnack* at_net(const char* type = "obj_kwamboletbroodje") {
        // One pixel above the net, inside the catch box of every kind, so the next step catches
        // it.
        return put<GoodSnack>(type, net().x, net().y - 1);
    }
    // The base points of the good snacks alive.
    double base_points_alive() {
        // Added up afresh from the kinds, independently of the running sum in pointsindegame that
        // it is compared with. The cast relies on every member of Parent_goede being a GoodSnack.
        double sum = 0;
        for (eng::Instance* i : w().all_of("Parent_goede"))
            sum += static_cast<GoodSnack*>(i)->kind().base_points;
        return sum;
    }
};

TEST_F(Snacks, TheCatchBoxByNetKindHasStrictEdges) {
    struct Case {
        // xxx is the right edge of the catch box and yyy how far it reaches above the net. The
        // left edge at -130 and the lower one at 70 are the same for every kind.
        double net, xxx, yyy;
    } kinds[] = {{0, 110, 2}, {1, 110, 2}, {2, 110, 8}, {3, 160, 2},  {4, 110, 2},  {5, 110, 2}, {6, 185, 2},
                 {7, 110, 2}, {8, 185, 2}, {9, 110, 2}, {10, 185, 2}, {11, 110, 2}, {12, 160, 2}};
    for (const Case& k : kinds) {
        start(k.net);
        g().pauze = true;  // the snacks hang where they are put; the box test runs anyway
        struct Edge {
            // Each edge is tried on the line and half a pixel inside it. For net 3, 160 to the
            // right is missed and 159.5 is caught.
            double dx, dy;
            bool caught;
        } edges[] = {{-130, 30, false},  {-129.5, 30, true},      {k.xxx, 30, false}, {k.xxx - 0.5, 30, true},
                     {0, -k.yyy, false}, {0, -k.yyy + 0.5, true}, {0, 70, false},     {0, 69.5, true}};
        for (const char* type : {"obj_kwamboletbroodje", "obj_snoepje"}) {
            for (const Edge& e : edges) {
                // Catches add up over the whole loop, so only a rise during this step tells
                // whether this snack was caught.
                const double before = g().gevangen;
                eng::Instance* s = put(type, net().x + e.dx, net().y + e.dy);
                h->step();
                EXPECT_EQ(g().gevangen > before, e.caught)
                    << type << " net " << k.net << " at " << e.dx << ", " << e.dy;
                EXPECT_EQ(alive(s), !e.caught);
                // A missed snack would otherwise hang there for the rest of the round; a caught
                // one has already gone.
                if (alive(s)) s->destroy();
            }
        }
    }
}

TEST_F(Snacks, EachIsMissedAtItsLossLine) {
    start();
    // With falling stopped, each snack is judged exactly at the height where it was put.
    g().pauze = true;
    for (const game::GoodSnackKind& k : game::good_snack_kinds()) {
        const bool short_line =
            std::string(k.name) == "obj_saucijzenbroodje" || std::string(k.name) == "obj_worstenbroodje";
        // The two short ones are lost at the bottom of the view itself, the others 100 below it.
        const double line = w().view_height() + (short_line ? 0 : 100);
        // Cleared for every kind, or the first loss would make the check pass for all that follow.
        heart().hartverloren = false;
        GoodSnack* above = put<GoodSnack>(k.name, 100, line - 0.5);
        GoodSnack* on = put<GoodSnack>(k.name, 300, line);
        h->step();
        EXPECT_TRUE(alive(above)) << k.name;
        EXPECT_FALSE(alive(on)) << k.name;
        EXPECT_TRUE(heart().hartverloren) << k.name;
        // Removed by hand, since half a pixel above its line it would never be lost while the
        // pause holds.
        above->destroy();
    }
}

TEST_F(Snacks, ScoringWithTheBonusNetsAndDoublePoints) {
    struct Case {
        double net, factor, verdubbel;
    } cases[] = {{0, 1, 1}, {3, 2, 1}, {12, 3, 1}, {3, 2, 2}, {12, 3, 2}};
    for (const Case& c : cases) {
        start(c.net);
        g().pauze = true;
        double expected = 0;
        int bonuses = 0;
        // All 300 sit at the same spot and are caught in one step, which gives enough draws to
        // judge the share of bonuses.
        for (int i = 0; i < 300; ++i) {
            GoodSnack* s = at_net("obj_kaasbroodje");
            // A bonus snack is marked by geluidje when it is created: with factor 2 it is worth 4,
            // with factor 3 it is worth 6, and an unmarked one stays at 2.
            EXPECT_EQ(s->points, s->geluidje ? 2 * c.factor : 2);
            bonuses += s->geluidje ? 1 : 0;
            expected += s->points * c.verdubbel;
        }
        // 300 snacks of 2, whatever the bonuses drawn.
        EXPECT_EQ(g().pointsindegame, 600);  // base points only
        g().verdubbel = c.verdubbel;         // read at the catch, not at the creation
        h->step();
        EXPECT_EQ(g().points, expected) << c.net;
        EXPECT_EQ(g().pointsindegame, 0);
        EXPECT_EQ(h->sound->play_count("snd_ovenklaar"), bonuses);
        if (c.factor == 1) {
            EXPECT_EQ(bonuses, 0);
        } else {
            // The standard deviation of the share over 300 draws is about 0.027, so 0.08 allows
            // roughly three of them.
            EXPECT_NEAR(bonuses / 300.0, 1 / 3.0, 0.08);
        }
    }
}

TEST_F(Snacks, ACatchFeedsTheRoundsCountersAndTheNet) {
    // Net 6, because teller50 and timervooranimatieact are checked below along with the counters
    // of the round.
    start(6);
    at_net("obj_kaasbroodje");
    h->step();
    EXPECT_EQ(g().gevangen, 1);
    EXPECT_EQ(g().gevangentotaal, 1);
    EXPECT_EQ(g().raketpunten, 1);
    EXPECT_NEAR(g().scalepowerup, 0.01, 1e-12);
    EXPECT_EQ(g().aantalkaasbroodjesingame, 1);
    EXPECT_EQ(net().teller50, 1);
    EXPECT_TRUE(net().timervooranimatieact);
    EXPECT_TRUE(net().animatie);
    EXPECT_EQ(count(game::obj_particle::kName), 1);  // the burst
    EXPECT_EQ(h->sound->play_count("snd_oppakken"), 1);
}

TEST_F(Snacks, OnlyTwelveMembersHaveARoundCounter) {
    start();
    g().pauze = true;
    // One of each kind in the same place, so that a single step catches them all.
    for (const game::GoodSnackKind& k : game::good_snack_kinds()) at_net(k.name);
    h->step();
    double counted = 0;
    // The list holds pointers to members of Globals, so each counter is read through g(). A kind
    // that fed the wrong counter would leave one at 0 and another at 2.
    for (double game::Globals::*c : game::round_snack_counters()) {
        EXPECT_EQ(g().*c, 1);
        counted += g().*c;
    }
    EXPECT_EQ(counted, 12);  // not the main, gold and diamond snacks nor the stollen
    // All 16 kinds count as catches, so exactly four of them have no counter.
    EXPECT_EQ(g().gevangen, 16);
}

TEST_F(Snacks, AMarkedSnackPastItsLossLineIsCaughtAndNotAlsoMissed) {
    start();
    // 200 below the view is 100 past its loss line, so the mark and the loss both apply in the
    // same step, and the mark has to win.
    GoodSnack* s = put<GoodSnack>("obj_goudenkwamboletbroodje", 100, w().view_height() + 200);
    // The id is kept aside, because the snack is gone by the time its trail is checked.
    const int trail = s->trail();
    ASSERT_TRUE(w().effects().system_exists(trail));
    s->geraakt = true;
    h->step();
    EXPECT_FALSE(alive(s));
    EXPECT_EQ(g().points, 30);
    EXPECT_FALSE(heart().hartverloren);
    EXPECT_FALSE(g().pauze);
    EXPECT_FALSE(w().effects().system_exists(trail));
}

TEST_F(Snacks, TrailsAreFreedWhicheverWayTheSnackGoes) {
    start();
    g().pauze = true;
    // Returns only the trail's id. The snacks then go in three ways: lost at the line, destroyed
    // as a group, and removed when the room restarts.
    auto trail_of = [&](double y) {
        return put<GoodSnack>("obj_diamantenkwamboletbroodje", 100, y)->trail();
    };
    const int missed = trail_of(w().view_height() + 100);
    const int swept = trail_of(300);
    h->step();
    w().destroy_all("Parent_goede");
    EXPECT_FALSE(w().effects().system_exists(missed));
    EXPECT_FALSE(w().effects().system_exists(swept));
    const int kept = trail_of(500);
    w().restart_room();
    h->step();
    EXPECT_FALSE(w().effects().system_exists(kept));
}

TEST_F(Snacks, PointsInPlayFollowTheGoodSnacksAlive) {
    start();
    g().pauze = true;
    put("obj_xxlkwamboletbroodje", 100, 300);
    put("obj_kaasbroodje", 300, 300);
    put("obj_kaasbroodje", 500, 300);
    put("obj_pizzabroodje", 100, w().view_height() + 100);  // missed in the next step
    at_net("obj_croissant");                                // caught in the next step
    put("obj_snoepje", 800, 300);                           // not a good snack
    put("obj_beschimmeldekaasbroodje", 900, 300);
    // 109 in all. The step takes off 20 for the missed snack and 10 for the caught one, leaving
    // 79, and the one swept away later takes 2 more. The candy cane and the spoiled snack add
    // nothing.
    EXPECT_EQ(g().pointsindegame, 75 + 2 + 2 + 20 + 10);
    h->step();
    EXPECT_EQ(g().pointsindegame, 79);
    EXPECT_EQ(g().pointsindegame, base_points_alive());
    // Destroyed from outside, without a catch or a loss, so the sum has to be corrected by the
    // removal itself.
    w().first("obj_kaasbroodje")->destroy();  // swept away by someone else
    EXPECT_EQ(g().pointsindegame, 77);
    w().restart_room();  // the room's end
    h->step();
    EXPECT_EQ(g().pointsindegame, 0);
}

TEST_F(Snacks, TheFantasySnackSparksAtItsFirstStepAndEveryFiveAfterPausedOrNot) {
    start();
    g().pauze = true;
    put("obj_fantasiebroodje", 100, 300);
    std::vector<int> sparked;
    for (int s = 1; s <= 11; ++s) {
        // The list of effects only grows here, so its old size marks where those of this step
        // begin.
        const auto before = w().effects().created().size();
        h->step();
        for (auto i = before; i < w().effects().created().size(); ++i)
            if (w().effects().created()[i].kind == eng::EffectKind::spark) sparked.push_back(s);
    }
    // Eleven steps cover the first spark and two full gaps of five.
    EXPECT_EQ(sparked, (std::vector<int>{1, 6, 11}));
}

TEST_F(Snacks, UnderTheHalloweenSkinSnacksWearCandy) {
    start(9);
    GoodSnack* cheese = put<GoodSnack>("obj_kaasbroodje", 100, 300);
    EXPECT_TRUE(cheese->sprite_is("spr_snoepje"));
    EXPECT_EQ(cheese->frame(), 1);
    EXPECT_TRUE(put("obj_snoepje", 300, 300)->sprite_is("spr_candycane"));
    eng::Instance* cheese_spoiled = put("obj_beschimmeldekaasbroodje", 500, 300);
    eng::Instance* cinnamon_spoiled = put("obj_beschimmeldkaneelbroodje", 700, 300);
    EXPECT_TRUE(cheese_spoiled->sprite_is("spr_snoepje"));
    EXPECT_EQ(cheese_spoiled->frame(), 7);
    EXPECT_TRUE(cinnamon_spoiled->sprite_is("spr_beschimmeldkaneelbroodje"));  // until its end of step
    // The cheese twin changes its look when it is created, the cinnamon one only in this step.
    h->step();
    EXPECT_TRUE(cinnamon_spoiled->sprite_is("spr_snoepje"));
    EXPECT_EQ(cinnamon_spoiled->frame(), 7);
}

class CandyCane : public Snacks {};

TEST_F(CandyCane, ACatchIsWorthACandyCaneAndAPopUpButNoBurst) {
    start(2);
    // It starts above the box, which reaches only 8 above this net. The fall of 20 takes it from
    // 15 above to 5 below, inside the box.
    put("obj_snoepje", net().x, net().y - 15);
    h->step();
    EXPECT_EQ(g().verkregencandycane, 1);
    EXPECT_EQ(g().points, 1);
    EXPECT_EQ(g().gevangen, 1);
    EXPECT_EQ(g().raketpunten, 0);
    EXPECT_EQ(g().pointsindegame, 0);
    EXPECT_EQ(count(game::kCandyPopUp), 1);
    EXPECT_EQ(count(game::obj_particle::kName), 0);
    EXPECT_FALSE(net().eten);  // the baby does not chew a candy cane
    EXPECT_EQ(h->sound->play_count("snd_oppakkensnoep"), 1);
}

TEST_F(CandyCane, KeepsFallingThroughTheBurpFreezeAndIsNeverLost) {
    start();
    g().pauzezondervangnet = true;
    eng::Instance* c = put("obj_snoepje", 100, 0);
    h->step();
    EXPECT_EQ(c->y, 20);
    // One fall brings it exactly to the bottom of the view, where it goes without costing a heart.
    c->y = w().view_height() - 20;
    h->step();
    EXPECT_FALSE(alive(c));
    EXPECT_FALSE(heart().hartverloren);
}

TEST_F(CandyCane, AMarkedCandyCaneCountsWhereverItIs) {
    start();
    // Far from the net and from the bottom of the view, so only the mark can account for the
    // catch.
    auto* c = put<game::obj_snoepje>("obj_snoepje", 100, 100);
    c->geraakt = true;
    h->step();
    EXPECT_FALSE(alive(c));
    EXPECT_EQ(g().verkregencandycane, 1);
}

}  // namespace
}  // namespace round_test
