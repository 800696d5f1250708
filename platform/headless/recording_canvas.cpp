/*
 * Each draw becomes one DrawCall appended to calls_, stamped with the pass opened last, so the
 * list keeps the drawing order across passes. begin_frame empties the list and end_frame leaves it
 * alone, so a finished frame can be read until the next one begins. The queries scan that list and
 * return copies, which outlive the clearing.
 */
#include "platform/headless/recording_canvas.hpp"

namespace headless {

using eng::Colour;
using Kind = DrawCall::Kind;

void RecordingCanvas::begin_frame(int, int) { calls_.clear(); }

// Only the room pass updates the camera, so camera_x() and camera_y() still give the room's camera
// after another pass has begun.
void RecordingCanvas::begin_pass(eng::Pass pass, double camera_x, double camera_y) {
    pass_ = pass;
    if (pass == eng::Pass::room) cam_x_ = camera_x, cam_y_ = camera_y;
}

void RecordingCanvas::add(DrawCall c) {
    c.pass = pass_;
    calls_.push_back(std::move(c));
}

void RecordingCanvas::sprite(const eng::Sprite& s, int frame, double x, double y, double xscale, double yscale,
                             double angle, Colour blend, double alpha) {
    // DrawCall is filled by position, so reordering its fields means changing each of these
    // initializers too.
    add(DrawCall{Kind::sprite, pass_, s.name, {}, frame, x, y, xscale, yscale, 0, 0, angle, blend, alpha, {}, {}});
}

void RecordingCanvas::sprite_stretched(const eng::Sprite& s, int frame, double x, double y, double w, double h,
                                       Colour blend, double alpha) {
    add(DrawCall{Kind::stretched, pass_, s.name, {}, frame, x, y, 1, 1, w, h, 0, blend, alpha, {}, {}});
}

void RecordingCanvas::sprite_part(const eng::Sprite& s, int frame, double left, double top, double w, double h,
                                  double x, double y, double xscale, double yscale, Colour blend, double alpha) {
    (void)left;
    // The crop's left edge is not kept, so two calls that differ only in it record alike.
    add(DrawCall{Kind::part, pass_, s.name, {}, frame, x, y, xscale, yscale, w, h, top, blend, alpha, {}, {}});
}

void RecordingCanvas::rect(double x1, double y1, double x2, double y2, Colour c, double alpha) {
    // The far corner goes in unchanged: rect(10, 20, 110, 70) records w 110 and h 70, not 100 and
    // 50.
    add(DrawCall{Kind::rect, pass_, {}, {}, 0, x1, y1, 1, 1, x2, y2, 0, c, alpha, {}, {}});
}

void RecordingCanvas::rect_gradient(double x1, double y1, double x2, double y2, Colour tl, Colour, Colour,
                                    Colour, double alpha) {
    // Of the four corner colours only the top-left one is recorded.
    add(DrawCall{Kind::gradient, pass_, {}, {}, 0, x1, y1, 1, 1, x2, y2, 0, tl, alpha, {}, {}});
}

void RecordingCanvas::text(double x, double y, const std::string& text, double xscale, double yscale) {
    // Font, colour, alpha and alignment are copied from the draw state now, so later state changes
    // do not alter this call.
    const eng::DrawState& st = state();
    add(DrawCall{Kind::text, pass_, {}, text, 0, x, y, xscale, yscale, 0, 0, 0, st.colour, st.alpha, st.font,
                 st.halign});
}

void RecordingCanvas::text_outline(double x, double y, const std::string& text, double width, double xscale,
                                   double yscale) {
    const eng::DrawState& st = state();
    add(DrawCall{Kind::outline, pass_, {}, text, 0, x, y, xscale, yscale, 0, 0, width, st.colour, st.alpha,
                 st.font, st.halign});
}

void RecordingCanvas::particle(eng::ParticleShape, double x, double y, double size, double angle, Colour c,
                               double alpha) {
    if (record_particles) add(DrawCall{Kind::particle, pass_, {}, {}, 0, x, y, 1, 1, size, size, angle, c, alpha, {}, {}});
}

std::vector<DrawCall> RecordingCanvas::texts() const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls_)
        if (c.kind == Kind::text) out.push_back(c);
    return out;
}

std::vector<DrawCall> RecordingCanvas::sprites_named(const std::string& name) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls_)
        if (c.kind != Kind::text && c.kind != Kind::rect && c.kind != Kind::gradient && c.sprite == name)
            out.push_back(c);
    return out;
}

// Outlined texts have a kind of their own and are found neither here nor by texts().
bool RecordingCanvas::drew_text(const std::string& text) const {
    for (const DrawCall& c : calls_)
        if (c.kind == Kind::text && c.text == text) return true;
    return false;
}

}  // namespace headless
