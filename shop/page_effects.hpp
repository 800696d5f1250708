// The decorations of the seasonal and special rows: snow and a star on the Christmas rows, bats,
// ghosts and candy on the Halloween rows, sparkles on the golden net. Each is a small particle
// system of the art's particle sprites, drawn with its page under the tiles and the popup. It has
// a random stream of its own, so decorating a page never shifts the game's draws.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/sprites.hpp"

namespace game {

enum class PageEffectKind { kerst, halloween, goud };

class PageEffect {
public:
    PageEffect(PageEffectKind kind, double x, double y, std::uint64_t seed);

    void step();
    void draw(eng::Canvas& c, const eng::SpriteBank& sprites) const;

    PageEffectKind kind() const { return kind_; }
    double x() const { return x_; }
    double y() const { return y_; }
    std::size_t particles() const { return particles_.size(); }

private:
    struct Particle {
        double x, y, vx, vy;
        double angle, spin;
        double scale;
        double age, life;
        int frame;
    };
    void emit();
    double rnd(double a, double b);
    double alpha_of(const Particle& p) const;
    double scale_of(const Particle& p) const;

    PageEffectKind kind_;
    double x_, y_;
    int timer_ = 0;
    std::uint64_t rng_;
    std::vector<Particle> particles_;
};

}  // namespace game
