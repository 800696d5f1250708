// The canvas's own turn against SDL's: the same picture to the eye, in the same place, for any
// angle, mirror, scale, tint and blend.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/sdl/turned_copy.hpp"

namespace {

using sdlplat::SurfacePtr;
using sdlplat::TexturePtr;

// 48 x 32 pixels: a soft disc on a see-through ground, brighter to the right, with a dark block
// at the top left (so that a wrong turn or mirror shows), and a second frame beside it in green.
SurfacePtr source_art() {
    // One surface holds both frames side by side, each 48 pixels wide, so a case picks the second
    // by starting its source rectangle at x 48.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 96, 32, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 96; ++x) {
            const int fx = x % 48;
            const double r = std::hypot(fx - 24 + 0.5, y - 16 + 0.5) / 15;
            // Opaque up to 9 pixels from the frame's middle (r 0.6) and clear from 24 pixels on (r
            // 1.6), with a soft slope between, so blending at partial alpha is compared too.
            const double a = std::clamp(1.6 - r, 0.0, 1.0);
            Uint32 red = Uint32(100 + fx * 3), green = 120, blue = Uint32(60 + y * 4);
            if (fx < 20 && y < 12) red = green = blue = 20;
            // Replaces the block's colour as well, but not its alpha: the second frame has the
            // same outline in plain green, and reading from the wrong frame shows.
            if (x >= 48) red = 20, green = 230, blue = 40;
            // The block is opaque whatever its distance. Its corner pixel lies about 28 pixels
            // from the middle, where the disc's alpha is already 0 and the mark could not be seen.
            const auto alpha = Uint32(std::lround((fx < 20 && y < 12 ? 1.0 : a) * 255));
            px[y * (s->pitch / 4) + x] = alpha << 24 | red << 16 | green << 8 | blue;
        }
    return s;
}

// Opaque, with red following x and green following y, so that art blended at the wrong place or
// strength gives other colours than it should.
SurfacePtr ground() {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 160, 160, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x) px[y * (s->pitch / 4) + x] = 0xFF000000u | Uint32(x) << 16 | Uint32(y) << 8 | 90;
    return s;
}

// The turning point cx, cy counts from the top left of dst, not of the view, and the angle is in
// degrees clockwise, as SDL has it. A tint or alpha of 255 changes nothing.
struct Case {
    const char* what;
    SDL_Rect source;
    SDL_Rect dst;
    double angle, cx, cy;
    int flip;
    Uint8 r, g, b, a;
    SDL_BlendMode mode;
};

TEST(TurnedCopy, LooksLikeSdlsOwnTurn) {
    const SurfacePtr art = source_art();
    const std::vector<Case> cases = {
        {"a little turned", {0, 0, 48, 32}, {50, 60, 48, 32}, 17, 24, 16, 0, 255, 255, 255, 255, SDL_BLENDMODE_BLEND},
        {"a quarter about a corner", {0, 0, 48, 32}, {60, 60, 48, 32}, 90, 0, 0, 0, 255, 255, 255, 255,
         SDL_BLENDMODE_BLEND},
        {"upside down, second frame", {48, 0, 48, 32}, {50, 60, 48, 32}, 180, 24, 16, 0, 255, 255, 255, 255,
         SDL_BLENDMODE_BLEND},
        {"mirrored and turned", {0, 0, 48, 32}, {50, 60, 48, 32}, 230, 10, 5, SDL_FLIP_HORIZONTAL, 255, 255, 255, 255,
         SDL_BLENDMODE_BLEND},
        {"flipped and turned", {0, 0, 48, 32}, {50, 60, 48, 32}, 300, 24, 16, SDL_FLIP_VERTICAL, 255, 255, 255, 255,
         SDL_BLENDMODE_BLEND},
        {"grown", {0, 0, 48, 32}, {40, 50, 72, 48}, 40, 36, 24, 0, 255, 255, 255, 255, SDL_BLENDMODE_BLEND},
        {"shrunk", {0, 0, 48, 32}, {60, 70, 30, 20}, 75, 15, 10, 0, 255, 255, 255, 255, SDL_BLENDMODE_BLEND},
        {"tinted and faded", {0, 0, 48, 32}, {50, 60, 48, 32}, 130, 24, 16, 0, 255, 160, 40, 128, SDL_BLENDMODE_BLEND},
        {"adding light", {0, 0, 48, 32}, {50, 60, 48, 32}, 63, 24, 16, 0, 200, 200, 255, 200, SDL_BLENDMODE_ADD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SurfacePtr theirs = ground(), ours = ground();
        {
            SDL_Renderer* r = SDL_CreateSoftwareRenderer(theirs.get());
            ASSERT_NE(r, nullptr);
            TexturePtr t = sdlplat::readable_texture(r, *art);
            ASSERT_TRUE(t);
            SDL_SetTextureBlendMode(t.get(), c.mode);
            SDL_SetTextureColorMod(t.get(), c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t.get(), c.a);
            // SDL takes the turning point in whole pixels, so cases need whole cx and cy: a
            // fraction would be cut off here but still reach the canvas's own turn.
            const SDL_Point centre{int(c.cx), int(c.cy)};
            SDL_RenderCopyEx(r, t.get(), &c.source, &c.dst, c.angle, &centre, SDL_RendererFlip(c.flip));
            // SDL may hold draws back in a queue; flushing puts this one into the surface while
            // its texture and renderer still exist.
            SDL_RenderFlush(r);

            const sdlplat::TexturePixels pixels(t.get());
            ASSERT_TRUE(pixels) << "the software renderer's art can be read";
            sdlplat::Turn turn{c.source, c.dst, c.angle, c.cx, c.cy, c.flip, c.r, c.g, c.b, c.a, c.mode};
            ASSERT_TRUE(sdlplat::draw_turned(pixels, *ours, turn));
            // Destroying a renderer also destroys its textures, so the texture must go first or
            // its owner would free it a second time.
            t.reset();
            SDL_DestroyRenderer(r);
        }
        // Compared channel by channel: edges may differ a little (the two sample between texels
        // each their own way), the picture may not.
        double total = 0;
        int far_off = 0, n = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x) {
                const Uint32 a = static_cast<Uint32*>(theirs->pixels)[y * (theirs->pitch / 4) + x];
                const Uint32 b = static_cast<Uint32*>(ours->pixels)[y * (ours->pitch / 4) + x];
                for (int shift : {0, 8, 16}) {
                    const int d = std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
                    total += d;
                    far_off += d > 48;
                    ++n;
                }
            }
        // The mean runs over the whole ground, most of which neither turn touches. Art of 48 x 32
        // covers 1536 of the 25600 pixels, so 0.8 overall allows about 13 per channel inside it.
        EXPECT_LT(total / n, 0.8) << "mean difference per channel";
        // n is 160 x 160 x 3 = 76800, so fewer than 192 channels may differ by more than 48.
        EXPECT_LT(far_off, n / 400) << "channels far off";
    }
}

}  // namespace
