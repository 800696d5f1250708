/*
 * Makes the disco snacks from the twin rows and gives each its points, catch band and colour.
 * Creation settles the band and the bonus from the net in use. The hooks later rely on what it
 * stored: geluidje decides on the bonus sound and smoke, kleur gives the next colour.
 */
#include "round/disco_snacks.hpp"

#include <array>

#include "round/catch_box.hpp"
#include "round/disco.hpp"
#include "round/net.hpp"
#include "round/net_kinds.hpp"

namespace game {

namespace {

struct DiscoBand {
    const char* net;
    double yyy, xxx;
};

constexpr std::array<DiscoBand, 6> kBands = {{
    {net_sprite::debaby, 8, 110},
    {net_sprite::oven, 2, 110},
    {net_sprite::kartonnendoos, 2, 180},
    {net_sprite::winkelmand, 2, 180},
    {net_sprite::kerstslee, 2, 190},
    {net_sprite::airfryer, 2, 160},
}};
constexpr DiscoBand kPlainBand = {nullptr, 2, 110};

// A net missing from kBands gets kPlainBand, so a net kind needs a row only when its reach differs
// from that.
const DiscoBand& band_of(const obj_vangnet& n) {
    for (const DiscoBand& b : kBands)
        if (n.is_kind(b.net)) return b;
    return kPlainBand;
}

}  // namespace

void DiscoSnack::on_create() {
    // Doubled before the bonus: 3 base points make 6, and the air fryer's factor of 3 then makes
    // 18.
    points = 2 * row().base_points;
    if (obj_vangnet* n = net()) take_net(*n);
    image_index = 0;
    if (!row().changes_colour) return;  // drawn the ordinary way, animating
    image_speed = 0;
    take_colour(random_disco_colour(random()));
}

void DiscoSnack::take_net(obj_vangnet& n) {
    const DiscoBand& b = band_of(n);
    yyy = b.yyy;
    xxx = b.xxx;
    if (const double factor = roll_bonus_factor(*this, n, &kans); factor != 1) {
        points *= factor;
        geluidje = true;
    }
    // Drops come 10 steps apart and the box stays open 15: it stays open through a disco.
    n.open_on_catch();
}

void DiscoSnack::take_colour(eng::Colour c) {
    kleur = c;
    image_blend = c;  // the sprite's colours multiplied by it
}

void DiscoSnack::after_count(obj_vangnet* n) {
    if (n) {
        n->chew();
        n->open_on_catch();
    }
    if (!geluidje) return;
    play_effect("snd_ovenklaar", -1);
    world().effects().create(eng::EffectKind::smokeup, x, y, eng::effect_large, eng::c_white, eng::kAboveAll);
}

void DiscoSnack::every_step() {
    if (!row().changes_colour) return;
    // From 7 the count reaches 0 on the seventh call, which changes the colour and starts over.
    kleurtimer -= 1;
    if (kleurtimer > 0) return;
    kleurtimer = 7;
    take_colour(next_disco_colour(kleur));
}

void register_disco_snacks(eng::Registry& reg) {
    // Each factory keeps its row's address, so the rows must outlive the registry.
    for (const TwinRow& r : twin_rows())
        reg.add(r.disco, {.parent = "Parent_disco", .sprite = r.disco_sprite},
                [row = &r] { return std::make_unique<DiscoSnack>(*row); });
}

}  // namespace game
