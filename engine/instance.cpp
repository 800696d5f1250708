/*
 * Draws an instance's sprite and forwards type, sprite and removal requests through type_ and
 * world_, which must be set before those calls; drawing needs neither.
 */
#include "engine/instance.hpp"

#include <cmath>
#include <utility>

#include "engine/registry.hpp"
#include "engine/world.hpp"

namespace eng {

void Instance::draw_self(Canvas& canvas) const { draw_self(canvas, frame()); }

void Instance::draw_self(Canvas& canvas, int frame) const {
    if (!sprite) return;
    canvas.sprite(*sprite, frame, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

const std::string& Instance::type_name() const { return type_->name; }

bool Instance::is(std::string_view type_or_group) const {
    const ObjectType* t = world_->registry().find(type_or_group);
    return t && type_->is_a(*t);
}

void Instance::destroy() { world_->destroy(this); }

void Instance::set_sprite(std::string_view name) { sprite = &world_->sprites().get(name); }

int Instance::frame() const {
    if (!sprite || sprite->frames <= 0) return 0;
    // Flooring first keeps negative indexes in step: with 4 frames, -0.5 floors to -1, the
    // remainder stays -1, and adding 4 gives frame 3.
    const int f = int(std::floor(image_index)) % sprite->frames;
    return f < 0 ? f + sprite->frames : f;
}

}  // namespace eng
