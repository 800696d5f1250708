// The engine's cost per step: a room of 100 moving instances with step and draw events, drawn
// into a canvas that does nothing (so only the engine is measured).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/world.hpp"
#include "platform/headless/recording_sound.hpp"

namespace {

class NullCanvas : public eng::Canvas {
public:
    void sprite(const eng::Sprite&, int, double, double, double, double, double, eng::Colour, double) override {}
    void sprite_stretched(const eng::Sprite&, int, double, double, double, double, eng::Colour, double) override {}
    void sprite_part(const eng::Sprite&, int, double, double, double, double, double, double, double, double,
                     eng::Colour, double) override {}
    void rect(double, double, double, double, eng::Colour, double) override {}
    void rect_gradient(double, double, double, double, eng::Colour, eng::Colour, eng::Colour, eng::Colour,
                       double) override {}
    void text(double, double, const std::string&, double, double) override {}
    void particle(eng::ParticleShape, double, double, double, double, eng::Colour, double) override {}
};

class Mover : public eng::Instance {
public:
    double vx = 0, vy = 0;
    void on_create() override {
        // vx may go either way, but vy is at least 5, so a mover always falls: 2100 pixels take it
        // 84 steps at speed 25 and 420 at speed 5.
        vx = world().random().random_range(-5, 5);
        vy = world().random().random_range(5, 25);
    }
    void on_step() override {
        x += vx;
        y += vy;
        // Moves a mover from below the room to above it, so 1925 becomes -175. The number of
        // instances thus stays the same however long the benchmark runs.
        if (y > 1920) y -= 2100;
        // Only the speed is turned, not the position. At 1082 with vx 5 the mover goes back to
        // 1077 on the next step, so it does not flip again at once.
        if (x < 0 || x > 1080) vx = -vx;
        // What a falling snack does each step: look up the net and test a box against it.
        if (const eng::Instance* net = world().first("net"))
            if (std::abs(net->x - x) < 130 && std::abs(net->y - y) < 70) image_alpha = 0.9;
    }
    void on_draw(eng::Canvas& c) override { draw_self(c); }
};

void BM_EngineStep100(benchmark::State& state) {
    eng::Registry reg;
    reg.add<Mover>("mover", {.sprite = "spr_snack"});
    reg.add<eng::Instance>("net", {.sprite = "spr_snack"});
    eng::SpriteBank sprites;
    eng::Sprite s;
    s.name = "spr_snack";
    s.width = 130;
    s.height = 110;
    s.origin_x = 65;
    s.origin_y = 55;
    s.mask = eng::Box{0, 0, 130, 110};
    s.frames = 4;
    s.fps = 8;
    sprites.add(s);
    eng::Rooms rooms;
    eng::RoomDef r;
    r.name = "room";
    // The layer name must match the one given to both create() calls below.
    r.layers = {{"Broodjes", 0}};
    rooms.add(r);
    NullCanvas canvas;
    headless::RecordingSound sound([](const std::string&) { return 1.0; });
    eng::FixedSeedSource seeds(1);
    eng::Platform p{&canvas, &sound, &seeds, {}};
    // The world is declared last, so it is destroyed before the canvas, sound and seeds that the
    // platform points to.
    eng::World world(reg, rooms, sprites, p);
    world.start("room");
    world.create("net", 540, 1400, "Broodjes");
    // Spreads the movers from (100, 0) to (892, 1881), so they reach the net at different times.
    for (int i = 0; i < 100; ++i) world.create("mover", 100 + i * 8, i * 19, "Broodjes");
    // Only this loop is timed. The movers carry their positions over from one iteration to the
    // next.
    for (auto _ : state) world.step();
}
BENCHMARK(BM_EngineStep100);

}  // namespace

BENCHMARK_MAIN();
