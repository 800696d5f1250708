#include "platform/sdl/window.hpp"

#include <SDL_image.h>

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

RendererPtr make_renderer(SDL_Window* window, bool software) {
    if (!software) {
        SDL_Renderer* r =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (r) return RendererPtr(r);
    }
    // The software renderer draws into the window's own surface, not a GL texture: twice as fast.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!r) throw sdl_error("cannot create a renderer");
    return RendererPtr(r);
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
        renderer_ = make_renderer(window_.get(), options.software || offscreen_);
        target_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        view_width(), view_height_));
        if (!target_) throw sdl_error("cannot create the view texture");
        begin_view();
    } catch (...) {
        target_.reset();
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
}

Window::~Window() {
    target_.reset();
    renderer_.reset();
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

Letterbox Window::pointer_box() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return Letterbox::fit(w, h, view_width(), view_height_);
}

void Window::save_png(const std::filesystem::path& file) const {
    SDL_Renderer* r = renderer_.get();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, target_.get());
    SurfacePtr shot(
        SDL_CreateRGBSurfaceWithFormat(0, view_width(), view_height_, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot) throw sdl_error("cannot make a surface for " + file.string());
    const int read = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    SDL_SetRenderTarget(r, previous);
    if (read != 0) throw sdl_error("cannot read the view for " + file.string());
    // The view is opaque; whatever alpha the blends left in the target is not part of the picture.
    SDL_SetSurfaceBlendMode(shot.get(), SDL_BLENDMODE_NONE);
    auto* px = static_cast<Uint32*>(shot->pixels);
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < shot->w; ++x) px[y * (shot->pitch / 4) + x] |= 0xFF000000u;
    if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0) throw sdl_error("cannot write " + file.string());
}

}  // namespace sdlplat
