// Offscreen window, canvas and throwaway SVG art for the window platform's tests: no display,
// the software renderer, pixels read back from the view.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/sprites.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/window.hpp"

namespace sdltest {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("kw-sdl-test-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::filesystem::path write_file(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
    return file;
}

// A w x h SVG of one filled rectangle, optionally with a second rectangle on top.
inline std::string svg_rect(int w, int h, const std::string& fill, const std::string& extra = "") {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "'><rect x='0' y='0' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "' fill='" + fill + "'/>" + extra + "</svg>";
}

inline eng::Sprite make_sprite(const std::string& name, const std::filesystem::path& art, int w, int h,
                               double ox = 0, double oy = 0, int frames = 1) {
    eng::Sprite s;
    s.name = name;
    s.width = w;
    s.height = h;
    s.frames = frames;
    s.origin_x = ox;
    s.origin_y = oy;
    s.mask = eng::Box{0, 0, double(w), double(h)};
    s.art = {art};
    return s;
}

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& o, const Rgb& c) {
    return o << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// An offscreen view with its canvas; the frame is begun, so draws land at once.
class Offscreen {
public:
    explicit Offscreen(int view_height = 1920)
        : window(sdlplat::WindowOptions{view_height, 0, 0, "test", true, true}),
          canvas(window, std::filesystem::path(KW_ASSET_DIR) / "fonts.json") {
        canvas.begin_frame(1080, view_height);
        canvas.begin_pass(eng::Pass::room, 0, 0);
    }

    // The whole view, read back once; pixel() then looks up in it.
    void read() {
        canvas.flush();
        pixels_.assign(std::size_t(1080) * std::size_t(window.view_height()), 0);
        SDL_SetRenderTarget(window.renderer(), window.target());
        SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), 1080 * 4);
    }
    Rgb pixel(int x, int y) const {
        const Uint32 p = pixels_[std::size_t(y) * 1080 + std::size_t(x)];
        return Rgb{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
    }
    bool lit(int x, int y) const {
        const Rgb c = pixel(x, y);
        return c.r + c.g + c.b > 60;
    }
    // The bounding box of the lit pixels inside a search area (left, top, right, bottom, exclusive).
    SDL_Rect lit_box(int left, int top, int right, int bottom) const {
        int x1 = right, y1 = bottom, x2 = left - 1, y2 = top - 1;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (lit(x, y))
                    x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
        return SDL_Rect{x1, y1, x2 - x1 + 1, y2 - y1 + 1};
    }

    sdlplat::Window window;
    sdlplat::SdlCanvas canvas;

private:
    std::vector<Uint32> pixels_;
};

}  // namespace sdltest
