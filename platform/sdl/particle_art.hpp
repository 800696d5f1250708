// The shapes particles are drawn with: small white textures made at start-up, tinted and faded
// when drawn. Sparks and flares add light instead of covering what is under them.
#pragma once

#include <SDL.h>

#include "engine/canvas.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace sdlplat {

constexpr int kParticleTextureSize = 128;

// Coverage (0..1) of a shape at a point; (u, v) run from -1 to 1 over the texture.
double particle_coverage(eng::ParticleShape shape, double u, double v);

TexturePtr make_particle_texture(SDL_Renderer* renderer, eng::ParticleShape shape);

inline bool particle_adds_light(eng::ParticleShape shape) {
    return shape == eng::ParticleShape::spark || shape == eng::ParticleShape::flare;
}

}  // namespace sdlplat
