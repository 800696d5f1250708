// The canvas the window build draws with: sprites from their SVG art, rectangles, gradients,
// text through SDL_ttf and the engine's particles, all into the window's view texture. The room
// pass is seen through the camera; the screen pass is in view coordinates.
#pragma once

#include <SDL.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "engine/canvas.hpp"
#include "platform/sdl/particle_art.hpp"
#include "platform/sdl/sprite_art.hpp"
#include "platform/sdl/text_cache.hpp"
#include "platform/sdl/window.hpp"

namespace sdlplat {

class SdlCanvas : public eng::Canvas {
public:
    SdlCanvas(Window& window, const std::map<std::string, FontSpec>& fonts);
    SdlCanvas(Window& window, const std::filesystem::path& font_map)
        : SdlCanvas(window, load_font_map(font_map)) {}

    void begin_frame(int view_width, int view_height) override;
    void begin_pass(eng::Pass pass, double camera_x, double camera_y) override;
    void end_frame() override;

    void sprite(const eng::Sprite& s, int frame, double x, double y, double xscale, double yscale, double angle,
                eng::Colour blend, double alpha) override;
    void sprite_stretched(const eng::Sprite& s, int frame, double x, double y, double w, double h,
                          eng::Colour blend, double alpha) override;
    void sprite_part(const eng::Sprite& s, int frame, double left, double top, double w, double h, double x,
                     double y, double xscale, double yscale, eng::Colour blend, double alpha) override;
    void rect(double x1, double y1, double x2, double y2, eng::Colour c, double alpha) override;
    void rect_gradient(double x1, double y1, double x2, double y2, eng::Colour tl, eng::Colour tr,
                       eng::Colour br, eng::Colour bl, double alpha) override;
    void text(double x, double y, const std::string& text, double xscale, double yscale) override;
    void particle(eng::ParticleShape shape, double x, double y, double size, double angle, eng::Colour c,
                  double alpha) override;

    // Beyond the engine's calls, for what the platform draws itself (notices).
    void rounded_rect(double x1, double y1, double x2, double y2, double radius, eng::Colour c, double alpha);
    // Width and height of a text in a font, unscaled.
    SDL_Point text_size(const std::string& font, const std::string& text);

    // All sprites' art now rather than on first use.
    void preload(const eng::SpriteBank& bank) { sprites_.preload(bank); }
    SpriteArt& sprite_art() { return sprites_; }
    TextCache& texts() { return texts_; }
    Window& window() { return window_; }

private:
    // A rectangle of a texture onto (x, y) with a signed size (negative mirrors), turned by
    // `angle` degrees counter-clockwise around the view point (px, py).
    void blit(SDL_Texture* texture, const SDL_Rect& source, bool opaque, double x, double y, double w, double h,
              double angle, double px, double py, eng::Colour c, double alpha);
    void flush_geometry(int vertices, int indices, double alpha);

    Window& window_;
    SDL_Renderer* renderer_;
    SpriteArt sprites_;
    TextCache texts_;
    std::array<TexturePtr, 6> particles_;
    double offset_x_ = 0, offset_y_ = 0;  // subtracted from every position: the camera in the room pass
    std::array<SDL_Vertex, 64> vertices_{};
    std::array<int, 192> indices_{};
};

}  // namespace sdlplat
