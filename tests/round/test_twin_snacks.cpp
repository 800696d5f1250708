// The gold and disco twins: their points and what else a catch gives, the bands by net, the
// bonus, the colours, and that they are never lost.
#include <string>

#include "round/disco.hpp"
#include "round/disco_snacks.hpp"
#include "round/gold_snacks.hpp"
#include "round/pop_ups.hpp"
#include "round/twin_snack_table.hpp"
#include "round_fixture.hpp"

namespace round_test {
namespace {

using game::DiscoSnack;
using game::TwinSnack;

class Twins : public Round {
protected:
    void start(double net_index = 0) {
        open({.net = net_index});
        land();
        hold_spawner();
    }
    // The result of find is dereferenced unchecked, so call this only once start() has opened a
    // round that holds the bar.
    game::obj_powerupbalk& bar() { return *w().find<game::obj_powerupbalk>(); }
};

TEST_F(Twins, EachScoresTwiceItsGoodTwinTheGoldOneWithACoin) {
    for (bool gold : {true, false}) {
        // Gold runs use net 5 and disco runs net 0. Net 0 has a bonus of 1 in the band table
        // below, so a lucky roll cannot disturb the disco points.
        start(gold ? 5 : 0);
        g().pauze = true;  // they hang in the band where they are put
        g().verdubbel = 2;
        for (const game::TwinRow& r : game::twin_rows()) {
            const char* name = gold ? r.gold : r.disco;
            // All rows are caught in one round and the totals keep growing, so the values before
            // the catch are kept and only the differences are compared.
            const double points = g().points, coins = g().verkregenmunten, left = bar().achievementdisco;
            const int pop_ups = count(game::kCoinPopUp);
            auto* s = put<TwinSnack>(name, net().x, net().y + 10);
            EXPECT_EQ(s->points, 2 * r.base_points) << name;
            h->step();
            EXPECT_FALSE(alive(s)) << name;
            // The snack holds twice the base and verdubbel doubles that again: a base of 3 gives 6
            // on the snack and 12 in the score.
            EXPECT_EQ(g().points - points, 4 * r.base_points) << name;
            EXPECT_EQ(g().verkregenmunten - coins, gold ? 1 : 0) << name;
            EXPECT_EQ(count(game::kCoinPopUp) - pop_ups, gold ? 1 : 0) << name;
            EXPECT_EQ(bar().achievementdisco, left - 1) << name;
        }
        // Not good snacks: no count of the round, no fill of the bar, no value in play.
        EXPECT_EQ(g().gevangen, 0);
        // The running total does count the twins, unlike gevangen, and must stand at 12 after the
        // rows of either colour.
        EXPECT_EQ(g().gevangentotaal, 12);
        EXPECT_EQ(g().scalepowerup, 0);
        EXPECT_EQ(g().raketpunten, 0);
        EXPECT_EQ(g().pointsindegame, 0);
        EXPECT_TRUE(net().animatie);
    }
}

TEST_F(Twins, TheChristmasStollensTwinsAreOrdinaryMembers) {
    for (const char* name : {"obj_kerststolgoud", "obj_kerststolspeciaal"}) {
        start(std::string(name).ends_with("goud") ? 5 : 0);
        auto* s = put<TwinSnack>(name, net().x, 100);
        EXPECT_EQ(s->points, 30) << name;
        h->step();
        EXPECT_EQ(s->y, 120) << name;  // 20 pixels a step
        EXPECT_TRUE(w().first(name)->is("Parent_disco")) << name;
        // At 10 above the net the snack is still outside the band, which starts 2 above it. The
        // step's fall of 20 brings it to 10 below, so the catch has to be tested after the move
        // within the same step.
        s->y = net().y - 10;
        h->step();
        EXPECT_FALSE(alive(s)) << name;
        EXPECT_EQ(g().points, 30) << name;
    }
}

TEST_F(Twins, TheyFallThroughTheBurpFreezeButNotThePauseAndAreNeverLost) {
    start();
    // With the net far off to the side nothing can be caught, so the snacks can only fall out of
    // view.
    net().x = -2000;
    auto* gold = put<TwinSnack>("obj_kaasbroodjegoud", 300, 100);
    auto* disco = put<TwinSnack>("obj_kaasbroodjespeciaal", 600, 100);
    g().pauzezondervangnet = true;
    h->step();
    EXPECT_EQ(gold->y, 120);
    EXPECT_EQ(disco->y, 120);
    g().pauze = true;
    h->step();
    EXPECT_EQ(gold->y, 120);
    g().pauze = g().pauzezondervangnet = false;
    // Both fall 20 in the next step. Gold ends half a pixel above the bottom and lives on, while
    // disco lands exactly on it and is removed, so the bound includes the bottom itself.
    gold->y = w().view_height() - 20.5;
    disco->y = w().view_height() - 20;
    h->step();  // one stands just above the view's bottom, the other on it
    EXPECT_TRUE(alive(gold));
    EXPECT_FALSE(alive(disco));
    h->step();
    EXPECT_FALSE(alive(gold));
    EXPECT_FALSE(heart().hartverloren);
    EXPECT_FALSE(w().exists("obj_adofzo"));
    EXPECT_EQ(g().points, 0);
    // The counter goes down by one per catch, so its full value shows that falling out of view was
    // not taken for a catch.
    EXPECT_EQ(bar().achievementdisco, game::obj_powerupbalk::kAchievementCatches);
}

TEST_F(Twins, TheGoldBandHasStrictEdges) {
    start(5);
    // Paused snacks do not fall, so the catch is tested at the exact offset given: -130 across
    // misses and -129.5 is caught.
    g().pauze = true;
    struct Edge {
        double dx, dy;
        bool caught;
    } edges[] = {{-130, 30, false}, {-129.5, 30, true}, {110, 30, false}, {109.5, 30, true},
                 {0, -2, false},    {0, -1.5, true},    {0, 70, false},   {0, 69.5, true}};
    for (const Edge& e : edges) {
        auto* s = put<TwinSnack>("obj_kwamboletbroodjegoud", net().x + e.dx, net().y + e.dy);
        h->step();
        EXPECT_EQ(alive(s), !e.caught) << e.dx << ", " << e.dy;
        // A missed snack is removed so that it does not linger into the next edge.
        if (alive(s)) s->destroy();
    }
}

TEST_F(Twins, TheDiscoBandAndBonusByNet) {
    // yyy and xxx are the band values a new disco snack takes for the net in use. A bonus of 1
    // means that net has no roll, and opens tells whether dropping the snack sets the net's
    // timervooranimatieact.
    struct Case {
        double net, yyy, xxx, bonus;
        bool opens;
    } cases[] = {{0, 2, 110, 1, false},  {1, 2, 110, 1, false},  {2, 8, 110, 1, false},
                 {3, 2, 110, 2, false},  {6, 2, 180, 1, true},   {8, 2, 180, 1, true},
                 {10, 2, 190, 1, false}, {12, 2, 160, 3, false}, {11, 2, 110, 1, false},
                 {9, 2, 110, 1, false}};
    for (const Case& c : cases) {
        start(c.net);
        g().pauze = true;
        int hits = 0;
        for (int i = 0; i < 300; ++i) {
            // No step is run in this loop: the band, the points and the roll are all fixed by the
            // time put returns.
            auto* s = put<DiscoSnack>("obj_kaasbroodjespeciaal", -5000, 0);
            EXPECT_EQ(s->yyy, c.yyy) << c.net;
            EXPECT_EQ(s->xxx, c.xxx) << c.net;
            // The kaasbroodje twin is worth 4, and a lucky roll multiplies that by the bonus: 12
            // with net 12, 8 with net 3.
            EXPECT_EQ(s->points, s->geluidje ? 4 * c.bonus : 4) << c.net;
            EXPECT_EQ(s->kans != 0, c.bonus != 1) << c.net;
            hits += s->geluidje ? 1 : 0;
            s->destroy();
        }
        if (c.bonus == 1) {
            EXPECT_EQ(hits, 0) << c.net;
        } else {
            // The roll should hit one time in three. The tolerance of 0.08 accepts 76 to 124 hits
            // out of 300.
            EXPECT_NEAR(hits / 300.0, 1 / 3.0, 0.08) << c.net;
        }
        EXPECT_EQ(net().timervooranimatieact, c.opens) << c.net;  // opened by each drop
    }
}

TEST_F(Twins, TheAirFryersBonusOnADiscoFantasyRollWithDoublePointsMakes600) {
    start(12);
    g().pauze = true;
    DiscoSnack* s = nullptr;
    // The roll is random, so snacks are dropped until one has hit, and the losers are destroyed on
    // the way. The limit of 100 tries keeps the loop finite.
    for (int i = 0; i < 100 && !(s && s->geluidje); ++i) {
        if (s) s->destroy();
        s = put<DiscoSnack>("obj_fantasiebroodjespeciaal", net().x, net().y + 10);
    }
    ASSERT_TRUE(s->geluidje);
    // Other disco snacks are cleared away so that the score comes from the lucky one alone.
    for (eng::Instance* other : w().all_of("Parent_disco"))
        if (other != s) other->destroy();
    g().verdubbel = 2;
    h->step();
    // 600 is 100 for the snack, times 3 for the net's bonus, times 2 for verdubbel.
    EXPECT_EQ(g().points, 600);
    EXPECT_EQ(h->sound->play_count("snd_ovenklaar"), 1);
}

TEST_F(Twins, ACatchSetsTheBabyChewing) {
    start(2);
    g().pauze = true;
    put("obj_kwamboletspeciaal", net().x, net().y - 7.5);  // the baby's band starts 8 above
    h->step();
    EXPECT_TRUE(net().eten);
    EXPECT_EQ(g().points, 2);
}

TEST_F(Twins, DiscoSnacksChangeColourEverySevenStepsEvenPausedButTheHouseRollsTwin) {
    start();
    net().x = -2000;
    g().pauze = true;
    auto* s = put<DiscoSnack>("obj_kaasbroodjespeciaal", 300, 100);
    auto* plain = put<DiscoSnack>("obj_kwamboletspeciaal", 600, 100);
    const eng::Colour first = s->kleur;
    EXPECT_EQ(s->image_blend, first);
    h->run(6);
    // Six steps keep the first colour and the seventh moves to its successor, even though the game
    // is paused.
    EXPECT_EQ(s->kleur, first);
    h->step();
    EXPECT_EQ(s->kleur, game::next_disco_colour(first));
    EXPECT_EQ(s->image_blend, s->kleur);
    EXPECT_EQ(s->image_speed, 0);
    // The other kind stays white and plays its sprite's animation instead, where the colour
    // changer stands on one frame.
    EXPECT_EQ(plain->image_blend, eng::c_white);
    EXPECT_GT(plain->image_speed, 0);
    EXPECT_EQ(s->y, 100);
}

}  // namespace
}  // namespace round_test
