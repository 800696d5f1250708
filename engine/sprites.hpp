// Sprite metadata from the manifest (assets/sprites.json). Art is loaded only by the window
// backend; headless runs use the same sizes, origins and masks.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <deque>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/types.hpp"

namespace eng {

struct Sprite {
    std::string name;
    int width = 0;   // one frame, view pixels
    int height = 0;
    int frames = 1;
    double origin_x = 0;
    double origin_y = 0;
    double fps = 0;   // frames per second at image speed 1
    Box mask;         // collision box in frame pixels (right/bottom exclusive)
    // Art: one file with the frames side by side, or one file per frame.
    std::vector<std::filesystem::path> art;

    // Frames advanced per step at image speed 1.
    double frames_per_step() const { return fps / 60.0; }
};

class SpriteBank {
public:
    // Reads a manifest: {"include": ["more.json", ...], "sprites": [{"name", "art", "width",
    // "height", "frames", "origin", "fps", "bbox"}, ...]}. Art paths are taken relative to the
    // manifest's folder. Throws std::runtime_error naming the sprite on any malformed or
    // duplicate entry.
    static SpriteBank load(const std::filesystem::path& manifest);

    void add(Sprite sprite);
    const Sprite* find(std::string_view name) const;
    const Sprite& get(std::string_view name) const;  // throws on unknown names
    const std::deque<Sprite>& all() const { return sprites_; }

private:
    void load_into(const nlohmann::json& doc, const std::filesystem::path& manifest);
    std::deque<Sprite> sprites_;  // stable addresses: instances keep pointers
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace eng
