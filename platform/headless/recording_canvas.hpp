// A canvas that draws nothing and keeps the calls of the last frame, so tests can check what a
// screen shows: which sprites at which frame and place, which texts in which font and colour.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas.hpp"

namespace headless {

struct DrawCall {
    enum class Kind { sprite, stretched, part, rect, gradient, text, outline, particle };
    Kind kind;
    eng::Pass pass;
    std::string sprite;  // sprite name
    std::string text;
    int frame = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    double w = 0, h = 0;  // stretched size, part size, or the rectangle's far corner
    double angle = 0;  // for part calls: the crop's top row; for outlines: the ring's width
    eng::Colour colour = eng::c_white;
    double alpha = 1;
    std::string font;
    eng::HAlign halign = eng::HAlign::left;
};

class RecordingCanvas : public eng::Canvas {
public:
    void begin_frame(int view_width, int view_height) override;
    void begin_pass(eng::Pass pass, double camera_x, double camera_y) override;
    void end_frame() override { ++frames_; }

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
    void text_outline(double x, double y, const std::string& text, double width, double xscale,
                      double yscale) override;
    void particle(eng::ParticleShape shape, double x, double y, double size, double angle, eng::Colour c,
                  double alpha) override;

    // The calls of the frame drawn last (or being drawn).
    const std::vector<DrawCall>& calls() const { return calls_; }
    std::vector<DrawCall> texts() const;
    std::vector<DrawCall> sprites_named(const std::string& name) const;
    // True when the last frame drew this text (exactly).
    bool drew_text(const std::string& text) const;
    bool drew_sprite(const std::string& name) const { return !sprites_named(name).empty(); }
    int frames() const { return frames_; }
    double camera_x() const { return cam_x_; }
    double camera_y() const { return cam_y_; }

    bool record_particles = false;  // particles are many and rarely interesting

private:
    void add(DrawCall c);
    std::vector<DrawCall> calls_;
    eng::Pass pass_ = eng::Pass::room;
    double cam_x_ = 0, cam_y_ = 0;
    int frames_ = 0;
};

}  // namespace headless
