// The engine's one-shot effects (explosion, firework, smoke, ...) and particle systems. They are
// simulated here, deterministically and apart from the game's random generator, and drawn as
// simple particle shapes through the canvas.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/types.hpp"

namespace eng {

enum class EffectKind {
    explosion = 0,
    ring = 1,
    ellipse = 2,
    firework = 3,
    smoke = 4,
    smokeup = 5,
    star = 6,
    spark = 7,
    flare = 8,
};

// Sizes of the one-shot effects.
constexpr int effect_small = 0;
constexpr int effect_medium = 1;
constexpr int effect_large = 2;

// One kind of particle a system emits.
struct ParticleDef {
    ParticleShape shape = ParticleShape::disc;
    int count = 10;              // per burst
    double speed_min = 1, speed_max = 3;  // pixels per step
    double dir_min = 0, dir_max = 360;    // degrees, 90 is up
    double gravity = 0;          // pixels per step per step, downwards
    double life_min = 20, life_max = 30;  // steps
    double size_min = 8, size_max = 12;   // pixels
    double size_delta = 0;       // per step
    Colour colour_start = c_white;
    Colour colour_end = c_white;
    double alpha_start = 1, alpha_end = 0;
    double spread = 0;           // radius of the spawn area
    double friction = 1;         // speed factor per step
};

struct ParticleSystemDef {
    std::vector<ParticleDef> burst;   // emitted once when the system is made
    std::vector<ParticleDef> stream;  // emitted every step while the system lives
};

// The depth of the effects drawn over everything, instances and other effects alike.
constexpr int kAboveAll = std::numeric_limits<int>::min();

// Each effect and system has a depth and is drawn in the one depth order with the instances:
// after the instances of its own depth, before those further to the front.
class Effects {
public:
    explicit Effects(std::uint64_t seed = 0x5eed);

    void create(EffectKind kind, double x, double y, int size, Colour colour, int depth);

    int system_create(const ParticleSystemDef& def, double x, double y, int depth);
    void system_move(int id, double x, double y);
    void system_destroy(int id);  // its particles go with it
    bool system_exists(int id) const;

    void step();
    // Draws the effects whose depth lies in (below, upto], back to front: the stretch of the
    // depth order between two instances.
    void draw(Canvas& canvas, std::int64_t upto, std::int64_t below) const;
    void clear_one_shots();  // room change: the one-shot effects go; systems belong to their owners

    // What was created in the current room, for tests and tools.
    struct Record {
        EffectKind kind;
        double x, y;
        int size;
        Colour colour;
        int depth;
    };
    const std::vector<Record>& created() const { return created_; }

private:
    struct Particle {
        ParticleShape shape;
        double x, y, vx, vy, gravity, friction;
        double size, size_delta, angle;
        double age, life;
        Colour c0, c1;
        double a0, a1;
        int system;  // 0 for one-shot effects
    };
    struct System {
        ParticleSystemDef def;
        double x, y;
        int depth;
    };
    void emit(const ParticleDef& d, double x, double y, int system, int depth);
    double rnd(double a, double b);

    // By depth, back to front; within one depth in the order they were emitted.
    std::map<int, std::vector<Particle>, std::greater<>> particles_;
    std::map<int, System> systems_;  // by id: the order they were made in
    std::vector<Record> created_;
    int next_system_ = 1;
    std::uint64_t rng_;
};

}  // namespace eng
