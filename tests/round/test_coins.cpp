// The round's coins and the net's passive perks.
#include "round/good_snacks.hpp"
#include "round/net_kinds.hpp"
#include "round/pop_ups.hpp"
#include "round_fixture.hpp"

namespace round_test {
namespace {

using game::GoodSnack;
using game::PopUp;

// Holding the spawner leaves the placed snacks as the source of points, so each coin total can be
// worked out by hand.
class Coins : public Round {
protected:
    void start(double net_index) {
        open({.net = net_index});
        land();
        hold_spawner();
    }
    // A snack where the net catches it in this step (it falls less than the box is deep).
    GoodSnack* catchable(const char* type) { return put<GoodSnack>(type, net().x, net().y - 1); }
    // Returns the running total after each step, not the gain: {1, 2, 3, 3} is three awards of one
    // coin and then a step without any.
    std::vector<double> coins_over(int steps) {
        std::vector<double> out;
        for (int i = 0; i < steps; ++i) {
            h->step();
            out.push_back(g().verkregenmunten);
        }
        return out;
    }
    // Gives -1 without a pop-up, because 0 is a real frame: the single coin.
    int last_pop_up_frame() {
        const auto all = w().all_of(game::kCoinPopUp);
        return all.empty() ? -1 : all.back()->frame();
    }
};

TEST_F(Coins, EveryMultipleOfTenPaysTheNetsFactor) {
    struct Case {
        double net;
        double coins;
    } cases[] = {{0, 5}, {4, 10}, {5, 15}};
    for (const Case& c : cases) {
        start(c.net);
        // With 59 points the tens from 10 to 50 are owed, one award a step, and the next threshold
        // stops at 60. Net 0 pays 1 coin for each, net 4 pays 2 and net 5 pays 3. The number of
        // pop-ups follows the awards, not the coins.
        g().points = 59;
        coins_over(10);
        EXPECT_EQ(g().verkregenmunten, c.coins) << c.net;
        EXPECT_EQ(net().pointsvoormunten, 60);
        EXPECT_EQ(count(game::kCoinPopUp), 5);
    }
}

TEST_F(Coins, ABigCatchPaysOneAwardAStepFromTheStepOfTheCatch) {
    start(0);
    catchable("obj_zilverenkwamboletbroodje");
    // 125 points hold twelve full tens. The first is paid in the catching step itself, and the two
    // repeated 12s show that the last 5 points earn nothing yet.
    const std::vector<double> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12};
    EXPECT_EQ(coins_over(14), expected);
    EXPECT_EQ(g().points, 125);
}

TEST_F(Coins, AwardsWaitForThePauseButNotForTheBurpFreeze) {
    start(0);
    g().points = 30;
    g().pauze = true;
    // The three awards for 30 points are held back, not lost: they come one a step once pauze is
    // off.
    EXPECT_EQ(coins_over(5), std::vector<double>(5, 0));
    g().pauze = false;
    g().pauzezondervangnet = true;
    EXPECT_EQ(coins_over(4), (std::vector<double>{1, 2, 3, 3}));
}

TEST_F(Coins, TheFantasySnackTurnsFiveAwardsIntoOneFiveCoinAward) {
    struct Case {
        double net, verdubbel;
        std::vector<double> coins;
        int frame;
    } cases[] = {
        {0, 1, {5, 5, 5}, 2},
        {0, 2, {5, 6, 7, 8, 9, 10, 10}, 2},  // 123 points: then five single awards
        {4, 1, {10, 10}, 3},                 // the bag doubles it, with its own image
    };
    for (const Case& c : cases) {
        start(c.net);
        g().points = 23;
        // Matches the 23 points, as if 10 and 20 had been paid; otherwise those awards would mix
        // with the snack's. The snack is worth 50 points: 73 stays under the new threshold of 80,
        // while doubled it gives 123 and leaves 80, 90, 100, 110 and 120 to pay singly.
        net().pointsvoormunten = 30;
        g().verdubbel = c.verdubbel;
        catchable("obj_fantasiebroodje");
        h->step();
        EXPECT_EQ(w().first(game::kCoinPopUp)->frame(), c.frame) << c.net;
        // The award's pop-up uses up the flag, so the awards after it are ordinary ones.
        EXPECT_FALSE(net().fixmunten);
        EXPECT_EQ(net().pointsvoormunten, 80);
        // The catching step has already run, so its total opens the list and coins_over runs one
        // step fewer.
        std::vector<double> coins = {g().verkregenmunten};
        for (double v : coins_over(int(c.coins.size()) - 1)) coins.push_back(v);
        EXPECT_EQ(coins, c.coins) << c.net << " x" << c.verdubbel;
    }
}

TEST_F(Coins, ThePlasticBagGivesOneCoinWhenItLands) {
    open({.net = 1});
    land();
    EXPECT_EQ(g().verkregenmunten, 1);
    EXPECT_EQ(g().points, 0);
    EXPECT_EQ(last_pop_up_frame(), 0);
    ASSERT_EQ(h->sound->play_count("snd_coin"), 1);
    EXPECT_EQ(h->sound->plays_of("snd_coin")[0].priority, 0);
}

TEST_F(Coins, TheBoxPaysFiveCoinsOnItsFiftiethCatch) {
    start(6);
    // One short of fifty, so a single catch completes the count and sets it back to 0. A total of
    // exactly 5 shows that no points award is mixed in.
    net().teller50 = 49;
    catchable("obj_kwamboletbroodje");
    h->step();
    EXPECT_EQ(net().teller50, 0);
    EXPECT_EQ(g().verkregenmunten, 5);
    EXPECT_EQ(last_pop_up_frame(), 2);
    EXPECT_EQ(h->sound->play_count("snd_toeter"), 1);
}

TEST_F(Coins, TheBoxAndTheBasketStayOpenFifteenStepsAfterACatch) {
    for (double kind : {6.0, 8.0}) {
        start(kind);
        catchable("obj_kwamboletbroodje");
        // Step 1 is the catch itself. Frame 1 holds through step 14 and the net is back on frame 0
        // at step 15.
        for (int s = 1; s <= 16; ++s) {
            h->step();
            EXPECT_EQ(net().frame(), s < 15 ? 1 : 0) << kind << " step " << s;
        }
    }
}

TEST_F(Coins, TheBagsZipOpensWhileASnackIsInItsBand) {
    for (double kind : {4.0, 7.0}) {
        start(kind);
        GoodSnack* s = put<GoodSnack>("obj_kwamboletbroodje", 540, net().y - 900);
        // Without speed the snack stays where it is put: first 900 above the net, outside the
        // band, then 650 above, inside it.
        s->snelheid = 0;
        h->step();
        EXPECT_EQ(net().frame(), 0);
        s->y = net().y - 650;  // 700 above to 500 below the net
        // Three steps inside the band, yet the sound plays once: it belongs to the opening, not to
        // each open step.
        h->run(3);
        EXPECT_EQ(net().frame(), 1);
        EXPECT_EQ(h->sound->play_count("snd_ritsopen"), 1);
        s->destroy();
        h->step();
        EXPECT_EQ(net().frame(), 0);
        EXPECT_EQ(h->sound->play_count("snd_ritsdicht"), 1);
    }
}

TEST_F(Coins, TheFreezerDoorAndTheOvenBodyOpenWhileASnackIsNear) {
    for (double kind : {11.0, 3.0}) {
        start(kind);
        GoodSnack* s = put<GoodSnack>("obj_kwamboletbroodje", 100, net().y - 600);
        s->snelheid = 0;
        // The two nets show it differently: net 11 is open on its own frame 0, while for net 3 a
        // separately drawn sprite turns to frame 1. The drawing is read from the canvas, so a step
        // must run before each check.
        auto open_frame = [&] {
            if (kind == 11) return net().frame() == 0;
            return h->canvas.sprites_named("spr_oven2").at(0).frame == 1;
        };
        h->step();
        EXPECT_FALSE(open_frame()) << kind;
        s->y = net().y - 150;
        h->step();
        EXPECT_TRUE(open_frame()) << kind;
    }
}

}  // namespace
}  // namespace round_test
