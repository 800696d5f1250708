/*
 * Keeps particles in buckets by depth, moves them one step at a time and paints them back to
 * front. One-shot effects use built-in recipes and systems use a caller's definition, but both go
 * through emit(), which tags each particle with its system id, 0 for a one-shot. step() ages the
 * living before streams add new ones; draw() derives colour and alpha from age and changes
 * nothing.
 */
#include "engine/effects.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

Colour lighter(Colour c) { return lerp_colour(c, c_white, 0.6); }

// The built-in effects as particle recipes; `s` scales with the size (0, 1, 2).
std::vector<ParticleDef> builtin(EffectKind kind, int size, Colour c) {
    // Sizes outside 0 to 2 are clamped, so s is 1, 1.8 or 2.6. Counts are cut to whole numbers: 12
    // * s gives 12, 21 or 31.
    const double s = 1.0 + 0.8 * std::clamp(size, 0, 2);
    ParticleDef d;
    d.colour_start = c;
    d.colour_end = c;
    switch (kind) {
        case EffectKind::explosion: {
            ParticleDef core = d;
            core.shape = ParticleShape::soft;
            core.count = 1;
            core.speed_min = core.speed_max = 0;
            core.size_min = core.size_max = 60 * s;
            core.size_delta = 6 * s;
            core.life_min = core.life_max = 14;
            core.colour_start = lighter(c);
            d.shape = ParticleShape::soft;
            d.count = int(12 * s);
            d.speed_min = 3 * s, d.speed_max = 8 * s;
            d.size_min = 18 * s, d.size_max = 34 * s;
            d.size_delta = -0.5;
            d.life_min = 14, d.life_max = 26;
            d.friction = 0.9;
            d.colour_end = make_colour(80, 80, 80);
            // Particles in a bucket are drawn in the order emitted, so the core comes first to lie
            // behind the debris.
            return {core, d};
        }
        case EffectKind::ring:
        case EffectKind::ellipse:
            d.shape = ParticleShape::ring;
            d.count = 1;
            d.speed_min = d.speed_max = 0;
            d.size_min = d.size_max = 20 * s;
            // At size 0 the ring starts at 20 and has grown to 134 at age 19, the last age step()
            // lets live.
            d.size_delta = 6 * s;
            d.life_min = d.life_max = 20;
            return {d};
        case EffectKind::firework: {
            d.shape = ParticleShape::spark;
            d.count = int(28 * s);
            d.speed_min = 4 * s, d.speed_max = 9 * s;
            d.gravity = 0.12;
            d.friction = 0.95;
            d.size_min = 10 * s, d.size_max = 16 * s;
            d.life_min = 35, d.life_max = 55;
            d.colour_start = lighter(c);
            d.colour_end = c;
            ParticleDef flash = d;
            flash.shape = ParticleShape::flare;
            flash.count = 1;
            flash.speed_min = flash.speed_max = 0;
            flash.gravity = 0;
            flash.size_min = flash.size_max = 50 * s;
            flash.size_delta = -2 * s;
            flash.life_min = flash.life_max = 12;
            return {flash, d};
        }
        case EffectKind::smoke:
        case EffectKind::smokeup:
            d.shape = ParticleShape::soft;
            d.count = int(8 * s);
            d.speed_min = 0.5, d.speed_max = 2 * s;
            // Directions centre on 90 degrees, which emit() turns into upward motion.
            if (kind == EffectKind::smokeup) d.dir_min = 70, d.dir_max = 110, d.speed_min = 2, d.speed_max = 4 * s;
            d.spread = 20 * s;
            d.size_min = 30 * s, d.size_max = 50 * s;
            d.size_delta = 1.2 * s;
            d.life_min = 30, d.life_max = 50;
            d.alpha_start = 0.7;
            return {d};
        case EffectKind::star:
        case EffectKind::flare:
            d.shape = kind == EffectKind::flare ? ParticleShape::flare : ParticleShape::star;
            d.count = 1;
            d.speed_min = d.speed_max = 0;
            d.size_min = d.size_max = 40 * s;
            // Over 24 steps this takes 36 * s off 40 * s, so the lifetime ends the particle before
            // its size reaches zero.
            d.size_delta = -1.5 * s;
            d.life_min = d.life_max = 24;
            d.colour_start = lighter(c);
            return {d};
        case EffectKind::spark:
            d.shape = ParticleShape::spark;
            d.count = int(6 * s);
            d.speed_min = 2 * s, d.speed_max = 5 * s;
            d.friction = 0.9;
            d.size_min = 8 * s, d.size_max = 14 * s;
            d.life_min = 12, d.life_max = 20;
            d.colour_start = lighter(c);
            return {d};
    }
    return {d};
}

}  // namespace

// An xorshift state of zero would stay zero for good; setting the lowest bit rules that out. Seeds
// 4 and 5 therefore give the same stream.
Effects::Effects(std::uint64_t seed) : rng_(seed | 1) {}

double Effects::rnd(double a, double b) {
    // xorshift64*: the effects' own stream, so drawing never shifts the game's random draws.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    // The top 53 bits fill a double's precision, giving u from 0 up to but not including 1.
    const double u = double((rng_ * 2685821657736338717ull) >> 11) * 0x1.0p-53;
    return a + (b - a) * u;
}

// Directions are in degrees, anticlockwise on screen because vy is negated for a y axis that
// points down. The number and order of rnd() calls fix the look for a given seed; the braces below
// evaluate them left to right.
void Effects::emit(const ParticleDef& d, double x, double y, int system, int depth) {
    std::vector<Particle>& out = particles_[depth];
    for (int i = 0; i < d.count; ++i) {
        const double dir = rnd(d.dir_min, d.dir_max) * std::numbers::pi / 180.0;
        const double speed = rnd(d.speed_min, d.speed_max);
        const double r = d.spread > 0 ? rnd(0, d.spread) : 0;
        const double a = rnd(0, 2 * std::numbers::pi);
        out.push_back(Particle{d.shape, x + r * std::cos(a), y + r * std::sin(a), speed * std::cos(dir),
                               -speed * std::sin(dir), d.gravity, d.friction, rnd(d.size_min, d.size_max),
                               d.size_delta, rnd(0, 360), 0, rnd(d.life_min, d.life_max), d.colour_start,
                               d.colour_end, d.alpha_start, d.alpha_end, system});
    }
}

void Effects::create(EffectKind kind, double x, double y, int size, Colour colour, int depth) {
    created_.push_back(Record{kind, x, y, size, colour, depth});
    for (const ParticleDef& d : builtin(kind, size, colour)) emit(d, x, y, 0, depth);
}

// The burst is emitted here, once; the stream starts with the next step().
int Effects::system_create(const ParticleSystemDef& def, double x, double y, int depth) {
    const int id = next_system_++;
    const System& s = systems_.emplace(id, System{def, x, y, depth}).first->second;
    for (const ParticleDef& d : s.def.burst) emit(d, x, y, id, depth);
    return id;
}

// Particles already in flight keep their course; later stream particles start from the new place.
// An unknown id is ignored.
void Effects::system_move(int id, double x, double y) {
    const auto it = systems_.find(id);
    if (it == systems_.end()) return;
    it->second.x = x;
    it->second.y = y;
}

// A system's depth never changes after creation, so one bucket holds all its particles. That
// bucket may be gone, since step() drops empty ones. The system is erased last because its depth
// is read through the iterator.
void Effects::system_destroy(int id) {
    const auto it = systems_.find(id);
    if (it == systems_.end()) return;
    const auto bucket = particles_.find(it->second.depth);
    if (bucket != particles_.end()) std::erase_if(bucket->second, [id](const Particle& p) { return p.system == id; });
    systems_.erase(it);
}

bool Effects::system_exists(int id) const { return systems_.contains(id); }

// Streams emit after the move, so new particles are first drawn at age 0, where they were born.
void Effects::step() {
    for (auto& [depth, bucket] : particles_) {
        for (Particle& p : bucket) {
            p.vx *= p.friction;
            p.vy = p.vy * p.friction + p.gravity;
            p.x += p.vx;
            p.y += p.vy;
            p.size = std::max(0.0, p.size + p.size_delta);
            p.age += 1;
        }
        std::erase_if(bucket, [](const Particle& p) { return p.age >= p.life || p.size <= 0; });
    }
    // Done after the loop, as erasing a bucket inside it would invalidate the iteration.
    std::erase_if(particles_, [](const auto& bucket) { return bucket.second.empty(); });
    for (const auto& [id, s] : systems_)
        for (const ParticleDef& d : s.def.stream) emit(d, s.x, s.y, id, s.depth);
}

// Covers depths from upto down to, but not including, below. With upto 100 and below 0, depth 100
// is drawn and depth 0 is left for a call with upto 0, so adjoining ranges draw nothing twice.
void Effects::draw(Canvas& canvas, std::int64_t upto, std::int64_t below) const {
    // Keys run from the back (highest depth) to the front.
    auto it = upto >= std::numeric_limits<int>::max() ? particles_.begin() : particles_.lower_bound(int(upto));
    for (; it != particles_.end() && it->first > below; ++it)
        for (const Particle& p : it->second) {
            // Age 7 of life 14 gives 0.5, halfway between start and end values.
            const double t = p.life > 0 ? p.age / p.life : 1;
            canvas.particle(p.shape, p.x, p.y, p.size, p.angle, lerp_colour(p.c0, p.c1, t),
                            p.a0 + (p.a1 - p.a0) * t);
        }
}

// Systems and their particles carry on, told apart by their nonzero tag.
void Effects::clear_one_shots() {
    for (auto& [depth, bucket] : particles_)
        std::erase_if(bucket, [](const Particle& p) { return p.system == 0; });
    std::erase_if(particles_, [](const auto& bucket) { return bucket.second.empty(); });
    created_.clear();  // the record is of the current room only, or it would grow all run
}

}  // namespace eng
