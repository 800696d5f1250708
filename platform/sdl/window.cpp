#include "platform/sdl/window.hpp"

#include <SDL_image.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace sdlplat {

namespace {

void set_hints(bool offscreen) {
    // Hints in code, not the environment: test runners pass only part of an environment along.
    // A real window takes the video system the environment names, whatever an offscreen view
    // of the same process asked for before.
    if (offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Mouse events made up from touches would move the pointer twice; touches are read as such.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

bool named_in_environment(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

// A window with nowhere to show is an invisible game that runs forever: refuse it. SDL would
// otherwise fall back to its offscreen driver, after a try of every display system.
void check_for_a_display() {
    auto no_display = [](const std::string& detail = "") {
        return std::runtime_error("no display found" + (detail.empty() ? "" : " (" + detail + ")") +
                                  ": start the game in a desktop session, or without a screen under a "
                                  "virtual one (xvfb-run -a kwambolet)");
    };
    const bool asked = named_in_environment("SDL_VIDEODRIVER");
#ifdef __linux__
    if (!asked && !named_in_environment("WAYLAND_DISPLAY")) {
        if (!named_in_environment("DISPLAY")) throw no_display();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");  // the only display there is: no other tries
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (!asked) throw no_display(SDL_GetError());
        throw sdl_error("cannot start SDL video");
    }
    const char* d = SDL_GetCurrentVideoDriver();
    const std::string driver = d ? d : "";
    if (!asked && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw no_display();
    }
}

RendererPtr make_accelerated(SDL_Window* window) {
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
}

// Each pixel of `to` the average of a 2 x 2 block of `from` (32-bit pixels, channels rounded),
// for the rows `first` to `last` (exclusive) of the w x h picture placed at x, y.
void halve(const SDL_Surface& from, SDL_Surface& to, int x, int y, int w, int first, int last) {
    for (int row = first; row < last; ++row) {
        const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) + 2 * row * from.pitch);
        const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) + (2 * row + 1) * from.pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to.pixels) + (y + row) * to.pitch) + x;
        int col = 0;
#ifdef __SSE2__
        // Four pixels at a time: channels widened to 16 bits, the two rows added, then each
        // pixel's right neighbour, rounded and narrowed again; the same sums as below.
        const __m128i zero = _mm_setzero_si128(), two = _mm_set1_epi16(2);
        const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
        for (; col + 4 <= w; col += 4) {
            __m128i sums[2];
            for (int half = 0; half < 2; ++half) {
                const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 2 * col + 4 * half));
                const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 2 * col + 4 * half));
                const __m128i left = _mm_add_epi16(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(low, zero));
                const __m128i right = _mm_add_epi16(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(low, zero));
                // left holds pixels 0 and 1 of the four, right pixels 2 and 3: add each pair.
                const __m128i pairs = _mm_add_epi16(_mm_unpacklo_epi64(left, right), _mm_unpackhi_epi64(left, right));
                sums[half] = _mm_srli_epi16(_mm_add_epi16(pairs, two), 2);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + col),
                             _mm_or_si128(_mm_packus_epi16(sums[0], sums[1]), opaque));
        }
#endif
        for (; col < w; ++col) {
            const Uint32 p[4] = {a[2 * col], a[2 * col + 1], b[2 * col], b[2 * col + 1]};
            // Two channels at a time in 16-bit lanes: four bytes add up to 10 bits at most.
            Uint32 even = 0x00020002u, odd = 0x00020002u;
            for (Uint32 q : p) even += q & 0x00FF00FFu, odd += (q >> 8) & 0x00FF00FFu;
            out[col] = ((even >> 2) & 0x00FF00FFu) | (((odd >> 2) & 0x00FF00FFu) << 8) | 0xFF000000u;
        }
    }
}

}  // namespace

Window::Window(const WindowOptions& options)
    : view_height_(options.view_height), offscreen_(options.offscreen) {
    if (view_height_ <= 0) throw std::invalid_argument("view height must be positive");
    set_hints(offscreen_);
    if (offscreen_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw sdl_error("cannot start SDL video");
    } else {
        check_for_a_display();
    }
    try {
        const int w = options.window_width > 0 ? options.window_width : view_width() / 2;
        const int h = options.window_height > 0 ? options.window_height : view_height_ / 2;
        const Uint32 flags = offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       w, h, flags));
        if (!window_) throw sdl_error("cannot open a window");
        if (!options.software && !offscreen_) renderer_ = make_accelerated(window_.get());
        if (renderer_) {
            target_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            view_width(), view_height_));
            if (!target_) throw sdl_error("cannot create the view texture");
        } else {
            // The window's surface is the system's own framebuffer, not a GL texture: twice as fast.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            view_.reset(SDL_CreateRGBSurfaceWithFormat(0, view_width(), view_height_, 32, SDL_PIXELFORMAT_ARGB8888));
            if (!view_) throw sdl_error("cannot create the view surface");
            renderer_.reset(SDL_CreateSoftwareRenderer(view_.get()));
            if (!renderer_) throw sdl_error("cannot create a renderer");
            // Halving the view for the window is a couple of milliseconds on one core.
            halvers_ = std::make_unique<BandWorkers>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1);
        }
        begin_view();
    } catch (...) {
        target_.reset();
        renderer_.reset();
        view_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
}

Window::~Window() {
    target_.reset();
    renderer_.reset();
    view_.reset();
    scaled_.reset();
    halvers_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string Window::renderer_name() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0) return "";
    return info.name;
}

void Window::begin_view() {
    SDL_SetRenderTarget(renderer_.get(), target_.get());
}

void Window::present() {
    if (view_) {
        present_surface();
        return;
    }
    SDL_Renderer* r = renderer_.get();
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(r, &pw, &ph);
    const Letterbox box = Letterbox::fit(pw, ph, view_width(), view_height_);
    const SDL_Rect dst{int(box.x), int(box.y), int(box.w), int(box.h)};
    SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, target_.get(), nullptr, &dst);
    SDL_RenderPresent(r);
    begin_view();
}

void Window::present_surface() {
    SDL_RenderFlush(renderer_.get());
    SDL_Surface* out = SDL_GetWindowSurface(window_.get());
    if (!out) return;  // the window is gone or minimised: nothing to show
    const Letterbox box = Letterbox::fit(out->w, out->h, view_width(), view_height_);
    const SDL_Rect dst{int(box.x), int(box.y), int(box.w), int(box.h)};
    // The bars around the picture, black.
    const SDL_Rect bars[4] = {{0, 0, out->w, dst.y},
                              {0, dst.y + dst.h, out->w, out->h - dst.y - dst.h},
                              {0, dst.y, dst.x, dst.h},
                              {dst.x + dst.w, dst.y, out->w - dst.x - dst.w, dst.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(out, &bar, SDL_MapRGB(out->format, 0, 0, 0));
    const bool same_layout = out->format->BytesPerPixel == 4 && out->format->Rmask == 0x00FF0000u &&
                             out->format->Gmask == 0x0000FF00u && out->format->Bmask == 0x000000FFu;
    SDL_SetSurfaceBlendMode(view_.get(), SDL_BLENDMODE_NONE);
    if (same_layout && dst.w * 2 == view_width() && dst.h * 2 == view_height_) {
        if (SDL_LockSurface(out) == 0) {
            constexpr int kRows = 64;
            const int bands = (dst.h + kRows - 1) / kRows;
            halvers_->run(std::size_t(bands), [&](std::size_t band) {
                const int first = int(band) * kRows;
                halve(*view_, *out, dst.x, dst.y, dst.w, first, std::min(dst.h, first + kRows));
            });
            SDL_UnlockSurface(out);
        }
    } else if (dst.w == view_width() && dst.h == view_height_) {
        SDL_Rect to = dst;
        SDL_BlitSurface(view_.get(), nullptr, out, &to);
    } else {
        if (!scaled_ || scaled_->w != dst.w || scaled_->h != dst.h)
            scaled_.reset(SDL_CreateRGBSurfaceWithFormat(0, dst.w, dst.h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (scaled_ && SDL_SoftStretchLinear(view_.get(), nullptr, scaled_.get(), nullptr) == 0) {
            SDL_SetSurfaceBlendMode(scaled_.get(), SDL_BLENDMODE_NONE);
            SDL_Rect to = dst;
            SDL_BlitSurface(scaled_.get(), nullptr, out, &to);
        }
    }
    SDL_UpdateWindowSurface(window_.get());
}

Letterbox Window::pointer_box() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return Letterbox::fit(w, h, view_width(), view_height_);
}

void Window::save_png(const std::filesystem::path& file) const {
    SDL_Renderer* r = renderer_.get();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, target_.get());
    // Read in the byte order of the PNG's rows (red first), which the writer then takes as it
    // is rather than converting a second copy of the view.
    SurfacePtr shot(
        SDL_CreateRGBSurfaceWithFormat(0, view_width(), view_height_, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot) throw sdl_error("cannot make a surface for " + file.string());
    const int read = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    SDL_SetRenderTarget(r, previous);
    if (read != 0) throw sdl_error("cannot read the view for " + file.string());
    // The view is opaque; whatever alpha the blends left in the target is not part of the picture.
    SDL_SetSurfaceBlendMode(shot.get(), SDL_BLENDMODE_NONE);
    auto* px = static_cast<Uint32*>(shot->pixels);
    const Uint32 opaque = shot->format->Amask;
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < shot->w; ++x) px[y * (shot->pitch / 4) + x] |= opaque;
    if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0) throw sdl_error("cannot write " + file.string());
}

}  // namespace sdlplat
