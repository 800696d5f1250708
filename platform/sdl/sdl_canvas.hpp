// The canvas the window build draws with: sprites from their SVG art, rectangles, gradients,
// text through SDL_ttf and the engine's particles, all into the window's view texture. The room
// pass is seen through the camera; the screen pass is in view coordinates.
#pragma once

#include <SDL.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas.hpp"
#include "platform/sdl/particle_art.hpp"
#include "platform/sdl/sprite_art.hpp"
#include "platform/sdl/text_cache.hpp"
#include "platform/sdl/transform_cache.hpp"
#include "platform/sdl/window.hpp"

namespace sdlplat {

class SdlCanvas : public eng::Canvas {
public:
    SdlCanvas(Window& window, const std::map<std::string, FontFile>& fonts);
    SdlCanvas(Window& window, const std::filesystem::path& font_map)
        : SdlCanvas(window, load_font_map(font_map)) {}

    void begin_frame(int view_width, int view_height) override;
    void begin_pass(eng::Pass pass, double camera_x, double camera_y) override;
    void end_frame() override;
    // Once the frame is shown, in the time left before the next: art made ahead becomes
    // textures (a full-view backdrop takes a few milliseconds), a piece and then more for up to
    // 4 ms, so no frame waits for it.
    void after_show() { sprites_.texture_ahead(std::chrono::milliseconds(4)); }
    void view_covered() override;
    void room_shown(const std::string& room) override { sprites_.show_room(room); }

    void sprite(const eng::Sprite& s, int frame, double x, double y, double xscale, double yscale,
                double angle, eng::Colour blend, double alpha) override;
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

    // Texts drawn in a row wait so they can be merged, and the frame's clear waits for the
    // first draw; anything else drawn, a new pass or the frame's end settles them. From a
    // sprite whose art is not made yet, or a text not rendered yet, the draws wait for the
    // frame's end, so that all the art and texts they want are made side by side first. Call
    // this before reading the view after drawing outside a frame.
    void flush();

    // All sprites' art now rather than on first use.
    void preload(const eng::SpriteBank& bank) { sprites_.preload(bank); }
    SpriteArt& sprite_art() { return sprites_; }
    TextCache& texts() { return texts_; }
    const CompositeCache& composites() const { return composites_; }
    const TransformCache& transforms() const { return transforms_; }
    Window& window() { return window_; }

private:
    // Draws now, or queued in order while art or texts are being waited for.
    bool waiting() const { return !wanted_.empty() || texts_wanted_; }
    template <class Call>
    void draw(Call&& call, bool ends_run = true) {
        if (!waiting())
            call();
        else
            waiting_.push_back(Queued{std::forward<Call>(call), {}, ends_run});
    }
    void wait_for_art(const eng::Sprite& s, int frame);
    void wait_for_text(const eng::DrawState& st, const std::string& text, double xscale, double yscale);
    void draw_waiting();
    void sprite_now(const eng::Sprite& s, int frame, double x, double y, double xscale, double yscale,
                    double angle, eng::Colour blend, double alpha);
    void sprite_stretched_now(const eng::Sprite& s, int frame, double x, double y, double w, double h,
                              eng::Colour blend, double alpha);
    void sprite_part_now(const eng::Sprite& s, int frame, double left, double top, double w, double h, double x,
                         double y, double xscale, double yscale, eng::Colour blend, double alpha);
    void rect_now(double x1, double y1, double x2, double y2, eng::Colour c, double alpha);
    void rect_gradient_now(double x1, double y1, double x2, double y2, eng::Colour tl, eng::Colour tr,
                           eng::Colour br, eng::Colour bl, double alpha);
    void rounded_rect_now(double x1, double y1, double x2, double y2, double radius, eng::Colour c, double alpha);
    void text_now(const eng::DrawState& st, double x, double y, const std::string& text, double xscale,
                  double yscale);
    void particle_now(eng::ParticleShape shape, double x, double y, double size, double angle, eng::Colour c,
                      double alpha);
    void begin_pass_now(eng::Pass pass, double camera_x, double camera_y);

    // A rectangle of a texture onto (x, y) with a signed size (negative mirrors), turned by
    // `angle` degrees counter-clockwise around the view point (px, py).
    // Which copies the software renderer may keep of a texture: none (it may go away), its
    // scaled and turned shapes (tinted when drawn), or those with the tint baked in.
    enum class Keep { nothing, shape, shape_and_tint };
    void blit(SDL_Texture* texture, const SDL_Rect& source, bool opaque, double x, double y, double w,
              double h, double angle, double px, double py, eng::Colour c, double alpha, Keep keep);
    void copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, bool opaque, eng::Colour c,
              Uint8 alpha);
    // A turned draw made by the canvas straight into the software renderer's view; false when the
    // view is not the target or the texture cannot be read (SDL turns it then).
    bool turn_into_view(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dst, double angle,
                        SDL_FPoint centre, int flip, eng::Colour c, Uint8 a);
    void flush_geometry(int vertices, int indices, double alpha);
    // A see-through fill over a large whole-pixel rectangle, as copies of a pre-made strip of the
    // colour: the software renderer blends an opaque texture at an alpha several times faster
    // than it blends a fill. False: the rectangle is left to the fill.
    bool translucent_cover(const SDL_FRect& r, eng::Colour c, Uint8 alpha);
    // The frame's clear waits for the first draw, which makes it needless when it covers the
    // whole view with opaque colour (the room's background always does); a frame said to be
    // covered (view_covered) has none.
    void clear_unless_covered(const SDL_FRect* opaque_cover);
    void draw_text(const TextArt& art, double x, double y, eng::Colour c, double alpha);
    void draw_run();
    void flush_text();

    // Consecutive draws of one text in one font, alignment and scale.
    struct TextRun {
        std::string font, text;
        eng::HAlign halign = eng::HAlign::left;
        eng::VAlign valign = eng::VAlign::top;
        double xscale = 1, yscale = 1;
        struct Copy {
            double x, y;
            eng::Colour colour;
            double alpha;
        };
        std::vector<Copy> copies;
    };
    // A copy of a text drawn while draws are queued, and a queued draw.
    struct QueuedText {
        eng::DrawState st;
        double x = 0, y = 0;
        std::string text;
        double xscale = 1, yscale = 1;
    };
    struct Queued {
        std::function<void()> call;  // empty for a copy of a text
        QueuedText text;
        bool ends_run = true;  // it settles the texts before it, as every draw but a text's copy does
    };
    // Whether a copy joins the run (or starts another); a new run, empty.
    static bool joins(const TextRun& run, const eng::DrawState& st, const std::string& text, double xscale,
                      double yscale);
    static void start_run(TextRun& run, const eng::DrawState& st, const std::string& text, double xscale,
                          double yscale);
    // A run is drawn as one merged picture (true: its size w x h, its key in composite_key_ and
    // its copies in run_copies_) or copy by copy.
    bool merged(const TextRun& run, const TextArt& art, int& w, int& h);
    // The merged pictures the queued draws will want that are not kept, made side by side
    // before the draws run: the runs are formed here exactly as text_now forms them.
    void make_merged(const std::vector<Queued>& calls);
    void want_merged(const TextRun& run, std::vector<CompositeWant>& wants);

    Window& window_;
    SDL_Renderer* renderer_;
    SpriteArt sprites_;
    TextCache texts_;
    CompositeCache composites_;
    TransformCache transforms_;
    bool software_;
    bool clear_pending_ = false;
    TextRun run_;
    std::vector<Queued> waiting_;  // draws queued behind art being made, in order
    std::vector<std::pair<const eng::Sprite*, int>> wanted_;  // the frames they draw
    bool texts_wanted_ = false;  // and texts not rendered yet, which the text workers have begun
    std::vector<TextCopy> run_copies_;
    std::string composite_key_;
    std::array<TexturePtr, 6> particles_;
    std::map<eng::Colour, TexturePtr> strips_;  // view-wide strips of one colour, by colour
    double offset_x_ = 0, offset_y_ = 0;  // subtracted from every position: the camera in the room pass
    std::array<SDL_Vertex, 64> vertices_{};
    std::array<int, 192> indices_{};
};

}  // namespace sdlplat
