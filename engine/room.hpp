// Rooms: a name, a size, layers with depths, placed instances in placement order and creation
// code. Higher depth draws first (further back).
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/types.hpp"

namespace eng {

class World;
class Instance;

struct LayerDef {
    std::string name;
    int depth = 0;
};

struct Placement {
    std::string type;
    double x = 0;
    double y = 0;
    std::string layer;
    bool y_from_bottom = false;  // y counts up from the bottom of the view
    std::function<void(Instance&)> init = {};
};

struct RoomDef {
    std::string name;
    int width = 1080;
    int height = 0;  // 0: the view height
    std::vector<LayerDef> layers;
    std::vector<Placement> instances;
    std::function<void(World&)> creation_code;
    Colour background = c_black;
};

class Rooms {
public:
    RoomDef& add(RoomDef room);  // a name added twice fails (std::logic_error)
    const RoomDef* find(std::string_view name) const;
    const RoomDef& get(std::string_view name) const;  // throws std::logic_error
    const std::deque<RoomDef>& all() const { return rooms_; }
    // A layer's default depth: its depth in the first room that has it.
    std::optional<int> default_depth(std::string_view layer) const;

private:
    std::deque<RoomDef> rooms_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace eng
