// The perks with objects of their own: the baby's chewing and burps, the backpack's water gun,
// and the sled's Santa with his present.
#include "round/burning_snack.hpp"
#include "round/burp.hpp"
#include "round/good_snacks.hpp"
#include "round/pop_ups.hpp"
#include "round/santa.hpp"
#include "round/tutorial_hand.hpp"
#include "round/water_gun.hpp"
#include "round_fixture.hpp"

namespace round_test {
namespace {

using game::obj_boer;
using game::obj_bullet;
using game::obj_cadeau;
using game::obj_geweer;
using game::obj_kerstbaby;

// Shared set-up for the nets whose perk has objects of its own. Tests call start() first, then
// place snacks by hand or set a timer just short of its end, so that the event under test falls on
// a known step.
class Perks : public Round {
protected:
    // The flag is cleared after open() has set the round up and before land() runs the first
    // steps. The spawner is held last, so that the snacks in play are those a test puts there.
    void start(double net_index) {
        open({.net = net_index});
        g().eerstekeerhetspelspelen = false;  // no first-game hand
        land();
        hold_spawner();
    }
    // A good snack that stays where it is put.
    game::GoodSnack* hanging(const char* type, double x, double y) {
        auto* s = put<game::GoodSnack>(type, x, y);
        // With its own speed at zero the snack no longer falls, while its other step logic still
        // runs.
        s->snelheid = 0;
        return s;
    }
    void catch_one() {
        // One pixel above the net is inside the catch box of every kind, whose upper edge lies 2
        // or 8 above the net, so the single step below is enough for the catch.
        put("obj_kwamboletbroodje", net().x, net().y - 1);
        h->step();
    }
    obj_boer* bubble(double aantalboeren_before = 5) {
        // The count has to be set before the bubble is created, because the bubble decides from it
        // whether it can be tapped at once. The default 5 stands for an earlier burp; 0 makes this
        // the first one ever.
        g().aantalboeren = aantalboeren_before;
        return w().create_as<obj_boer>(obj_boer::kName, 540, 900, "boer");
    }
    void tap_on(const eng::Instance& i) {
        // The tap only takes effect in the step that follows.
        h->tap(i.x, i.y);
        h->step();
    }
};

// --- the baby -------------------------------------------------------------------------------------

TEST_F(Perks, TheBabyChewsThroughFramesOneToFourAndOpensForTheNextSnack) {
    start(2);
    net().eten = true;
    // After frame 4 the cycle goes back to 1, not 0; frame 0 is kept for the open mouth.
    for (int frame : {1, 2, 3, 4, 1, 2}) {
        h->step();
        EXPECT_EQ(net().frame(), frame);
    }
    // At 150 above the net the snack is near enough to open the mouth. At x 200 it is 340 left of
    // the net, well outside the catch box, so it is not eaten.
    hanging("obj_kaasbroodje", 200, net().y - 150);
    h->step();
    EXPECT_FALSE(net().eten);
    EXPECT_EQ(net().frame(), 0);
}

TEST_F(Perks, TheBabyBurpsAfter40To50CatchesAndAgainAfter40To50More) {
    start(2);
    net().x = 540;
    std::vector<double> burps_at;
    // Two waits of at most 50 catches take 100, so 120 catches always reach a second burp.
    for (int i = 0; i < 120; ++i) {
        const int bubbles = count(obj_boer::kName);
        catch_one();
        // The bubble appears in the same step as the catch that causes it, so gevangen still holds
        // the number of that catch.
        if (count(obj_boer::kName) > bubbles) burps_at.push_back(g().gevangen);
        // Removed each round, so that no earlier bubble can rise off the screen and upset the
        // comparison of counts.
        w().destroy_all(obj_boer::kName);
    }
    // Must stop the test when it fails, since both burps are indexed below.
    ASSERT_GE(burps_at.size(), 2u);
    EXPECT_GE(burps_at[0], 40);
    EXPECT_LE(burps_at[0], 50);
    EXPECT_GE(burps_at[1] - burps_at[0], 40);
    EXPECT_LE(burps_at[1] - burps_at[0], 50);
    EXPECT_EQ(h->sound->plays_of("snd_boerbaby").at(0).priority, -2);
}

TEST_F(Perks, TheBurpFaceStaysUntilTheNextCatch) {
    start(2);
    // Setting the target equal to the catches made so far brings the burp in the next step,
    // without 40 real catches.
    net().boerteller = g().gevangen = 1;
    h->step();
    ASSERT_EQ(count(obj_boer::kName), 1);
    EXPECT_TRUE(net().boerleven);
    // Nothing is caught in these ten steps, so frame 4 has to hold by itself; the catch afterwards
    // starts the chewing at frame 1.
    h->run(10);
    EXPECT_EQ(net().frame(), 4);
    catch_one();
    EXPECT_FALSE(net().boerleven);
    EXPECT_EQ(net().frame(), 1);
}

TEST_F(Perks, ATappedBurpBanksTheGoodSnacksAndClearsTheScreen) {
    start(2);
    g().verdubbel = 2;  // banked points are base points
    hanging("obj_kaasbroodje", 300, 400);
    hanging("obj_pizzabroodje", 700, 300);
    put("obj_beschimmeldekaasbroodje", 950, 900);
    // Above the top of the screen, yet the tap must clear it too.
    put(game::obj_vlammendekwamboletbroodje::kName, 80, -50);
    net().eten = true;
    auto* b = bubble();
    ASSERT_TRUE(b->fix);  // not the first burp ever: tappable at once
    tap_on(*b);
    EXPECT_FALSE(alive(b));
    // 2 for the cheese snack and 20 for the pizza snack. Had verdubbel counted, it would be 44.
    EXPECT_EQ(g().points, 22);
    EXPECT_EQ(g().pointsindegame, 0);
    // Banked snacks give points but do not count as catches.
    EXPECT_EQ(g().gevangen, 0);
    EXPECT_EQ(count("Parent_broodjes"), 0);
    EXPECT_EQ(count(game::obj_vlammendekwamboletbroodje::kName), 0);
    EXPECT_TRUE(g().flitsboer);
    EXPECT_EQ(g().aantalboereningame, 1);
    EXPECT_EQ(g().aantalboeren, 6);
    EXPECT_FALSE(net().eten);
    EXPECT_EQ(h->sound->play_count("snd_explosion"), 1);
}

TEST_F(Perks, ABurpWithNoGoodSnackStillClearsAndFlashesAndOneThatEscapesGivesNothing) {
    start(2);
    put("obj_beschimmeldekaasbroodje", 500, 200);
    tap_on(*bubble());
    EXPECT_EQ(count("Parent_bedorven"), 0);
    EXPECT_EQ(g().points, 0);
    EXPECT_TRUE(g().flitsboer);
    EXPECT_EQ(g().aantalboereningame, 1);

    start(2);
    auto* b = bubble();
    // One step takes it to -97, still alive; the next would take it to -104, where it is gone. The
    // limit lies between the two.
    b->y = -90;
    h->step();  // rises 7 to -97
    EXPECT_TRUE(alive(b));
    h->step();
    EXPECT_FALSE(alive(b));
    // The lasting count goes from 5 to 6 even though the bubble escaped, while the count of this
    // round only rises for a tapped one.
    EXPECT_EQ(g().aantalboeren, 6);
    EXPECT_EQ(g().aantalboereningame, 0);
}

TEST_F(Perks, TheFirstBurpEverFreezesTheSnacksWithTheHandUntilItIsTapped) {
    start(2);
    auto* good = put<game::GoodSnack>("obj_kaasbroodje", 300, 100);
    auto* b = bubble(0);
    EXPECT_FALSE(b->fix);
    // Ten steps, the one inside tap_on and the 48 below make 59, so the single step after them is
    // the 60th.
    h->run(10);
    tap_on(*b);  // not yet: it waits for the hand
    EXPECT_TRUE(alive(b));
    h->run(48);
    EXPECT_FALSE(g().pauzezondervangnet);
    EXPECT_FALSE(w().exists(game::obj_hand::kName));
    h->step();  // its 60th step
    EXPECT_TRUE(g().pauzezondervangnet);
    ASSERT_TRUE(w().exists(game::obj_hand::kName));
    EXPECT_EQ(w().first(game::obj_hand::kName)->y, b->y - 100);
    // Both heights are noted once the freeze has begun; after 100 more steps neither may have
    // changed.
    const double y = good->y, by = b->y;
    h->run(100);
    EXPECT_EQ(good->y, y);
    EXPECT_EQ(b->y, by);
    tap_on(*b);
    EXPECT_FALSE(alive(b));
    EXPECT_FALSE(w().exists(game::obj_hand::kName));
    EXPECT_EQ(g().points, 2);
    EXPECT_TRUE(g().pauzezondervangnet);  // the flash holds on for its 30 frames
    // The step of the tap counts as the first of the 30, so 28 more make 29 and the one after ends
    // the freeze.
    h->run(28);
    EXPECT_TRUE(g().pauzezondervangnet);
    h->step();
    EXPECT_FALSE(g().pauzezondervangnet);
}

// --- the water gun --------------------------------------------------------------------------------

TEST_F(Perks, TheGunRisesEvery120CountedStepsAndWaitsForATarget) {
    start(7);
    int steps = 0;
    // The limit of 500 keeps a gun that never comes from hanging the test; the count is then wrong
    // and the check below fails.
    while (!w().exists(obj_geweer::kName) && steps < 500) {
        h->step();
        ++steps;
    }
    EXPECT_EQ(steps, 120);
    auto* gun = w().find<obj_geweer>();
    // The step that created the gun did not raise it: four steps of 30 make 120, and the fifth
    // reaches the full 150.
    h->run(4);
    EXPECT_EQ(gun->hoogte, 120);
    h->step();  // 150 pixels in 5 steps
    EXPECT_EQ(gun->hoogte, 150);
    EXPECT_EQ(gun->y, net().y - 10 - 150);
    EXPECT_EQ(gun->image_angle, 90);
    h->run(300);
    EXPECT_TRUE(alive(gun));  // waits without limit
    EXPECT_EQ(gun->fase, obj_geweer::rising);
    // The timer has been set back to 120 and does not count while the gun is up, or 300 steps
    // would have run it down.
    EXPECT_EQ(net().timergeweer, 120);
    net().x = 300;
    h->step();
    EXPECT_EQ(gun->x, 300);  // it goes with the net
}

TEST_F(Perks, TheShotScoresAGoodSnackInTheTopStripLikeACatch) {
    start(7);
    g().verdubbel = 2;
    // With one count left, the first of the six steps below creates the gun and the other five
    // raise it, leaving it ready but without a target.
    net().timergeweer = 1;
    h->run(6);
    auto* target = hanging("obj_kaasbroodje", 600, 50);
    auto* gun = w().find<obj_geweer>();
    ASSERT_NE(gun, nullptr);
    h->step();
    EXPECT_EQ(gun->fase, obj_geweer::firing);
    EXPECT_TRUE(w().exists(obj_bullet::kName));
    // The shot may tilt the gun by up to 10 either side of upright, which is 90.
    EXPECT_GE(gun->image_angle, 80);
    EXPECT_LE(gun->image_angle, 100);
    EXPECT_EQ(h->sound->play_count("snd_waterpistool"), 1);
    int steps = 0;
    while (alive(target) && steps++ < 100) h->step();
    EXPECT_FALSE(alive(target));
    // The 2 base points are doubled by verdubbel, just as for a snack caught in the net.
    EXPECT_EQ(g().points, 4);
    EXPECT_EQ(g().gevangen, 1);
    h->run(8);
    EXPECT_FALSE(alive(gun));  // back down after the hit
    EXPECT_FALSE(net().timergeweerpauze);
    EXPECT_EQ(h->sound->play_count("snd_waterpistool"), 1);
}

TEST_F(Perks, TheDiscoHoldsTheGunsTimerLowersTheGunAndWashesOutTheShot) {
    start(7);
    net().timergeweer = 50;
    g().event = true;
    h->run(100);
    // Without the hold, 100 steps would have run through the 50 that were left.
    EXPECT_EQ(net().timergeweer, 50);
    g().event = false;
    net().timergeweer = 1;
    h->run(6);
    auto* gun = w().find<obj_geweer>();
    ASSERT_NE(gun, nullptr);
    // A shot made by hand, since no target is near to make the gun fire by itself.
    auto* shot = w().create(obj_bullet::kName, gun->x, gun->y, "Broodjes");
    g().event = true;
    h->step();
    EXPECT_FALSE(alive(shot));
    EXPECT_EQ(gun->fase, obj_geweer::retracting);
    // Lowering takes 150 / 30 = 5 steps; after that the gun is gone and timergeweerpauze is
    // cleared.
    h->run(5);
    EXPECT_FALSE(alive(gun));
    EXPECT_FALSE(net().timergeweerpauze);
}

// --- Santa and the present ------------------------------------------------------------------------

TEST_F(Perks, SantaComesWhenHisTimerRunsOutAndTheNextOneIsDrawn1800To2700On) {
    start(10);
    // While this flag is set the timer stands still, as the end of this test shows, so it is
    // cleared before the countdown.
    g().eventpauze = false;
    net().timerkerstman = 2;
    h->step();
    EXPECT_FALSE(w().exists(obj_kerstbaby::kName));
    h->step();
    auto* santa = w().find<obj_kerstbaby>();
    ASSERT_NE(santa, nullptr);
    // Both places lie 940 from the middle at 540, one beyond each side of the screen.
    EXPECT_TRUE(santa->x == -400 || santa->x == 1480);
    EXPECT_GE(santa->y, 300);
    EXPECT_LE(santa->y, 1500);
    EXPECT_EQ(santa->layer, "Score");
    // The next wait is drawn in the same step in which he appears.
    EXPECT_GE(net().timerkerstman, 1800);
    EXPECT_LE(net().timerkerstman, 2700);
    EXPECT_EQ(h->sound->play_count("snd_hohoho"), 1);
    g().eventpauze = true;  // the calm holds his timer
    const double left = net().timerkerstman;
    h->run(10);
    EXPECT_EQ(net().timerkerstman, left);
}

TEST_F(Perks, SantaFliesInHoversWithAPresentReadyAndFliesOut) {
    struct Case {
        // The start side sets the direction of flight, and side and height together set the range
        // of the tilt. 120 steps of 4 carry him from -400 to 80, or from 1480 to 1000.
        double x, y, speed, angle_min, angle_max, stops_at;
    } cases[] = {{-400, 500, 4, -135, -90, 80},
                 {-400, 1200, 4, -80, -30, 80},
                 {1480, 500, -4, 30, 80, 1000},
                 {1480, 1200, -4, 90, 135, 1000}};
    for (const Case& c : cases) {
        start(10);
        auto* santa = w().create_as<obj_kerstbaby>(obj_kerstbaby::kName, c.x, c.y, "Score");
        EXPECT_EQ(santa->speedd, c.speed);
        EXPECT_GE(santa->image_angle, c.angle_min);
        EXPECT_LE(santa->image_angle, c.angle_max);
        g().pauze = g().pauze2 = true;  // he keeps flying
        // One step short of his stop; ikbesta may not be set before he reaches it.
        h->run(119);
        EXPECT_FALSE(santa->ikbesta);
        h->step();
        EXPECT_EQ(santa->x, c.stops_at);
        int ready = 0;
        // Bounded, so that a flag that never clears fails the count instead of looping for ever.
        while (santa->ikbesta && ready < 500) {
            ++ready;
            h->step();
        }
        EXPECT_EQ(ready, 119);
        EXPECT_EQ(santa->x, c.stops_at - c.speed);  // flying out
        // From 76 on the left, 173 steps of 4 bring him to -616, still alive; the next takes him
        // to -620 and he is gone. The right side mirrors this, from 1004 to 1696 and then 1700.
        h->run(173);
        EXPECT_TRUE(alive(santa));
        h->step();
        EXPECT_FALSE(alive(santa));
        EXPECT_FALSE(w().exists(obj_cadeau::kName));  // his time passed in the pause: no present
    }
}

TEST_F(Perks, ThePresentTakesTheNextSpawnsPlaceOnce) {
    start(10);
    g().eventpauze = false;
    auto* santa = w().create_as<obj_kerstbaby>(obj_kerstbaby::kName, -400, 500, "Score");
    // Set by hand, so the flight in is not needed to have a present ready.
    santa->ikbesta = true;
    // A timer already at its limit makes the next step a spawn.
    net().spawntimer = net().spawntimerlimit;
    h->step();
    EXPECT_EQ(count(obj_cadeau::kName), 1);
    EXPECT_EQ(net().broodje, obj_cadeau::kName);
    EXPECT_FALSE(santa->ikbesta);
    EXPECT_FALSE(net().beschimmeldbroodje.empty());  // the spoiled roll still counts
    // This sweep leaves the present alone, as it is not in the group. The count of 1 after the
    // second spawn is therefore still the first present.
    w().destroy_all("Parent_broodjes");
    net().spawntimer = net().spawntimerlimit;
    h->step();
    EXPECT_EQ(count(obj_cadeau::kName), 1);
    EXPECT_NE(net().broodje, obj_cadeau::kName);
}

TEST_F(Perks, APresentCaughtAtTheRightEdgePays50Coins) {
    struct Case {
        // dx is measured to the point 52 right of the present's own x. It has to lie strictly
        // between -130 and 180, so 179.5 is caught and 180 is not. The last case checks that the
        // kind 6 net counts a present among its catches.
        double net, dx;
        bool caught;
    } cases[] = {{10, 179.5, true}, {10, 180, false}, {10, -129.5, true}, {10, -130, false}, {6, 0, true}};
    for (const Case& c : cases) {
        start(c.net);
        g().pauze = true;  // hanging in the band
        auto* p = put<obj_cadeau>(obj_cadeau::kName, net().x + c.dx - 52, net().y + 10);
        h->step();
        EXPECT_EQ(alive(p), !c.caught) << c.dx;
        EXPECT_EQ(g().verkregenmunten, c.caught ? 50 : 0) << c.dx;
        EXPECT_EQ(count(game::kPresentPopUp), c.caught ? 1 : 0) << c.dx;
        EXPECT_EQ(g().points, 0);
        EXPECT_EQ(g().gevangen, 0);
        EXPECT_FALSE(net().animatie);
        if (c.net == 6) {
            EXPECT_EQ(net().teller50, 1);
            EXPECT_TRUE(net().timervooranimatieact);
        }
    }
}

TEST_F(Perks, ThePresentFalls20AStepThroughTheBurpFreezeAndALostOneCostsNothing) {
    start(10);
    // Far off to the side, so that the present cannot be caught.
    net().x = -2000;
    // Differs from the present's own 20, so a fall that used the net's pace would end at 126
    // instead of 120.
    net().snelheid = 26;
    auto* p = put<obj_cadeau>(obj_cadeau::kName, 500, 100);
    g().pauzezondervangnet = true;
    h->step();
    EXPECT_EQ(p->y, 120);
    g().pauzezondervangnet = false;
    g().pauze = true;
    h->step();
    EXPECT_EQ(p->y, 120);
    g().pauze = false;
    // One fall of 20 brings it exactly to the bottom of the view, where it is removed without
    // costing a heart.
    p->y = w().view_height() - 20;
    h->step();
    EXPECT_FALSE(alive(p));
    EXPECT_FALSE(heart().hartverloren);
    EXPECT_EQ(g().verkregenmunten, 0);
}

}  // namespace
}  // namespace round_test
