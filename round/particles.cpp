/*
 * Builds the catalogue of particle effects that other code asks for by asset number. Four recipes
 * fix motion, size and fading, while their callers choose colours and counts. systems() combines
 * them into one-off bursts, continuous streams or both, and the two lookups at the end read that
 * single table.
 */
#include "round/particles.hpp"

#include <map>
#include <stdexcept>
#include <string>

namespace game {

namespace {

using eng::make_colour;
using eng::ParticleDef;
using eng::ParticleShape;

constexpr eng::Colour kCrustGold = make_colour(242, 181, 68);
constexpr eng::Colour kCrustBrown = make_colour(184, 100, 42);
constexpr eng::Colour kCream = make_colour(255, 241, 208);
constexpr eng::Colour kCheese = make_colour(255, 214, 64);
constexpr eng::Colour kSausage = make_colour(176, 74, 58);
constexpr eng::Colour kCinnamon = make_colour(140, 78, 36);
constexpr eng::Colour kIcing = make_colour(255, 248, 231);
constexpr eng::Colour kGold = make_colour(255, 196, 40);
constexpr eng::Colour kPaleGold = make_colour(255, 240, 150);
constexpr eng::Colour kIce = make_colour(160, 226, 255);

// Crumbs thrown up and falling back.
ParticleDef crumbs(eng::Colour from, eng::Colour to, int count) {
    // Designated initialisers must follow the order in which ParticleDef declares its fields;
    // those left out take their defaults. A crumb thrown straight up at speed 6 against gravity
    // 0.35 stops rising after about 17 steps, so even the fastest falls before its life ends.
    return {.shape = ParticleShape::disc,
            .count = count,
            .speed_min = 2,
            .speed_max = 6,
            .dir_min = 20,
            .dir_max = 160,
            .gravity = 0.35,
            .life_min = 18,
            .life_max = 28,
            .size_min = 6,
            .size_max = 12,
            .size_delta = -0.15,
            .colour_start = from,
            .colour_end = to,
            .alpha_start = 1,
            .alpha_end = 0,
            .spread = 20};
}

// A soft glow where the snack was.
ParticleDef flash(eng::Colour c, double size) {
    // Equal minimum and maximum values make every flash of one size alike. At size 60 it grows by
    // 4 a step over 12 steps, to about 108, while it fades out.
    return {.shape = ParticleShape::soft,
            .count = 1,
            .speed_min = 0,
            .speed_max = 0,
            .life_min = 12,
            .life_max = 12,
            .size_min = size,
            .size_max = size,
            .size_delta = 4,
            .colour_start = c,
            .colour_end = c,
            .alpha_start = 0.6,
            .alpha_end = 0};
}

// Sparkles flying out every way.
ParticleDef sparkles(ParticleShape shape, eng::Colour from, eng::Colour to, int count) {
    // Friction of 0.92 brakes the sparkles: a speed of 7 is down to about 1.3 after 20 steps. The
    // smallest, at size 12, loses 0.4 a step and is still about 0.8 after the longest life of 28.
    return {.shape = shape,
            .count = count,
            .speed_min = 3,
            .speed_max = 7,
            .life_min = 20,
            .life_max = 28,
            .size_min = 12,
            .size_max = 20,
            .size_delta = -0.4,
            .colour_start = from,
            .colour_end = to,
            .alpha_start = 1,
            .alpha_end = 0,
            .friction = 0.92};
}

// A few glints a step, drifting where the system stands.
ParticleDef glints(ParticleShape shape, eng::Colour from, eng::Colour to, int count) {
    // Keep the count low, because a stream emits it again each step: a count of 2 with lives of up
    // to 22 steps already means as many as 44 glints at once.
    return {.shape = shape,
            .count = count,
            .speed_min = 0.3,
            .speed_max = 1.5,
            .dir_min = 45,
            .dir_max = 135,
            .life_min = 14,
            .life_max = 22,
            .size_min = 8,
            .size_max = 14,
            .size_delta = -0.4,
            .colour_start = from,
            .colour_end = to,
            .alpha_start = 1,
            .alpha_end = 0,
            .spread = 30};
}

const std::map<int, eng::ParticleSystemDef>& systems() {
    // Built at the first call and kept until the program ends, so the references particle_system
    // returns stay valid. The keys have gaps, such as 7, so a number is not a position.
    static const std::map<int, eng::ParticleSystemDef> all = {
        {0, {.burst = {crumbs(kCrustGold, kCrustBrown, 14)}}},
        {1, {.stream = {glints(ParticleShape::spark, eng::c_white, kIce, 1)}}},
        {2,
         {.burst = {sparkles(ParticleShape::star, eng::c_fuchsia, eng::c_cyan, 6),
                    sparkles(ParticleShape::star, eng::c_yellow, eng::c_lime, 6), flash(kIcing, 60)}}},
        {3, {.burst = {flash(kCream, 70), crumbs(kCrustGold, kCrustBrown, 12)}}},
        {4, {.burst = {flash(kPaleGold, 80), sparkles(ParticleShape::spark, kPaleGold, kGold, 16)}}},
        {5, {.stream = {glints(ParticleShape::star, kPaleGold, kGold, 1)}}},
        {6,
         {.burst = {sparkles(ParticleShape::star, kPaleGold, kGold, 3)},
          .stream = {glints(ParticleShape::star, kPaleGold, kGold, 2)}}},
        {8, {.burst = {crumbs(kCheese, kCrustGold, 10), crumbs(kCream, kCrustGold, 6)}}},
        {9, {.burst = {crumbs(kCinnamon, kCrustBrown, 10), crumbs(kIcing, kCream, 6)}}},
        {15, {.burst = {crumbs(kCrustGold, kCream, 10), crumbs(kSausage, kCrustBrown, 6)}}},
    };
    return all;
}

}  // namespace

bool has_particle_system(int asset) {
    return systems().count(asset) > 0;
}

const eng::ParticleSystemDef& particle_system(int asset) {
    auto it = systems().find(asset);
    // An unknown number throws rather than giving an empty effect. A "none" value such as a trail
    // of -1 must be screened out first, as start_trail does.
    if (it == systems().end()) throw std::logic_error("no particle system asset " + std::to_string(asset));
    return it->second;
}

}  // namespace game
