// What the game draws with. The window backend renders; the headless one records.
#pragma once

#include <string>

#include "engine/sprites.hpp"
#include "engine/types.hpp"

namespace eng {

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

// Font, colour, alpha and alignment are one sticky state, as the game sets them.
struct DrawState {
    std::string font;
    Colour colour = c_white;
    double alpha = 1;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
};

// Which pass is being drawn: the room (through the camera) or over the screen (view
// coordinates, 1080 x view height).
enum class Pass { room, screen };

// Shapes the engine's effects and particles are drawn with.
enum class ParticleShape { disc, soft, star, ring, spark, flare };

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void begin_frame(int view_width, int view_height) { (void)view_width, (void)view_height; }
    virtual void begin_pass(Pass pass, double camera_x, double camera_y) {
        (void)pass, (void)camera_x, (void)camera_y;
    }
    virtual void end_frame() {}
    // Said at the start of a frame: opaque art drawn in it covers the whole view (a
    // backdrop does), so what the view held before need not be cleared.
    virtual void view_covered() {}
    // Said at the start of a frame: the room it shows.
    virtual void room_shown(const std::string& room) { (void)room; }

    void set_font(const std::string& font) { state_.font = font; }
    void set_colour(Colour c) { state_.colour = c; }
    void set_alpha(double a) { state_.alpha = a; }
    void set_halign(HAlign h) { state_.halign = h; }
    void set_valign(VAlign v) { state_.valign = v; }
    const DrawState& state() const { return state_; }
    void set_state(const DrawState& s) { state_ = s; }  // puts back a state kept with state()

    virtual void sprite(const Sprite& s, int frame, double x, double y, double xscale = 1, double yscale = 1,
                        double angle = 0, Colour blend = c_white, double alpha = 1) = 0;
    // Stretched to w x h with its top-left corner at (x, y); the origin is not used.
    virtual void sprite_stretched(const Sprite& s, int frame, double x, double y, double w, double h,
                                  Colour blend = c_white, double alpha = 1) = 0;
    // The part (left, top, w, h) of a frame, its top-left corner at (x, y).
    virtual void sprite_part(const Sprite& s, int frame, double left, double top, double w, double h, double x,
                             double y, double xscale = 1, double yscale = 1, Colour blend = c_white,
                             double alpha = 1) = 0;
    virtual void rect(double x1, double y1, double x2, double y2, Colour c, double alpha) = 0;
    // Corner colours: top-left, top-right, bottom-right, bottom-left.
    virtual void rect_gradient(double x1, double y1, double x2, double y2, Colour tl, Colour tr, Colour br,
                               Colour bl, double alpha) = 0;
    // Text in the current font, colour, alpha and alignment; '\n' breaks lines.
    virtual void text(double x, double y, const std::string& text, double xscale = 1, double yscale = 1) = 0;
    // A ring of `width` pixels around the text, in the same state: eight copies of it around (x, y).
    virtual void text_outline(double x, double y, const std::string& text, double width, double xscale = 1,
                              double yscale = 1);
    virtual void particle(ParticleShape shape, double x, double y, double size, double angle, Colour c,
                          double alpha) = 0;

private:
    DrawState state_;
};

}  // namespace eng
