/*
 * Works out each particle shape from a formula for its coverage at a point, samples that at the
 * texel centres and stores it as the alpha of a white texture, so a colour put on at the draw
 * shows unchanged. The pixels are computed on the CPU in a local array and handed over as one
 * surface. The caller owns the texture; a surface or texture that cannot be made throws.
 */
#include "platform/sdl/particle_art.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/sdl/turned_copy.hpp"

namespace sdlplat {

namespace {

using eng::ParticleShape;

// A hard edge, smoothed over about one texel.
double edge(double distance_inside) {
    // Coordinates span 2 over the texture, so half its size turns a distance into texels: on the
    // edge itself coverage is 0.5, and half a texel (1/128) further in it reaches 1.
    return std::clamp(distance_inside * kParticleTextureSize / 2 + 0.5, 0.0, 1.0);
}

double star(double u, double v) {
    // Five points: the radius swings between an inner and an outer one with the angle.
    const double r = std::hypot(u, v);
    // The quarter turn puts a point straight up: at (0, -1) atan2 gives -pi/2, so a, and with it
    // the sector, is 0 and t is 1.
    const double a = std::atan2(v, u) + std::numbers::pi / 2;
    const double sector =
        std::fmod(a + 4 * std::numbers::pi, 2 * std::numbers::pi / 5) / (2 * std::numbers::pi / 5);
    const double t = std::fabs(sector - 0.5) * 2;  // 1 at a point, 0 between two
    const double limit = 0.42 + (0.98 - 0.42) * t * t;
    return edge(limit - r);
}

double rays(double u, double v, double width) {
    // A cross of thin rays, fading towards their ends.
    const double along = std::max(0.0, 1 - std::hypot(u, v));
    const double h = std::exp(-(v * v) / (width * width)), w = std::exp(-(u * u) / (width * width));
    return std::max(h, w) * along * along;
}

}  // namespace

double particle_coverage(ParticleShape shape, double u, double v) {
    const double r = std::hypot(u, v);
    switch (shape) {
        case ParticleShape::disc:
            return edge(0.96 - r);
        case ParticleShape::soft: {
            const double t = std::max(0.0, 1 - r);
            return t * t * (3 - 2 * t);
        }
        case ParticleShape::star:
            return star(u, v);
        case ParticleShape::ring:
            return std::min(edge(0.96 - r), edge(r - 0.78));
        case ParticleShape::spark: {
            const double core = std::exp(-r * r / 0.02);
            return std::min(1.0, core + rays(u, v, 0.06));
        }
        case ParticleShape::flare: {
            const double glow = std::pow(std::max(0.0, 1 - r), 2.2);
            const double core = std::exp(-r * r / 0.01);
            return std::min(1.0, 0.55 * glow + core + 0.6 * rays(u, v, 0.035));
        }
    }
    return 0;
}

TexturePtr make_particle_texture(SDL_Renderer* renderer, ParticleShape shape) {
    const int n = kParticleTextureSize;
    std::vector<Uint32> pixels(std::size_t(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double u = (x + 0.5) / n * 2 - 1, v = (y + 0.5) / n * 2 - 1;
            const auto a = Uint32(std::lround(std::clamp(particle_coverage(shape, u, v), 0.0, 1.0) * 255));
            pixels[std::size_t(y) * n + x] = a << 24 | 0xFFFFFFu;
        }
    // The surface borrows the array instead of copying it, so `pixels` has to outlive it.
    SurfacePtr s(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), n, n, 32, n * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!s) throw sdl_error("cannot make a particle surface");
    TexturePtr t = readable_texture(renderer, *s);
    if (!t) throw sdl_error("cannot make a particle texture");
    SDL_SetTextureBlendMode(t.get(), particle_adds_light(shape) ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace sdlplat
