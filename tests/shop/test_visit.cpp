// A whole visit: from the home screen into the shop, a net bought, back home and into a round
// that plays with it.
#include <gtest/gtest.h>

#include "round/net.hpp"
#include "round/net_kinds.hpp"
#include "shell/save_file.hpp"
#include "tools/game_runner.hpp"

namespace shoptest {
namespace {

struct Visit {
    tools::GameRunner r;

    // Taps the middle of the first instance of the type, then runs the given steps so that the
    // button can act. Returns false without tapping when the room has no such instance, so callers
    // assert on it before they go on.
    bool tap(const char* type, int steps) {
        eng::Instance* i = r.world().first(type);
        if (!i) return false;
        const eng::Box b = i->bbox();
        const eng::Camera& cam = r.world().camera();
        // The box is in room coordinates and the tap in view coordinates; without the camera's
        // offset the tap would miss on a scrolled page.
        r.h.tap((b.left + b.right) / 2 - cam.x, (b.top + b.bottom) / 2 - cam.y);
        r.h.run(steps);
        return true;
    }
};

TEST(Visit, ANetBoughtInTheShopIsTheNetOfTheNextRound) {
    Visit v;
    // The save is written before the game starts, into the runner's own directory and with the
    // default seed, so that the game finds it as its own.
    game::SaveFile file(v.r.h.save_dir(), v.r.h.log, game::GameSettings::defaults().save_seed);
    file.set_protection(2);
    file.store({{"munten", 100.0},
                {"gratismunten", true},
                {"eerstekeerhetspelspelen", false},
                {"logversie", game::Globals{}.versie}});
    v.r.start_and_skip_intro();
    ASSERT_TRUE(v.r.run_until_room("rm_home", 10));
    v.r.h.step();
    ASSERT_TRUE(v.tap("obj_knop_shop", 4));
    ASSERT_TRUE(v.r.world().in_room("rm_shop"));
    v.r.h.step();
    ASSERT_TRUE(v.tap("obj_rmvangnetten", 4));
    ASSERT_TRUE(v.r.world().in_room("rm_shop_netten"));
    v.r.h.step();
    // The plastic bag's tile starts under the tabs: the page is dragged up first.
    v.r.h.press(540, 1200);
    v.r.h.step();
    v.r.h.move(540, 700);
    // The finger went up by 1200 - 700 = 500, and the page needs these steps to settle there.
    // Lifting it sooner would leave the page gliding, and the tap on the tile would not count.
    v.r.h.run(90);
    v.r.h.release(540, 700);
    v.r.h.step();
    EXPECT_NEAR(v.r.world().camera().y, 500, 2);
    ASSERT_TRUE(v.tap("obj_koop_plasticTas", 3));
    // The plastic bag costs 50 of the 100 coins.
    EXPECT_EQ(v.r.g().munten, 50);
    EXPECT_EQ(v.r.g().selectednet, 1);
    // The first tap leads from the nets back to the shop's hub, the second from there to the home
    // screen.
    ASSERT_TRUE(v.tap("obj_knop_terug", 1));
    ASSERT_TRUE(v.tap("obj_knop_terug", 1));
    ASSERT_TRUE(v.r.run_until_room("rm_home", 3));
    EXPECT_FALSE(v.r.h.sound->is_playing("snd_shop"));
    v.r.h.step();
    ASSERT_TRUE(v.tap("obj_knop_start", 3));
    ASSERT_TRUE(v.r.run_until_room("rm_game", 3));
    v.r.h.step();
    const auto* net = v.r.world().find<game::obj_vangnet>();
    ASSERT_NE(net, nullptr);
    // The net is made anew for the round, so its kind shows that the selection was carried over
    // from the shop.
    EXPECT_TRUE(net->is_kind(game::net_sprite::plastictas));
}

}  // namespace
}  // namespace shoptest
