// A whole round with the controller, as the game plays it: nobody touches the net, so the
// snacks are missed, the first miss spends the heart and a later one ends the round; the
// continue is declined.
#include <gtest/gtest.h>

#include "round/heart.hpp"
#include "round/net.hpp"
#include "shell/save_file.hpp"
#include "tools/game_runner.hpp"

namespace {

TEST(WholeRound, LeftAloneItEndsOnTheGameOverScreen) {
    tools::GameRunner r;
    r.start_and_skip_intro();
    r.world().destroy_all("Parent_mainmenu");  // straight into a round, no home items to wait for
    r.world().goto_room("rm_game");
    r.h.step();
    auto* net = r.world().find<game::obj_vangnet>();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(r.g().oppakgeluid, "snd_oppakken");
    bool spent = false, declined = false;
    int steps = 0;
    while (!r.world().in_room("rm_highscore") && steps < 5000) {
        if (eng::Instance* no = r.world().first("obj_closead"); no && !declined) {
            const eng::Box b = no->bbox();
            r.h.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
            declined = true;
        }
        r.h.step();
        ++steps;
        if (auto* heart = r.world().find<game::obj_hart>(); heart && heart->hartverloren) spent = true;
    }
    EXPECT_TRUE(declined);
    EXPECT_TRUE(r.world().in_room("rm_highscore"));
    EXPECT_TRUE(spent);
    EXPECT_GT(steps, 73 + 55);  // not before the first snack could have fallen through
    EXPECT_EQ(r.g().pointsindegame, 0);
}

TEST(WholeRound, TheBabyNetsCatchSoundIsPickedFromItsSprite) {
    tools::GameRunner r;
    r.start_and_skip_intro();
    r.g().selectednet = 2;
    r.world().destroy_all("Parent_mainmenu");
    r.world().goto_room("rm_game");
    r.h.step();
    EXPECT_TRUE(r.world().find<game::obj_vangnet>()->is_kind("spr_debaby2"));
    EXPECT_EQ(r.g().oppakgeluid, "snd_etenbaby");
}

}  // namespace

namespace {

TEST(WholeRound, FromTheHomeScreenTheNetWaitsForTheHomeItemsToFallAway) {
    tools::GameRunner r;
    r.start_and_skip_intro();
    r.game.save().store({{"logversie", r.g().versie}});  // the update log was seen
    r.world().goto_room("rm_home");
    r.h.step();
    r.h.tap(540, 1130);  // start
    ASSERT_TRUE(r.run_until_room("rm_game", 10));
    auto* net = r.world().find<game::obj_vangnet>();
    ASSERT_NE(net, nullptr);
    int steps = 0;
    while (!net->start && steps < 1000) {
        const double y = net->y;
        r.h.step();
        ++steps;
        if (r.world().exists("Parent_mainmenu")) {
            EXPECT_EQ(net->y, y) << steps;  // hangs while they fall
        }
    }
    EXPECT_GT(steps, 73);
    EXPECT_EQ(net->y, 1400);
    EXPECT_FALSE(r.world().exists("Parent_mainmenu"));
    r.h.step();
    EXPECT_FALSE(r.h.sound->is_playing("snd_earthquake"));  // the start's rumble ends with the landing
}

}  // namespace
