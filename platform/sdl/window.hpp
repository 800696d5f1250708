// The game's window: a portrait window showing the 1080 x view-height picture scaled to fit with
// black bars, or an offscreen surface for tools that write PNGs. Everything is drawn into one
// view-sized picture; present() shows it in the window. A graphics card draws into a target
// texture; without one the software renderer draws into a surface of the window's own, which
// present() scales into the window's surface itself (halving, the common case, by averaging
// each 2 x 2 block: what linear filtering gives there, at a third of the cost).
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/band_workers.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace sdlplat {

struct WindowOptions {
    int view_height = 1920;
    // Window size in points; 0 takes 540 x view height / 2.
    int window_width = 0;
    int window_height = 0;
    std::string title = "Kwamboletbroodje";
    // No display: SDL's offscreen video driver and the software renderer.
    bool offscreen = false;
    // Skip the accelerated renderers even where the machine has one.
    bool software = false;
};

class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl_window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // The view's target texture; null when the renderer draws into the view surface itself.
    SDL_Texture* target() const { return target_.get(); }
    // The software renderer's picture (null with another renderer).
    SDL_Surface* view_surface() const { return view_.get(); }
    int view_width() const { return 1080; }
    int view_height() const { return view_height_; }
    bool offscreen() const { return offscreen_; }
    // The name SDL gives the renderer in use ("software", "opengl", ...).
    std::string renderer_name() const;
    bool software() const { return renderer_name() == "software"; }

    // Draws go to the view texture from here on.
    void begin_view();
    // The view texture, letterboxed onto the window, shown.
    void present();
    // Where the view sits in the window, in window points (the pointer's units).
    Letterbox pointer_box() const;

    // The current view as a PNG file.
    void save_png(const std::filesystem::path& file) const;

private:
    void present_surface();

    int view_height_;
    bool offscreen_;
    WindowPtr window_;
    SurfacePtr view_;  // the software renderer's picture
    SurfacePtr scaled_;  // scratch for sizes other than half and whole
    std::unique_ptr<BandWorkers> halvers_;  // the view halved for the window in bands of rows
    RendererPtr renderer_;
    TexturePtr target_;
};

}  // namespace sdlplat
