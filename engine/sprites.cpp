/*
 * Loads sprite metadata from a JSON manifest and the manifests it includes into one bank, checking
 * entries before they are added. load() parses the top file, load_into() walks the includes
 * recursively, and parse_sprite() builds one sprite from its entry. Names share a single index
 * across all the files, so a duplicate is caught even between two manifests.
 */
#include "engine/sprites.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace eng {

namespace {

std::runtime_error bad(const std::string& name, const std::string& what) {
    return std::runtime_error("sprite manifest: " + name + ": " + what);
}

Sprite parse_sprite(const nlohmann::json& j, const std::filesystem::path& base) {
    // Read ahead of the try block so that the errors below can name the sprite.
    std::string name = j.value("name", std::string{});
    if (name.empty()) throw bad("(unnamed)", "missing name");
    try {
        Sprite s;
        s.name = name;
        s.width = j.at("width").get<int>();
        s.height = j.at("height").get<int>();
        s.frames = j.value("frames", 1);
        if (s.width <= 0 || s.height <= 0 || s.frames <= 0) throw bad(name, "size and frames must be positive");
        auto origin = j.value("origin", std::vector<double>{0, 0});
        if (origin.size() != 2) throw bad(name, "origin needs two numbers");
        s.origin_x = origin[0];
        s.origin_y = origin[1];
        s.fps = j.value("fps", 0.0);
        // Without a bbox the mask is the whole frame, so a 64 by 32 sprite gets 0, 0, 64, 32.
        auto bbox = j.value("bbox", std::vector<double>{0, 0, double(s.width), double(s.height)});
        if (bbox.size() != 4 || bbox[2] <= bbox[0] || bbox[3] <= bbox[1]) throw bad(name, "bbox needs left, top, right, bottom");
        s.mask = Box{bbox[0], bbox[1], bbox[2], bbox[3]};
        const auto& art = j.at("art");
        // A single string stands for one file holding all the frames, so its count is not compared
        // with the frame count. A list must have exactly one file per frame.
        if (art.is_string()) {
            s.art.push_back(base / art.get<std::string>());
        } else {
            for (const auto& a : art) s.art.push_back(base / a.get<std::string>());
            if (int(s.art.size()) != s.frames) throw bad(name, "one art file per frame expected");
        }
        return s;
    } catch (const nlohmann::json::exception& e) {
        throw bad(name, e.what());
    }
}

}  // namespace

SpriteBank SpriteBank::load(const std::filesystem::path& manifest) {
    std::ifstream in(manifest);
    if (!in) throw std::runtime_error("sprite manifest: cannot open " + manifest.string());
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("sprite manifest: " + manifest.string() + ": " + e.what());
    }
    SpriteBank bank;
    bank.load_into(doc, manifest);
    return bank;
}

void SpriteBank::load_into(const nlohmann::json& doc, const std::filesystem::path& manifest) {
    // A manifest may list further manifests (one per batch of art), relative to itself.
    for (const auto& inc : doc.value("include", nlohmann::json::array())) {
        const auto path = manifest.parent_path() / inc.get<std::string>();
        std::ifstream in(path);
        if (!in) throw std::runtime_error("sprite manifest: cannot open " + path.string());
        try {
            load_into(nlohmann::json::parse(in), path);
        } catch (const nlohmann::json::parse_error& e) {
            throw std::runtime_error("sprite manifest: " + path.string() + ": " + e.what());
        }
    }
    for (const auto& j : doc.value("sprites", nlohmann::json::array())) add(parse_sprite(j, manifest.parent_path()));
}

void SpriteBank::add(Sprite sprite) {
    if (index_.count(sprite.name)) throw bad(sprite.name, "listed twice");
    // The position is taken before the push, so it is the index the sprite is about to get.
    index_.emplace(sprite.name, sprites_.size());
    sprites_.push_back(std::move(sprite));
}

const Sprite* SpriteBank::find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &sprites_[it->second];
}

const Sprite& SpriteBank::get(std::string_view name) const {
    const Sprite* s = find(name);
    if (!s) throw std::runtime_error("unknown sprite " + std::string(name));
    return *s;
}

}  // namespace eng
