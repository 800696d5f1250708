// The view height for every phone shape, the shadowed text, the shake traces and the tween.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/headless/harness.hpp"
#include "shell/draw.hpp"
#include "shell/effects_objects.hpp"
#include "shell/layout.hpp"

namespace {

TEST(Layout, ViewHeightFromDisplayAndTopInset) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double w, h, inset;
        int expected;
    } cases[] = {
        {1080, 1920, 0, 1920},   {1080, 2400, 0, 2340},   {1080, 2340, 80, 2220}, {1170, 2532, 141, 2142},
        {720, 1280, 0, 1920},    {1440, 1920, 0, 1920},   // wider than 9:16: the minimum
        {1080, 3000, 0, 2340},                              // taller than 1080:2340: the maximum
        {1080, 2340, 300, 1920},                            // a big inset shortens the view
        {0, 0, 0, 1920},         {0, 1920, 0, 1920},      {1080, 0, 0, 1920},     {1080, 1920, 1280, 1920},
        {1080, 1920, 5000, 1920}, {-5, 1920, 0, 1920},    {nan, 1920, 0, 1920},   {1080, nan, 0, 1920},
        {1080, 1920, nan, 1920}, {inf, 1920, 0, 1920},    {1080, inf, 0, 1920},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::view_height_for(c.w, c.h, c.inset), c.expected) << c.w << "x" << c.h << " inset " << c.inset;
}

struct WithWorld : ::testing::Test {
    eng::SpriteBank no_sprites;
    eng::Registry reg;
    eng::Rooms rooms;
    std::unique_ptr<headless::Harness> h;
    void SetUp() override {
        game::register_effect_objects(reg);
        eng::RoomDef r;
        r.name = "room";
        r.layers = {{"Instances", 0}};
        rooms.add(r);
        h = std::make_unique<headless::Harness>(reg, rooms, no_sprites);
        h->world().start("room");
    }
};

TEST_F(WithWorld, ShadowedTextIs36FaintCopiesThenTheText) {
    eng::Canvas& c = h->canvas;
    h->canvas.begin_frame(1080, 1920);
    c.set_halign(eng::HAlign::center);
    game::draw_text_shadow(c, 100, 200, 7.5, 1, eng::c_yellow, eng::c_black, 0, 5, 6, 1, 2, 2);
    const auto texts = h->canvas.texts();
    ASSERT_EQ(texts.size(), 37u);
    for (int i = 0; i < 36; ++i) {
        const auto& t = texts[i];
        EXPECT_EQ(t.text, "7.50");
        EXPECT_EQ(t.colour, eng::c_black);
        EXPECT_NEAR(t.alpha, 1.0 / 36, 1e-12);
        EXPECT_EQ(t.x, 100 - 3 + i / 6);  // columns x - 3 .. x + 2
        EXPECT_EQ(t.y, 200 + 2 + i % 6);  // rows y + 2 .. y + 7
        EXPECT_EQ(t.xscale, 2);
        EXPECT_EQ(t.font, "fnt_fortnight2");
        EXPECT_EQ(t.halign, eng::HAlign::center);
    }
    EXPECT_EQ(texts[36].x, 100);
    EXPECT_EQ(texts[36].y, 200);
    EXPECT_EQ(texts[36].colour, eng::c_yellow);
    EXPECT_EQ(texts[36].alpha, 1);
    // The draw state is left with the font it set, alpha 1 and the text colour.
    EXPECT_EQ(c.state().font, "fnt_fortnight2");
    EXPECT_EQ(c.state().alpha, 1);
    EXPECT_EQ(c.state().colour, eng::c_yellow);
}

TEST_F(WithWorld, ShadowWithBlurOneIsOneFullCopy) {
    h->canvas.begin_frame(1080, 1920);
    game::draw_text_shadow(h->canvas, 10, 10, "7", 0, eng::c_white, eng::c_black, 0, 5, 1, 1, 1, 1);
    const auto texts = h->canvas.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "7");
    EXPECT_EQ(texts[0].alpha, 1);
    EXPECT_EQ(texts[0].x, 9.5);
    EXPECT_EQ(texts[0].y, 14.5);
}

// The camera's distance from (0, 0) at the end of each step until the shake is over.
std::vector<double> trace(headless::Harness& h, double time, double magnitude, double fade) {
    game::screenshake(h.world(), time, magnitude, fade);
    std::vector<double> out;
    for (int i = 0; i < 1000; ++i) {
        h.step();
        const auto& cam = h.world().camera();
        out.push_back(std::fabs(cam.x));
        EXPECT_EQ(std::fabs(cam.x), std::fabs(cam.y));
        auto* s = h.world().first_as<game::obj_screenshake>("obj_screenshake");
        if (!s->shake) break;
    }
    return out;
}

TEST_F(WithWorld, ShakeTraces) {
    h->world().create("obj_screenshake", 0, 0, "Instances");
    // screenshake(1, 5, 0.5): 5, 4.5, ... 1 in nine steps, back at (0, 0) at the end of the tenth.
    std::vector<double> t = trace(*h, 1, 5, 0.5);
    ASSERT_EQ(t.size(), 10u);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(t[i], 5 - 0.5 * i, 1e-9);
    EXPECT_EQ(t[9], 0);
    // (1, 10, 0.1) ends in its 100th step despite the rounding of repeated subtraction.
    EXPECT_EQ(trace(*h, 1, 10, 0.1).size(), 100u);
    // (80, 10, 0.1): 80 steps at 10, then the fade.
    t = trace(*h, 80, 10, 0.1);
    EXPECT_EQ(t.size(), 80u + 99u);
    EXPECT_EQ(t[79], 10);
    EXPECT_NEAR(t[80], 9.9, 1e-9);
}

TEST_F(WithWorld, ShakeAgainReplacesTimeMagnitudeAndFade) {
    h->world().create("obj_screenshake", 0, 0, "Instances");
    game::screenshake(h->world(), 100, 10, 1);
    h->run(3);
    game::screenshake(h->world(), 1, 2, 1);
    h->step();
    EXPECT_EQ(std::fabs(h->world().camera().x), 2);
    h->step();  // jumps by 1, the magnitude reaches 0 and the camera returns
    EXPECT_EQ(h->world().camera().x, 0);
}

TEST(Tween, StepsToTheEndBySpeed) {
    for (auto [speed, runs] : {std::pair{6.0, 10}, std::pair{2.0, 30}}) {
        game::animation_curve_effect t(true, speed, 0, 0.8);
        double v = 0;
        for (int i = 0; i < runs - 1; ++i) v = t.run();
        EXPECT_GT(v, 0.0) << speed;
        v = t.run();
        EXPECT_NEAR(v, 0, 1e-9) << speed;  // reversed: from 0.8 down to 0
        EXPECT_NEAR(t.run(), 0, 1e-9);
    }
    game::animation_curve_effect forward(false, 6, 0, 0.8);
    EXPECT_LT(forward.run(), 0.1);
}

}  // namespace
