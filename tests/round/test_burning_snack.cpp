// The burning snack and its warning: the warning's count and alarm, the snack's speed and contact
// box, the contact over the whole span of a step, the burnt snacks in its lane and what calls it
// off.
#include <vector>

#include "round/burning_snack.hpp"
#include "round/good_snacks.hpp"
#include "round/spoiled_snacks.hpp"
#include "round/warning.hpp"
#include "round_fixture.hpp"

namespace round_test {
namespace {

using game::obj_vlammendekwamboletbroodje;
using game::obj_waarschuwing;

class Burning : public Round {
protected:
    void start(RoundOptions o = {}) {
        open(o);
        land();
        hold_spawner();
    }
    obj_waarschuwing* warn(double x = 400) {
        return w().create_as<obj_waarschuwing>(obj_waarschuwing::kName, x, 300, "Waarschuwing");
    }
    obj_vlammendekwamboletbroodje* flame(double x, double y) {
        return put<obj_vlammendekwamboletbroodje>(obj_vlammendekwamboletbroodje::kName, x, y);
    }
    obj_vlammendekwamboletbroodje* the_flame() { return w().find<obj_vlammendekwamboletbroodje>(); }
    int stops_of(const std::string& sound) {
        int n = 0;
        for (const auto& c : h->sound->calls())
            if (c.op == "stop" && c.sound == sound) ++n;
        return n;
    }
};

TEST_F(Burning, TheSnackFallsInTheWarnedLaneAfter120UnpausedSteps) {
    start();
    warn(400);
    EXPECT_EQ(h->sound->play_count("snd_alarm"), 1);
    h->run(50);
    g().pauze = true;  // silences the alarm for good; the count waits
    h->run(30);
    EXPECT_GE(stops_of("snd_alarm"), 1);
    g().pauze = false;
    h->run(69);
    EXPECT_EQ(the_flame(), nullptr);
    EXPECT_FALSE(h->sound->is_playing("snd_alarm"));
    h->step();  // the 120th unpaused step
    ASSERT_NE(the_flame(), nullptr);
    EXPECT_FALSE(w().exists(obj_waarschuwing::kName));
    EXPECT_EQ(the_flame()->x, 400);
    EXPECT_EQ(the_flame()->y, -50);
    EXPECT_EQ(h->sound->play_count("snd_alarm"), 1);
    EXPECT_EQ(h->sound->play_count("snd_vlammendkwamboletbroodje"), 1);
}

TEST_F(Burning, TheDiscoAndTheRoundEndOverlayCallItOff) {
    for (bool disco : {true, false}) {
        start();
        warn();
        h->step();
        auto* f = flame(300, 200);
        if (disco)
            g().event = true;
        else
            w().create("obj_adofzo", 0, 0, "Menu");
        h->step();
        EXPECT_FALSE(w().exists(obj_waarschuwing::kName)) << disco;
        EXPECT_FALSE(alive(f)) << disco;
        EXPECT_EQ(count(obj_vlammendekwamboletbroodje::kName), 0) << disco;
    }
}

TEST_F(Burning, ItFallsFasterFrom250CatchesAndWithTheFreezeItStands) {
    for (auto [caught, speed] : {std::pair{249.0, 50.0}, {250, 60}}) {
        start();
        g().gevangen = caught;
        auto* f = flame(100, -50);
        EXPECT_EQ(f->snelheid, speed);
        h->step();
        EXPECT_EQ(f->y, -50 + speed);
        g().pauzezondervangnet = true;
        h->step();
        EXPECT_EQ(f->y, -50 + speed);
    }
}

TEST_F(Burning, TheContactBoxByNetKind) {
    struct Case {
        double net, dx;
        bool hit;
    } cases[] = {{0, -80, false}, {0, -79.5, true}, {0, 99.5, true}, {0, 100, false},  {6, 164.5, true},
                 {6, 165, false}, {8, 164.5, true}, {8, 165, false}, {10, 100, false}, {3, 100, false}};
    for (const Case& c : cases) {
        start({.net = c.net});
        g().pauze = true;  // standing still, the test runs on where it stands
        flame(net().x + c.dx, net().y + 10);
        h->step();
        EXPECT_EQ(heart().hartverloren, c.hit) << c.net << " at " << c.dx;
        EXPECT_EQ(count(obj_vlammendekwamboletbroodje::kName), c.hit ? 0 : 1) << c.net << " at " << c.dx;
    }
}

TEST_F(Burning, ContactSpendsTheHeartThenEndsTheRoundButTheFreezerPutsItOut) {
    struct Case {
        double net;
        bool heart_spent_before;
        bool heart_after, overlay;
        int booms;
    } cases[] = {{0, false, true, false, 1},
                 {0, true, true, true, 1},
                 {11, false, false, false, 0},
                 {11, true, true, false, 0}};
    for (const Case& c : cases) {
        start({.net = c.net});
        heart().hartverloren = c.heart_spent_before;  // its refill starts in its own step
        flame(net().x, net().y + 10);
        h->step();
        EXPECT_EQ(count(obj_vlammendekwamboletbroodje::kName), 0) << c.net;
        EXPECT_EQ(heart().hartverloren, c.heart_after) << c.net;
        EXPECT_EQ(w().exists("obj_adofzo"), c.overlay) << c.net;
        EXPECT_EQ(g().pauze, c.overlay) << c.net;
        EXPECT_EQ(h->sound->play_count("snd_explosionrocket"), c.booms) << c.net;
    }
}

TEST_F(Burning, TwoFlamesOnASpentHeartMakeOneOverlay) {
    start();
    heart().hartverloren = true;
    flame(net().x - 10, net().y + 5);
    flame(net().x + 10, net().y + 5);
    h->step();
    EXPECT_EQ(count("obj_adofzo"), 1);
    EXPECT_EQ(count(obj_vlammendekwamboletbroodje::kName), 0);
}

// On a 1920-high view the net stands at 1400: at 60 pixels a step from -50 the snack is at 1390
// and then at 1450, never inside the band from 1399 to 1430, yet it crossed it.
TEST_F(Burning, AtSixtyAStepItCannotJumpTheNet) {
    for (auto [caught, speed] : {std::pair{250.0, 60.0}, {0, 50}}) {
        start();
        ASSERT_EQ(net().y, 1400);
        g().gevangen = caught;
        auto* f = flame(net().x, -50);
        std::vector<double> ys;
        int contact_step = 0;
        for (int s = 1; s <= 40 && !heart().hartverloren; ++s) {
            const double before = f->y;
            h->step();
            ys.push_back(before + speed);
            if (heart().hartverloren) contact_step = s;
        }
        ASSERT_TRUE(heart().hartverloren) << speed;
        if (speed == 60) {
            EXPECT_EQ(contact_step, 25);                                  // the step from 1390 to 1450
            for (double y : ys) EXPECT_FALSE(y > 1399 && y < 1430) << y;  // where it stood: never in
        } else {
            EXPECT_EQ(contact_step, 29);  // where it first stands inside, at 1400
            EXPECT_EQ(ys.back(), 1400);
        }
    }
}

TEST_F(Burning, ItBurnsOneSnackOfItsLaneAStepTheNearestFirst) {
    start();
    g().pauze = true;  // all stand still; the burning and the marks work on
    auto* bad = put<game::SpoiledSnack>("obj_beschimmeldekaasbroodje", 420, 1000);
    auto* far = put<game::GoodSnack>("obj_kaasbroodje", 450, 600);
    auto* near = put<game::GoodSnack>("obj_kaasbroodje", 350, 400);
    auto* aside = put<game::GoodSnack>("obj_kaasbroodje", 650, 600);
    auto* above = put<game::GoodSnack>("obj_kaasbroodje", 400, 150);
    flame(400, 300);
    h->step();
    EXPECT_TRUE(near->geraakt);
    EXPECT_TRUE(near->sprite_is("spr_as"));
    EXPECT_FALSE(far->geraakt);
    h->step();  // the burnt one scores wherever it is; the next one burns
    EXPECT_FALSE(alive(near));
    EXPECT_EQ(g().points, 2);
    EXPECT_TRUE(far->geraakt);
    EXPECT_FALSE(bad->geraakt);
    h->step();
    EXPECT_FALSE(alive(far));
    EXPECT_EQ(g().points, 4);
    EXPECT_TRUE(bad->geraakt);
    h->step();  // the spoiled one goes at no cost
    EXPECT_FALSE(alive(bad));
    EXPECT_FALSE(heart().hartverloren);
    EXPECT_EQ(g().gevangen, 2);
    EXPECT_FALSE(aside->geraakt);
    EXPECT_FALSE(above->geraakt);
    EXPECT_EQ(count("Parent_broodjes"), 2);
}

TEST_F(Burning, AMissFallsOffTheBottomAtNoCost) {
    start();
    net().x = 900;
    auto* f = flame(200, 1900);
    h->run(5);
    EXPECT_TRUE(alive(f));  // at 2150, not yet past the view and its own height
    h->step();
    EXPECT_FALSE(alive(f));
    EXPECT_FALSE(heart().hartverloren);
    EXPECT_FALSE(w().exists("obj_adofzo"));
}

}  // namespace
}  // namespace round_test
