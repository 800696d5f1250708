// The draw pass: effects among the instances by depth, the view covered wherever the camera
// stands, instances made while drawing, and one order for both passes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/backdrop.hpp"
#include "engine/world.hpp"
#include "platform/headless/harness.hpp"

namespace {

using Kind = headless::DrawCall::Kind;

// Marks its draws in the canvas: a rectangle whose colour is its id in the room pass, a text of
// its id in the screen pass. A hook may run in its draw.
class Marker : public eng::Instance {
public:
    int id = 0;
    bool covers = false;
    std::function<void(Marker&)> in_draw;
    void on_draw(eng::Canvas& c) override {
        c.rect(0, 0, 1, 1, eng::Colour(id), 1);
        if (in_draw) std::exchange(in_draw, nullptr)(*this);
    }
    void on_draw_gui(eng::Canvas& c) override { c.text(0, 0, std::to_string(id)); }
    bool covers_view() const override { return covers; }
};

struct DrawPass : ::testing::Test {
    eng::Registry reg;
    eng::Rooms rooms;
    eng::SpriteBank sprites;
    std::unique_ptr<headless::Harness> h;

    void SetUp() override {
        reg.add<Marker>("m");
        rooms.add(eng::RoomDef{.name = "r",
                               .layers = {{"back", 100}, {"middle", 50}, {"front", 0}},
                               .background = eng::Colour(0xabcdef)});
        h = std::make_unique<headless::Harness>(reg, rooms, sprites);
        h->canvas.record_particles = true;
        h->world().start("r");
    }
    eng::World& w() { return h->world(); }
    Marker& make(int id, const char* layer) {
        return *w().create_as<Marker>("m", 0, 0, layer, [id](Marker& m) { m.id = id; });
    }
    // A system of one long-lived particle whose colour names it.
    void particle(int id, int depth) {
        eng::ParticleDef d;
        d.count = 1;
        d.life_min = d.life_max = 100;
        d.colour_start = d.colour_end = eng::Colour(id);
        w().effects().system_create(eng::ParticleSystemDef{{d}, {}}, 0, 0, depth);
    }
    // The room pass as ids: instances as "i<id>", particles as "p<id>".
    std::vector<std::string> room_order() const {
        std::vector<std::string> out;
        for (const auto& c : h->canvas.calls()) {
            if (c.pass != eng::Pass::room) continue;
            if (c.kind == Kind::rect && c.colour != eng::Colour(0xabcdef)) out.push_back("i" + std::to_string(c.colour));
            if (c.kind == Kind::particle) out.push_back("p" + std::to_string(c.colour));
        }
        return out;
    }
    std::vector<std::string> screen_order() const {
        std::vector<std::string> out;
        for (const auto& c : h->canvas.texts())
            if (c.pass == eng::Pass::screen) out.push_back(c.text);
        return out;
    }
    const headless::DrawCall* fill() const {
        for (const auto& c : h->canvas.calls())
            if (c.kind == Kind::rect && c.colour == eng::Colour(0xabcdef)) return &c;
        return nullptr;
    }
};

using V = std::vector<std::string>;

TEST_F(DrawPass, EffectsTakeTheirPlaceInTheDepthOrderAfterTheInstancesOfTheirDepth) {
    make(1, "front");
    make(2, "back");
    make(3, "middle");
    make(4, "back");
    particle(11, 50);              // the middle layer's
    particle(12, 100);             // the back layer's
    particle(13, eng::kAboveAll);  // over everything
    particle(14, 200);             // behind every instance
    particle(15, -10);             // in front of every instance, under the one above all
    h->step();
    EXPECT_EQ(room_order(), (V{"p14", "i2", "i4", "p12", "i3", "p11", "i1", "p15", "p13"}));
}

TEST_F(DrawPass, WithNoInstancesTheEffectsStillDrawBackToFront) {
    particle(21, eng::kAboveAll);
    particle(22, 0);
    particle(23, 100);
    h->step();
    EXPECT_EQ(room_order(), (V{"p23", "p22", "p21"}));
}

TEST_F(DrawPass, ASystemIsFoundByItsIdAndTakesOnlyItsOwnParticles) {
    particle(31, 0);
    eng::ParticleDef d;
    d.count = 1;
    d.life_min = d.life_max = 100;
    d.colour_start = d.colour_end = eng::Colour(32);
    const int id = w().effects().system_create(eng::ParticleSystemDef{{d}, {}}, 0, 0, 0);
    particle(33, 0);
    EXPECT_TRUE(w().effects().system_exists(id));
    w().effects().system_destroy(id);
    w().effects().system_destroy(id);  // twice: nothing more happens
    w().effects().system_move(id, 5, 5);
    EXPECT_FALSE(w().effects().system_exists(id));
    h->step();
    EXPECT_EQ(room_order(), (V{"p31", "p33"}));
}

TEST_F(DrawPass, TheFillCoversTheViewAtAnyCameraOffset) {
    const struct {
        double x, y;
    } offsets[] = {{0, 0}, {10, 10}, {-10, -10}, {10, -7}, {-3.5, 9.25}};
    for (const auto& o : offsets) {
        w().camera().x = o.x;
        w().camera().y = o.y;
        h->step();
        const headless::DrawCall* f = fill();
        ASSERT_NE(f, nullptr);
        EXPECT_LE(f->x, o.x);
        EXPECT_LE(f->y, o.y);
        EXPECT_GE(f->w, o.x + 1080);  // the far corner
        EXPECT_GE(f->h, o.y + w().view_height());
    }
}

TEST_F(DrawPass, NoFillUnderAVisibleBackdropThatCoversTheView) {
    Marker& sky = make(1, "back");
    sky.covers = true;
    h->step();
    EXPECT_EQ(fill(), nullptr);
    EXPECT_EQ(room_order(), (V{"i1"}));
    sky.visible = false;
    h->step();
    EXPECT_NE(fill(), nullptr);
    sky.visible = true;
    sky.covers = false;
    h->step();
    EXPECT_NE(fill(), nullptr);
}

TEST_F(DrawPass, ABackdropCoversTheViewAtAnyCameraOffset) {
    eng::Sprite sky;
    sky.name = "spr_sky";
    sky.width = 1080;
    sky.height = 2340;
    const struct {
        double x, y;
        double top;  // the picture's first row drawn
    } cases[] = {{0, 0, 420}, {10, 10, 420}, {-10, -10, 420}, {7.5, -2.25, 0}, {-10, 10, 0}};
    for (const auto& k : cases) {
        eng::Camera view{k.x, k.y, 1080, 1920};
        headless::RecordingCanvas c;
        c.begin_frame(1080, 1920);
        c.begin_pass(eng::Pass::room, k.x, k.y);
        eng::draw_backdrop(c, view, sky, 0, 0, k.top, 1080, 1920, 0, 0);
        EXPECT_TRUE(eng::backdrop_covers(view, 0, 0, 1080, 1920));
        // Every pixel of the view lies in one of the drawn pieces, each piece cut from the frame.
        double area = 0;
        for (const auto& p : c.calls()) {
            ASSERT_EQ(p.kind, Kind::part);
            EXPECT_GE(p.angle, k.top);                // crop top inside the picture's part
            EXPECT_LE(p.angle + p.h, k.top + 1920);  // and its bottom
            const double x1 = std::max(p.x, k.x), x2 = std::min(p.x + p.w, k.x + 1080);
            const double y1 = std::max(p.y, k.y), y2 = std::min(p.y + p.h, k.y + 1920);
            if (x2 > x1 && y2 > y1) area += (x2 - x1) * (y2 - y1);
        }
        EXPECT_DOUBLE_EQ(area, 1080.0 * 1920) << k.x << "," << k.y;  // no gap, no overlap
    }
    EXPECT_FALSE(eng::backdrop_covers(eng::Camera{0, 0, 1080, 1920}, 0, 0, 500, 1920));
}

TEST_F(DrawPass, AnInstanceMadeInFrontOfItsMakerWhileDrawingIsSeenInThatFrame) {
    Marker& maker = make(1, "middle");
    make(2, "front");
    maker.in_draw = [this](Marker&) {
        make(3, "front");   // in front: drawn this frame, after the older one of its layer
        make(4, "back");    // behind the layer being drawn: from the next frame on
        make(5, "middle");  // on it: from the next frame on
    };
    h->step();
    EXPECT_EQ(room_order(), (V{"i1", "i2", "i3"}));
    EXPECT_EQ(screen_order(), (V{"4", "1", "5", "2", "3"}));  // the screen pass has them all
    h->step();
    EXPECT_EQ(room_order(), (V{"i4", "i1", "i5", "i2", "i3"}));
}

TEST_F(DrawPass, TheScreenPassFollowsDepthsChangedWhileTheRoomWasDrawn) {
    Marker& a = make(1, "front");
    Marker& b = make(2, "back");
    make(3, "back");
    b.in_draw = [&a](Marker&) { a.depth = 100; };  // the front one moves back, beside the others
    h->step();
    EXPECT_EQ(room_order(), (V{"i2", "i3", "i1"}));
    EXPECT_EQ(screen_order(), (V{"1", "2", "3"}));  // ties in creation order
    h->step();
    EXPECT_EQ(room_order(), (V{"i1", "i2", "i3"}));
}

TEST_F(DrawPass, AnInstanceRemovedWhileDrawingIsNotDrawnAgain) {
    Marker& a = make(1, "back");
    Marker& b = make(2, "front");
    a.in_draw = [&b](Marker&) { b.destroy(); };
    h->step();
    EXPECT_EQ(room_order(), (V{"i1"}));
    EXPECT_EQ(screen_order(), (V{"1"}));
}

}  // namespace
