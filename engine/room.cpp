/*
 * Keeps room definitions in the order they were added, with a name index of positions. The deque
 * keeps their addresses stable, which matters because the world holds pointers to the current and
 * pending rooms.
 */
#include "engine/room.hpp"

#include <stdexcept>

namespace eng {

RoomDef& Rooms::add(RoomDef room) {
    if (index_.count(room.name)) throw std::logic_error("room added twice: " + room.name);
    index_.emplace(room.name, rooms_.size());
    return rooms_.emplace_back(std::move(room));
}

const RoomDef* Rooms::find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &rooms_[it->second];
}

const RoomDef& Rooms::get(std::string_view name) const {
    const RoomDef* r = find(name);
    if (!r) throw std::logic_error("unknown room " + std::string(name));
    return *r;
}

std::optional<int> Rooms::default_depth(std::string_view layer) const {
    // Scans in the order of adding, so the first room with the layer decides its depth.
    for (const RoomDef& r : rooms_)
        for (const LayerDef& l : r.layers)
            if (l.name == layer) return l.depth;
    return std::nullopt;
}

}  // namespace eng
