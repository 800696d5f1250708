// The base of every object instance: position, image, layer and depth, alarms, and the events
// as virtuals with empty defaults. Override only what the object needs.
#pragma once

#include <array>
#include <utility>
#include <string>
#include <string_view>

#include "engine/canvas.hpp"
#include "engine/sprites.hpp"
#include "engine/types.hpp"

namespace eng {

class World;
struct ObjectType;

class Instance {
public:
    Instance() { alarm.fill(-1); }
    virtual ~Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // Events, in the order a step runs them (see World::step).
    virtual void on_create() {}
    virtual void on_destroy() {}
    virtual void on_clean_up() {}  // leaving the world for any reason, exactly once
    virtual void on_begin_step() {}
    virtual void on_alarm(int index) { (void)index; }
    virtual void on_step() {}
    virtual void on_end_step() {}
    virtual void on_draw(Canvas& canvas) { draw_self(canvas); }
    virtual void on_draw_gui(Canvas& canvas) { (void)canvas; }
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_game_end() {}

    // True while this instance's drawing paints the whole view opaquely (a full-view backdrop):
    // the room's fill under it could not be seen and is left out.
    virtual bool covers_view() const { return false; }

    // Draws the sprite with its frame, scales, angle, blend colour and alpha.
    void draw_self(Canvas& canvas) const;
    void draw_self(Canvas& canvas, int frame) const;  // the sprite as draw_self, at another frame

    double x = 0, y = 0;
    double xstart = 0, ystart = 0;
    double xprevious = 0, yprevious = 0;

    const Sprite* sprite = nullptr;
    double image_index = 0;
    double image_speed = 1;
    double image_xscale = 1;
    double image_yscale = 1;
    double image_angle = 0;
    double image_alpha = 1;
    Colour image_blend = c_white;
    bool visible = true;
    bool persistent = false;
    int depth = 0;
    std::string layer;
    std::array<int, 12> alarm;

    World& world() const { return *world_; }
    Handle handle() const { return handle_; }
    const ObjectType& type() const { return *type_; }
    const std::string& type_name() const;
    bool alive() const { return alive_; }
    // True when this instance's type is the named type or group, or descends from it.
    bool is(std::string_view type_or_group) const;
    void destroy();

    void set_sprite(std::string_view name);  // keeps the frame index, like a costume change
    bool sprite_is(std::string_view name) const { return sprite && sprite->name == name; }
    int frame() const;  // the drawn frame: floor(index) mod count
    int frames() const { return sprite ? sprite->frames : 0; }
    // The collision box in room coordinates (with origin, scales and mirroring); empty without
    // a sprite.
    // Inline: collision queries ask it of every instance they look at.
    Box bbox() const {
        if (!sprite) return Box{x, y, x, y};
        const Box& m = sprite->mask;
        double l = x + (m.left - sprite->origin_x) * image_xscale;
        double r = x + (m.right - sprite->origin_x) * image_xscale;
        double t = y + (m.top - sprite->origin_y) * image_yscale;
        double b = y + (m.bottom - sprite->origin_y) * image_yscale;
        if (l > r) std::swap(l, r);
        if (t > b) std::swap(t, b);
        return Box{l, t, r, b};
    }
    bool contains_point(double px, double py) const { return sprite && bbox().contains(px, py); }

private:
    friend class World;
    World* world_ = nullptr;
    const ObjectType* type_ = nullptr;
    Handle handle_;
    bool alive_ = false;
};

}  // namespace eng
