/*
 * Runs small particle systems whose look, rate and lifetime depend on the effect's kind. Each step
 * moves and ages the particles, drops the expired ones and lets emit add a new one when the timer
 * runs out. Drawing changes nothing: it derives size and opacity from each particle's age. A new
 * effect shows nothing until its first step, as it starts without particles.
 */
#include "shop/page_effects.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

struct Look {
    const char* sprite;
    int frames;
    // With the lifetime, also in steps, this bounds how many live at once: 240 / 6 = 40 for kerst,
    // 15 for each of the others.
    int every;  // steps between two particles
    double life;
};

const Look& look(PageEffectKind k) {
    static const Look kerst{"spr_particle_kerst", 4, 6, 240};
    static const Look halloween{"spr_particle_halloween", 4, 10, 150};
    static const Look goud{"spr_particle_goud", 3, 4, 60};
    switch (k) {
        case PageEffectKind::kerst:
            return kerst;
        case PageEffectKind::halloween:
            return halloween;
        case PageEffectKind::goud:
            break;
    }
    return goud;
}

}  // namespace

// The seed is forced odd because a zero state would stay zero in the shifts and multiplications of
// rnd.
PageEffect::PageEffect(PageEffectKind kind, double x, double y, std::uint64_t seed)
    : kind_(kind), x_(x), y_(y), rng_(seed | 1) {}

// A xorshift generator with a final multiplication. The top 53 bits, scaled by 2^-53, give u from
// 0 up to but not including 1, which is then stretched from a to b.
double PageEffect::rnd(double a, double b) {
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    const double u = double((rng_ * 2685821657736338717ull) >> 11) * 0x1.0p-53;
    return a + (b - a) * u;
}

void PageEffect::emit() {
    const Look& l = look(kind_);
    Particle p{};
    p.life = l.life;
    p.frame = std::min(l.frames - 1, int(rnd(0, l.frames)));
    p.angle = rnd(0, 360);
    switch (kind_) {
        case PageEffectKind::kerst:  // falls from the panel's top edge
            p.x = rnd(80, 1000);
            p.y = y_ - 200;
            p.vx = rnd(-0.5, 0.5);
            p.vy = rnd(1, 2);
            p.spin = rnd(-2, 2);
            p.scale = rnd(0.6, 1.2);
            break;
        // At 0.5 to 1 pixel a step for 150 steps, a particle rises 75 to 150 pixels.
        case PageEffectKind::halloween:  // drifts up; born low enough to fade out on the panel
            p.x = x_ + rnd(-350, 350);
            p.y = y_ + rnd(0, 150);
            p.vx = rnd(-1, 1);
            p.vy = -rnd(0.5, 1);
            p.spin = rnd(-1, 1);
            p.scale = rnd(0.6, 1);
            break;
        case PageEffectKind::goud:  // twinkles about the net
            p.x = x_ + rnd(-180, 180);
            p.y = y_ + rnd(-130, 130);
            p.vx = rnd(-0.3, 0.3);
            p.vy = rnd(-0.3, 0.3);
            p.spin = rnd(-3, 3);
            p.scale = rnd(0.4, 1.1);
            break;
    }
    particles_.push_back(p);
}

void PageEffect::step() {
    for (Particle& p : particles_) {
        p.x += p.vx;
        p.y += p.vy;
        p.angle += p.spin;
        p.age += 1;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // The timer starts at 0, so the first step emits. Storing every - 1 keeps the spacing exact:
    // for 6 it holds 5, counts down over five steps and emits on the sixth. The new particle comes
    // after the move, so it is first drawn where it was born.
    if (timer_-- <= 0) {
        timer_ = look(kind_).every - 1;
        emit();
    }
}

// kerst stays opaque for 160 of its 240 steps, then fades: at age 200 it has 0.5 left. halloween
// fades in over the first quarter of its life and out over the last.
double PageEffect::alpha_of(const Particle& p) const {
    const double t = p.age / p.life;
    switch (kind_) {
        case PageEffectKind::kerst:
            return t < 2.0 / 3 ? 1 : (1 - t) * 3;
        case PageEffectKind::halloween:
            return std::min(1.0, std::min(t, 1 - t) * 4);
        case PageEffectKind::goud:
            break;
    }
    return 1;
}

double PageEffect::scale_of(const Particle& p) const {
    // The gold sparkles grow and shrink again; the others keep their size.
    if (kind_ != PageEffectKind::goud) return p.scale;
    // The sine is 0 at birth, 1 at age 30 of 60 and back near 0 at the end, so goud needs no
    // fading.
    return p.scale * std::sin(std::numbers::pi * p.age / p.life);
}

void PageEffect::draw(eng::Canvas& c, const eng::SpriteBank& sprites) const {
    const eng::Sprite& s = sprites.get(look(kind_).sprite);
    for (const Particle& p : particles_) {
        const double k = scale_of(p);
        c.sprite(s, p.frame, p.x, p.y, k, k, p.angle, eng::c_white, alpha_of(p));
    }
}

}  // namespace game
