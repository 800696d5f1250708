// What each frame of a round shows: the balloon's loop, the power-up icon's blink thresholds,
// the heart emptied in the step of the loss, effects on their layers, the view covered under a
// shake and the scores readable over the clouds.
#include <algorithm>

#include "round/disco.hpp"
#include "round/good_snacks.hpp"
#include "round/power_ups.hpp"
#include "round_fixture.hpp"

namespace round_test {
namespace {

using Kind = headless::DrawCall::Kind;

class Frames : public Round {
protected:
    void start(double net_index = 0) {
        open({.net = net_index});
        land_and_settle();
        hold_spawner();
    }
    // The index of the first call matching `pred` in the frame drawn last, or -1.
    template <class Pred>
    long first_call(Pred pred) const {
        const auto& calls = h->canvas.calls();
        const auto it = std::find_if(calls.begin(), calls.end(), pred);
        return it == calls.end() ? -1 : long(it - calls.begin());
    }
    long first_particle() const {
        return first_call([](const headless::DrawCall& c) { return c.kind == Kind::particle; });
    }
    long last_particle() const {
        const auto& calls = h->canvas.calls();
        for (long i = long(calls.size()) - 1; i >= 0; --i)
            if (calls[std::size_t(i)].kind == Kind::particle) return i;
        return -1;
    }
    long first_sprite(const std::string& name) const {
        return first_call([&](const headless::DrawCall& c) { return c.sprite == name; });
    }
    // How much of the view the named picture's pieces cover in the frame drawn last.
    double covered(const std::string& sprite) {
        const double cx = h->canvas.camera_x(), cy = h->canvas.camera_y(), vh = w().view_height();
        double area = 0;
        for (const auto& p : h->canvas.sprites_named(sprite)) {
            if (p.pass != eng::Pass::room) continue;
            const double x1 = std::max(p.x, cx), x2 = std::min(p.x + p.w, cx + 1080);
            const double y1 = std::max(p.y, cy), y2 = std::min(p.y + p.h, cy + vh);
            if (x2 > x1 && y2 > y1) area += (x2 - x1) * (y2 - y1);
        }
        return area / (1080 * vh);
    }
    bool drew_fill() {
        return first_call([&](const headless::DrawCall& c) {
                   return c.kind == Kind::rect && c.colour == w().room().background;
               }) >= 0;
    }
};

TEST_F(Frames, AFloatingBalloonShowsOnlyItsFirstFourFrames) {
    start();
    g().pauzezondervangnet = true;  // it floats in place, far from the net, and animates on
    w().create("obj_ballon", 300, 400, "Ballon");
    bool seen[4] = {};
    for (int i = 0; i < 400; ++i) {
        h->step();
        const auto drawn = h->canvas.sprites_named("spr_ballon");
        ASSERT_EQ(drawn.size(), 1u);
        ASSERT_LT(drawn[0].frame, 4) << "step " << i;
        seen[drawn[0].frame] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST_F(Frames, ThePowerUpIconChangesSpeedOnlyBelowThreeHundredAndBelowOneHundredTwenty) {
    start();
    auto* icon = w().create_as<game::obj_timerpowerup>(
        "obj_timerpowerup", 20, 20, "Ok", [](game::obj_timerpowerup& t) {
            t.tijd = 302;
            t.effect = "verdubbel";
        });
    struct Case {
        double tijd_after;  // after the step's count
        double speed;
        int beeps;
    } cases[] = {{301, 0, 0}, {300, 0, 0}, {299, 5, 1}, {298, 5, 1}};
    for (const Case& c : cases) {
        h->step();
        ASSERT_EQ(icon->tijd, c.tijd_after);
        EXPECT_EQ(icon->image_speed, c.speed) << c.tijd_after;
        EXPECT_EQ(h->sound->play_count("snd_piepje"), c.beeps) << c.tijd_after;
    }
    icon->tijd = 122;
    const Case fast[] = {{121, 5, 1}, {120, 5, 1}, {119, 10, 1}, {1, 10, 1}};
    for (const Case& c : fast) {
        if (c.tijd_after == 1) icon->tijd = 2;
        h->step();
        ASSERT_EQ(icon->tijd, c.tijd_after);
        EXPECT_EQ(icon->image_speed, c.speed) << c.tijd_after;
        EXPECT_EQ(h->sound->play_count("snd_piepje"), c.beeps) << c.tijd_after;
    }
}

// The heart steps before the snacks of the round (it is made first) or, remade, after them: the
// loss shows in its own step either way, and the heart is full again 420 steps later.
TEST_F(Frames, ALossWithTheHeartFullEmptiesItAndSoundsInThatStep) {
    for (const bool heart_after_loser : {false, true}) {
        start();
        if (heart_after_loser) {
            const double hx = heart().x, hy = heart().y;
            heart().destroy();
            put("obj_kaasbroodje", 100, w().view_height() + 100);
            w().create("obj_hart", hx, hy, "Score");
        } else {
            put("obj_kaasbroodje", 100, w().view_height() + 100);
        }
        h->sound->clear_calls();
        h->step();  // the snack falls out
        EXPECT_TRUE(heart().hartverloren) << heart_after_loser;
        EXPECT_EQ(heart().timer, 480) << heart_after_loser;
        EXPECT_EQ(h->sound->play_count("snd_hartweg"), 1) << heart_after_loser;
        // Emptied: the fill's top 160 rows are hidden, more than the heart is high.
        EXPECT_TRUE(h->canvas.sprites_named("spr_hartopvuller").empty()) << heart_after_loser;
        EXPECT_TRUE(h->canvas.drew_sprite("spr_hartborder"));
        int steps = 0;
        while (heart().hartverloren && steps < 1000) {
            h->step();
            ++steps;
        }
        EXPECT_EQ(steps, 420) << heart_after_loser;
        EXPECT_EQ(h->sound->play_count("snd_hartweg"), 1) << heart_after_loser;
    }
}

TEST_F(Frames, TheCatchBurstIsDrawnOnTheSnacksLayerBehindTheNet) {
    start();
    h->canvas.record_particles = true;
    put("obj_kaasbroodje", net().x, net().y - 1);
    h->step();  // caught: the burst is made
    ASSERT_EQ(count("obj_particle"), 1);
    h->step();
    const long burst = first_particle(), net_drawn = first_sprite(net().sprite->name);
    ASSERT_GE(burst, 0);
    ASSERT_GE(net_drawn, 0);
    EXPECT_LT(last_particle(), net_drawn);
    EXPECT_GT(burst, first_sprite("spr_background1"));
}

TEST_F(Frames, EffectsTakeTheLayerTheirObjectsName) {
    start(5);
    auto depth_of = [this](eng::EffectKind kind) {
        for (const auto& e : w().effects().created())
            if (e.kind == kind) return e.depth;
        return 12345;
    };
    put("obj_fantasiebroodje", 300, 300);
    h->step();
    EXPECT_EQ(depth_of(eng::EffectKind::spark), *w().layer_depth("Broodjes"));
    // The golden net's sparkle lies under the round-end overlay.
    h->canvas.record_particles = true;
    w().create("obj_adofzo", 0, 0, "Menu");
    h->press(540, 1400);
    h->step();
    for (double x = 560; x < 700; x += 20) {
        h->move(x, 1400);
        h->step();
    }
    const long sparkle = last_particle();
    const long overlay = first_call([](const headless::DrawCall& c) {
        return c.kind == Kind::rect && c.colour == eng::c_black && c.alpha == 0.6;
    });
    ASSERT_GE(sparkle, 0);
    ASSERT_GE(overlay, 0);
    EXPECT_LT(sparkle, overlay);
}

TEST_F(Frames, TheSkyAndTheDiscoCoverTheViewUnderAShakeWithNoFillBeneath) {
    start();
    for (const char* backdrop : {"spr_background1", "spr_backgroundevent"}) {
        if (std::string(backdrop) == "spr_backgroundevent") w().create("obj_backgroundevent", 0, 0, "Achtergrondevent");
        const struct {
            double x, y;
        } offsets[] = {{10, 10}, {-10, -10}, {10, -10}, {-10, 10}, {3.5, -6.25}};
        for (const auto& o : offsets) {
            w().camera().x = o.x;
            w().camera().y = o.y;
            h->step();
            EXPECT_NEAR(covered(backdrop), 1, 1e-12) << backdrop << " " << o.x << "," << o.y;
            EXPECT_FALSE(drew_fill()) << backdrop;
        }
    }
}

TEST_F(Frames, TheScoreHasADarkOutlineUnderItsShadow) {
    start();
    g().points = 12;
    h->step();
    const long outline = first_call([](const headless::DrawCall& c) { return c.kind == Kind::outline && c.text == "12"; });
    const long text = first_call([](const headless::DrawCall& c) { return c.kind == Kind::text && c.text == "12"; });
    ASSERT_GE(outline, 0);
    EXPECT_LT(outline, text);
    const auto& o = h->canvas.calls()[std::size_t(outline)];
    EXPECT_EQ(o.x, 540);
    EXPECT_EQ(o.angle, 8);  // the ring's width, at the score's scale of 2
    EXPECT_NE(o.colour, eng::c_white);
}

}  // namespace
}  // namespace round_test
