// What the home screen's start-up code does at each visit: the one-time coin gift, the update
// log once per version, and the round's leftovers cleared.
#include <gtest/gtest.h>

#include "home/home_screen.hpp"
#include "shell/obj_game.hpp"

namespace {

using hometest::HomeScreen;
using hometest::Options;

// The stored 50 coins become 350, so the gift is 300. Both the live globals and the stored values
// are checked, because a flag kept only in memory would let the gift come again in a later run.
TEST(HomeStartUp, TheCoinGiftComesOnceAndIsStoredWithItsFlag) {
    Options o;
    o.stored.gift_given = false;
    o.stored.munten = 50;
    HomeScreen s(o);
    EXPECT_EQ(s.g().munten, 350);
    EXPECT_TRUE(s.g().gratismunten);
    EXPECT_EQ(s.stored_number("munten"), 350);
    EXPECT_TRUE(s.stored_bool("gratismunten"));
    // Two more visits, the second with rm_stats as its argument. A gift at each visit would make
    // 650 and then 950.
    s.visit_again();
    s.visit_again("rm_stats");
    EXPECT_EQ(s.g().munten, 350);
    EXPECT_EQ(s.stored_number("munten"), 350);
}

TEST(HomeStartUp, NoGiftOnceItWasGiven) {
    Options o;
    // The gift flag is left at its default here, which has to mean already given for the 50 to
    // stay.
    o.stored.munten = 50;
    HomeScreen s(o);
    EXPECT_EQ(s.g().munten, 50);
    EXPECT_EQ(s.stored_number("munten"), 50);
}

TEST(HomeStartUp, TheUpdateLogOpensOncePerVersion) {
    Options o;
    o.stored.log_seen = false;
    HomeScreen s(o);
    EXPECT_TRUE(s.g().showlog);
    EXPECT_EQ(s.g().logversie, 3);
    EXPECT_EQ(s.stored_number("logversie"), 3);
    s.visit_again();
    EXPECT_FALSE(s.g().showlog);

    // With default options the version counts as seen, so the log stays shut while the stored
    // number still reads 3.
    HomeScreen seen;  // the version was seen in an earlier run
    EXPECT_FALSE(seen.g().showlog);
    EXPECT_EQ(seen.stored_number("logversie"), 3);
}

TEST(HomeStartUp, EachVisitClearsTheRoundsLeftoversAndSubmitsTheBest) {
    HomeScreen s;
    // Found once and read again after two room changes, so the test relies on this instance
    // outliving them.
    auto* controller = s.world().find<game::obj_game>();
    ASSERT_NE(controller, nullptr);
    controller->Highscore = 40;
    controller->vuurwerk = true;
    s.g().ads = s.g().soundafgespeeld = true;
    s.g().verkregencandycane = 5;
    s.world().goto_room("rm_stats");
    s.step(2);
    s.h.sound->play("snd_shop", 1, true, 1, 1);
    // Forgets the calls recorded so far, since the last check compares the whole list and may find
    // only the submit of the coming visit.
    s.h.games.clear();
    s.world().goto_room("rm_home");
    s.step();
    EXPECT_FALSE(s.g().ads);
    EXPECT_FALSE(s.g().soundafgespeeld);
    EXPECT_EQ(s.g().verkregencandycane, 0);
    EXPECT_FALSE(controller->vuurwerk);
    EXPECT_FALSE(s.h.sound->is_playing("snd_shop"));
    EXPECT_EQ(s.h.games.calls, std::vector<std::string>{"submit lb_highscore 40 Zirodederoriridu"});
}

}  // namespace
