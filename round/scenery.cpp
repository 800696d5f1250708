/*
 * Places the backdrop at the bottom of the view and runs the drifters, whose speed, life,
 * mirroring and removal come from their row in kKinds. keep_the_sky_filled adds a drifter off to
 * one side while its kind is under its cap. Its on_create then takes the direction from the start
 * x, and on_step moves it until its life is used up and it is past a bound. The scale has to be
 * set in the creation callback, because on_create turns it into the image scale.
 */
#include "round/scenery.hpp"

#include <array>

#include "engine/backdrop.hpp"
#include "shell/round_access.hpp"
#include "shell/selections.hpp"

namespace game {

namespace {

// Fields left out are off: no overlap check, never mirrored, no flapping, frame 0.
const std::array<DrifterKind, 4> kKinds = {{
    {.name = "obj_wolk", .sprite = "spr_wolk", .speed_min = 2, .speed_max = 5, .whole_speed = true,
     .leven = 360, .right_bound = 1581, .random_frames = 3},
    {.name = "obj_luchtballon", .sprite = "spr_luchtballon", .speed_min = 1, .speed_max = 1.5, .leven = 300,
     .right_bound = 1381, .removes_overlap = true, .random_frames = 3},
    {.name = "obj_vogel", .sprite = "spr_vogel", .speed_min = 1.8, .speed_max = 2.3, .leven = 300,
     .right_bound = 1381, .removes_overlap = true, .mirror_when = +1, .flaps = true},
    {.name = "obj_heks", .sprite = "", .speed_min = 5.3, .speed_max = 5.8, .leven = 300, .right_bound = 1381,
     .removes_overlap = true, .mirror_when = -1, .flaps = true},
}};

bool in_sky_room(const eng::World& w) { return w.in_room("rm_game") || w.in_room("rm_home") || w.in_room("rm_highscore"); }

}  // namespace

void obj_background::on_create() {
    image_speed = 0;
    image_index = background_index(g());
    // The ground and skyline sit on the bottom of the view, whatever its height.
    if (sprite) y = view_h() - sprite->height;
}

void obj_background::on_draw(eng::Canvas& c) {
    if (!sprite) return;
    eng::draw_backdrop(c, world().camera(), *sprite, frame(), 0, 0, sprite->width, sprite->height,
                       x - sprite->origin_x, y - sprite->origin_y, image_blend, image_alpha);
}

// The sky pictures are opaque throughout.
bool obj_background::covers_view() const {
    // Tests the same rectangle that on_draw fills, so the two must change together; a faded
    // picture or a missing sprite counts as not covering.
    return sprite && eng::approx(image_alpha, 1) &&
           eng::backdrop_covers(world().camera(), x - sprite->origin_x, y - sprite->origin_y, sprite->width,
                                sprite->height);
}

void Drifter::on_create() {
    // The start side decides the direction: a start at -600 flies right, one at 1200 flies left.
    speednegatief = x > 0 ? -1 : 1;
    const double speed = kind_.whole_speed ? random().irandom_range(int(kind_.speed_min), int(kind_.speed_max))
                                           : random().random_range(kind_.speed_min, kind_.speed_max);
    speedd = speed * speednegatief;
    leven = kind_.leven;
    image_fix = (kind_.mirror_when != 0 && speednegatief == kind_.mirror_when) ? -1 : 1;
    image_xscale = xx * image_fix;
    image_yscale = yy;
    image_speed = 0;
    // Capped by the sprite's own frames: with 2 frames and random_frames 3 the draw is 0 or 1.
    if (kind_.random_frames > 0 && frames() > 0)
        image_index = random().irandom_range(0, std::min(kind_.random_frames, frames()) - 1);
    // The newcomer goes, not the one it landed on.
    if (kind_.removes_overlap && world().instance_meeting(*this, kind_.name)) destroy();
}

void Drifter::on_step() {
    if (!in_sky_room(world())) {
        destroy();
        return;
    }
    // Returns before both the move and the countdown, so a pause uses up no life.
    if (g().pauze) {
        if (kind_.flaps) image_speed = 0;
        return;
    }
    if (kind_.flaps) image_speed = 1;
    x += speedd;
    leven -= 1;
    // Both conditions are needed, since a start can already lie past a bound. A balloon from -750
    // at speed 1 is at -450 after its 300 steps, clear of -501.
    if ((x >= kind_.right_bound || x <= -501) && leven <= 0) destroy();
}

void keep_the_sky_filled(eng::World& w, bool clouds, bool balloons_and_birds) {
    auto& r = w.random();
    const int vh = w.view_height();
    auto add = [&](const char* type, int cap, int y_max, const char* left_layer, const char* right_layer,
                   double left_scale, double right_scale) {
        // One call adds at most one of a kind, so an empty sky fills over several calls.
        if (w.count(type) >= cap) return;
        const bool from_left = r.choose({1, 2}) == 1;
        const double x = from_left ? r.irandom_range(-750, -500) : r.irandom_range(1080, 1580);
        const double y = r.irandom_range(0, y_max);
        const double scale = from_left ? left_scale : right_scale;
        w.create(type, x, y, from_left ? left_layer : right_layer, [scale](eng::Instance& i) {
            auto& d = static_cast<Drifter&>(i);
            d.xx = d.yy = scale;
        });
    };
    if (clouds) add("obj_wolk", 6, vh, "Wolken", "Wolken", 1, 1);
    if (balloons_and_birds) {
        add("obj_luchtballon", 2, vh - 300, "Luchtballon", "Luchtballon2", 1, 0.75);
        add("obj_vogel", 5, vh - 300, "Vogels", "Vogels2", 0.75, 0.5);
    }
}

void register_scenery(eng::Registry& reg) {
    reg.add<obj_background>("obj_background", {.sprite = "spr_background1"});
    // Each factory keeps a pointer to its row and the Drifter a reference, so the table must
    // outlive them all.
    for (const DrifterKind& k : kKinds)
        reg.add(k.name, {.sprite = k.sprite, .persistent = true},
                [kind = &k] { return std::make_unique<Drifter>(*kind); });
    reg.add<obj_vlinder>("obj_vlinder");
}

}  // namespace game
