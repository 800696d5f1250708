// The thirteen kinds of net, by the index `selectednet`. The kind is carried by the net's
// sprite: everything else tells the kind by comparing the net's sprite with these names.
#pragma once

#include <array>

namespace game {

class obj_vangnet;

namespace net_sprite {
constexpr const char* vangnet = "spr_vangnet2";
constexpr const char* plastictas = "spr_plasticTas2";
constexpr const char* debaby = "spr_debaby2";
constexpr const char* oven = "spr_oven_bovenkant";  // the lid; the body is obj_oven
constexpr const char* koetsjietas = "spr_koetsjietas2";
constexpr const char* goudenvangnet = "spr_goudenvangnet2";
constexpr const char* kartonnendoos = "spr_doos2";
constexpr const char* fortnighttas = "spr_fortnighttas2";
constexpr const char* winkelmand = "spr_winkelmand2";
constexpr const char* pompoen = "spr_pumkinbucket";
constexpr const char* kerstslee = "spr_kerstslee2";
constexpr const char* vriezer = "spr_vriezer2";
constexpr const char* airfryer = "spr_airfryer2";
}  // namespace net_sprite

struct NetKind {
    const char* name;  // catalogue name
    const char* sprite;
    double muntenverdubbelen;           // coin factor
    void (*prepare)(obj_vangnet& net);  // the kind's own set-up at creation; null: nothing more
};

const std::array<NetKind, 13>& net_kinds();

}  // namespace game
