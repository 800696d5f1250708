// The hints for a new player: the first-game hand along the net, the hand at the first burp, the
// points counter and the first-coin explanation with its OK button.
#include "round/burp.hpp"
#include "round/first_coin_explanation.hpp"
#include "round/tutorial_hand.hpp"
#include "round_fixture.hpp"
#include "shell/save_file.hpp"

namespace round_test {
namespace {

using game::obj_hand;

class Hints : public Round {
protected:
    void start(double net_index = 0, bool first_game = true) {
        open({.net = net_index});
        g().eerstekeerhetspelspelen = first_game;
        land();
        hold_spawner();
    }
    obj_hand* hand() { return w().find<obj_hand>(); }
    bool stored_first_game() {
        headless::RecordingLog log;
        game::SaveFile s(h->save_dir(), log, game->settings.save_seed);
        s.load("0");
        return s.get_bool("eerstekeerhetspelspelen");
    }
    void tap(double x, double y) {
        h->tap(x, y);
        h->step();
    }
};

TEST_F(Hints, TheFirstGameHandSweepsAlongTheNetAndTurnsPast1000And80) {
    start();
    ASSERT_NE(hand(), nullptr);
    EXPECT_EQ(hand()->x, net().x);
    EXPECT_TRUE(hand()->sprite_is("spr_hand"));
    double x = hand()->x, dx = 10, lo = x, hi = x;
    for (int s = 0; s < 300; ++s) {
        h->step();
        x += dx;
        if (x > 1000) dx = -10;
        if (x < 80) dx = 10;
        ASSERT_EQ(hand()->x, x) << s;
        lo = std::min(lo, x), hi = std::max(hi, x);
    }
    EXPECT_EQ(hi, 1010);
    EXPECT_EQ(lo, 70);
}

TEST_F(Hints, APressOnTheNetEndsTheFirstGameForGoodAPressBesideItDoesNot) {
    start();
    ASSERT_TRUE(stored_first_game());
    tap(net().x + 400, net().y + 20);
    EXPECT_NE(hand(), nullptr);
    tap(net().x, net().y + 20);
    EXPECT_EQ(hand(), nullptr);
    EXPECT_FALSE(g().eerstekeerhetspelspelen);
    EXPECT_FALSE(stored_first_game());
}

TEST_F(Hints, NoHandAfterTheFirstGameAndAPoppedBalloonTakesItAwayUnstored) {
    start(0, false);
    EXPECT_EQ(hand(), nullptr);
    start();
    ASSERT_NE(hand(), nullptr);
    auto* balloon = w().create("obj_ballon", net().x, net().y, "Ballon");
    (void)balloon;
    h->step();
    EXPECT_EQ(hand(), nullptr);
    EXPECT_TRUE(g().eerstekeerhetspelspelen);
    EXPECT_TRUE(stored_first_game());
}

// The burp hand lifts the pause when its bubble is tapped, but never the pause of the menu, its
// countdown light or the round-end overlay.
TEST_F(Hints, TheBurpHandLiftsOnlyAPauseThatIsNotTheMenusOrTheOverlays) {
    struct Case {
        const char* what;
        bool menu;
        const char* holder;  // an object that holds the pause; null: none
        bool lifted;
    } cases[] = {
        {"Escape", false, nullptr, true},
        {"the menu", true, nullptr, false},
        {"the countdown light", false, "obj_stoplicht", false},
        {"the overlay", false, "obj_adofzo", false},
    };
    for (const Case& c : cases) {
        start(2, false);
        auto* bubble = w().create_as<game::obj_boer>(game::obj_boer::kName, 540, 800, "boer");
        bubble->fix = true;
        w().create(obj_hand::kName, bubble->x, bubble->y - 100, "Hand");
        g().pauze2 = c.menu;
        if (c.holder) w().create(c.holder, 540, 480, "Menu");
        g().pauze = true;
        h->step();
        EXPECT_TRUE(hand()->sprite_is("spr_hand2")) << c.what;
        EXPECT_EQ(hand()->x, 540) << c.what;  // it stands still
        tap(bubble->x, bubble->y);
        EXPECT_EQ(hand(), nullptr) << c.what;
        EXPECT_EQ(g().pauze, !c.lifted) << c.what;
        EXPECT_EQ(g().aantalboereningame, 1) << c.what;  // the bubble took the same press
    }
}

TEST_F(Hints, TheCounterOpensTheExplanationAtTenWithExactlyOneOk) {
    start(0, false);
    ASSERT_TRUE(w().exists(game::obj_counter::kName));  // the game room holds it
    g().points = 9;
    h->step();
    EXPECT_TRUE(h->canvas.drew_text("9/10"));
    EXPECT_FALSE(w().exists(game::obj_uitleg::kName));
    g().points = 10;
    h->run(5);
    EXPECT_FALSE(w().exists(game::obj_counter::kName));
    EXPECT_EQ(count(game::obj_uitleg::kName), 1);
    EXPECT_EQ(count(game::obj_oke::kName), 1);
    EXPECT_TRUE(
        h->canvas.drew_text("Bij elke 10 punten krijg je een munt\n die je kan gebruiken in de shop.\n (Klik "
                            "op ok om door te gaan)"));
    EXPECT_FALSE(g().pauze);  // play goes on behind it
    g().points = 40;
    eng::Instance* ok = w().first(game::obj_oke::kName);
    h->press(ok->x, ok->y);
    h->step();
    EXPECT_EQ(ok->frame(), 1);
    EXPECT_EQ(count(game::obj_oke::kName), 1);  // it goes on the release
    h->release(ok->x, ok->y);
    h->step();
    EXPECT_EQ(count(game::obj_uitleg::kName), 0);
    EXPECT_EQ(count(game::obj_oke::kName), 0);
    EXPECT_EQ(g().points, 40);
}

TEST_F(Hints, AnOkButtonOutsideTheGameRoomRemovesItself) {
    start(0, false);
    w().goto_room("rm_home");
    h->step();
    w().create(game::obj_oke::kName, 540, 700, "Ok");
    h->step();
    EXPECT_FALSE(w().exists(game::obj_oke::kName));
}

}  // namespace
}  // namespace round_test
