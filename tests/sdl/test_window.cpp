// What the window shows of the view with the software renderer: halved by averaging 2 x 2
// blocks, copied at full size, or scaled into a letterbox with black bars.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl/window.hpp"

namespace {

// Gives 0xRRGGBB whatever the channel order of the window's surface, and leaves alpha out. It
// reads four bytes per pixel and does not check x and y, which must lie inside the window.
Uint32 window_pixel(SDL_Window* w, int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(w);
    Uint32 p = 0;
    SDL_LockSurface(s);
    p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    SDL_UnlockSurface(s);
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return Uint32(r) << 16 | Uint32(g) << 8 | b;
}

// The left half of the view red, the right half a fine black and white checker.
void paint(sdlplat::Window& window) {
    SDL_Renderer* r = window.renderer();
    window.begin_view();
    SDL_SetRenderDrawColor(r, 255, 0, 0, 255);
    SDL_RenderClear(r);
    for (int y = 0; y < window.view_height(); ++y)
        for (int x = 540; x < 1080; ++x) {
            // Each 2 x 2 block has two white and two black pixels wherever it starts, so its mean
            // is 127.5.
            const Uint8 v = (x + y) % 2 ? 255 : 0;
            SDL_SetRenderDrawColor(r, v, v, v, 255);
            SDL_RenderDrawPoint(r, x, y);
        }
}

TEST(SoftwareWindow, ShowsTheViewHalvedWholeOrLetterboxed) {
    struct Case {
        int w, h;
        SDL_Point red, checker, bar;  // bar: x < 0 where the picture fills the window
    };
    // At 600 x 900 the height decides the scale: 900 / 1920 = 0.469 makes the picture about 506
    // wide, leaving bars of about 47 on both sides. Hence x 10 is bar, 150 red and 400 checker.
    const Case cases[] = {
        {540, 960, {100, 480}, {400, 480}, {-1, -1}},
        {1080, 1920, {100, 960}, {800, 960}, {-1, -1}},
        {600, 900, {150, 450}, {400, 450}, {10, 450}},
    };
    for (const Case& c : cases) {
        sdlplat::WindowOptions o;
        o.window_width = c.w;
        o.window_height = c.h;
        o.offscreen = o.software = true;
        sdlplat::Window window(o);
        ASSERT_EQ(window.renderer_name(), "software");
        paint(window);
        window.present();
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(window_pixel(window.sdl_window(), c.red.x, c.red.y), 0xFF0000u);
        const Uint32 grey = window_pixel(window.sdl_window(), c.checker.x, c.checker.y) & 0xFF;
        if (c.w == 1080) {
            EXPECT_TRUE(grey == 0 || grey == 255) << "a pixel of the view as it is";
        } else {
            // Halving may only round 127.5 to a neighbour. The letterbox's scale does not match
            // the checker's step, so black and white may mix unevenly there, from about 64 to 191.
            EXPECT_NEAR(double(grey), 127.5, c.w == 540 ? 1 : 64) << "black and white mixed";
        }
        if (c.bar.x >= 0) {
            EXPECT_EQ(window_pixel(window.sdl_window(), c.bar.x, c.bar.y), 0u);
        }
    }
}

TEST(SoftwareWindow, EachShownPixelIsTheRoundedMeanOfItsFourInTheView) {
    sdlplat::WindowOptions o;
    o.window_width = 540;
    o.window_height = 960;
    o.offscreen = o.software = true;
    sdlplat::Window window(o);
    SDL_Surface* view = window.view_surface();
    ASSERT_NE(view, nullptr);
    // A fixed seed gives the same noise on each run. The arithmetic is unsigned, so it wraps by
    // rule, and it fills the top byte too, which the comparison leaves out.
    std::uint32_t seed = 12345;
    for (int y = 0; y < view->h; ++y)
        for (int x = 0; x < view->w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            static_cast<Uint32*>(view->pixels)[y * (view->pitch / 4) + x] = seed;
        }
    window.present();
    const auto channel = [&](int x, int y, int shift) {
        return int(static_cast<const Uint32*>(view->pixels)[y * (view->pitch / 4) + x] >> shift & 0xFF);
    };
    int wrong = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) {
            Uint32 want = 0;
            for (int shift : {16, 8, 0}) {
                const int sum = channel(2 * x, 2 * y, shift) + channel(2 * x + 1, 2 * y, shift) +
                                channel(2 * x, 2 * y + 1, shift) + channel(2 * x + 1, 2 * y + 1, shift);
                // Adding 2 before the division rounds halves up: 0, 0, 1, 1 sum to 2 and give 1,
                // where plain division would give 0. Four times 255 still gives 255.
                want |= Uint32((sum + 2) / 4) << shift;
            }
            // Counted rather than checked one by one, so a wrong average gives one failure and not
            // up to 518400.
            wrong += window_pixel(window.sdl_window(), x, y) != want;
        }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
