// Fonts from the font map (assets/fonts.json) and the texts drawn with them. Every text is
// rendered once, white, and kept (least recently used go first when the cache is full); colour
// and alpha are applied when it is drawn, so a shadow of 36 faint copies costs 36 blits.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace sdlplat {

struct FontSpec {
    std::filesystem::path file;  // resolved through the search folders
    int size = 0;                // view pixels
};

// {"search": [folders...], "fonts": {"fnt_x": {"file": "A.otf", "size": 64}, ...}}. Relative
// folders are taken from the map's own folder. Throws naming the font file that is not found.
std::map<std::string, FontSpec> load_font_map(const std::filesystem::path& file);

// One rendered text: white, its alpha in the texture; the alpha is also kept for shadows.
struct TextArt {
    SDL_Texture* texture = nullptr;  // null for text that renders to nothing
    int width = 0;
    int height = 0;
    const std::vector<std::uint8_t>* alpha = nullptr;  // width * height
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, const std::map<std::string, FontSpec>& fonts, std::size_t capacity = 256);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text in the font, lines aligned among themselves. An empty font name takes the first
    // font of the map; an unknown one throws.
    TextArt get(const std::string& font, eng::HAlign align, const std::string& text);
    TTF_Font* font(const std::string& name);
    bool has_font(const std::string& name) const { return fonts_.count(name) > 0; }

    std::size_t size() const { return lru_.size(); }
    std::size_t capacity() const { return capacity_; }
    std::uint64_t renders() const { return renders_; }

private:
    struct Entry {
        std::string key;
        TexturePtr texture;
        int width = 0, height = 0;
        std::vector<std::uint8_t> alpha;
    };
    Entry render(const std::string& font, eng::HAlign align, const std::string& text);
    static TextArt art_of(const Entry& e) { return TextArt{e.texture.get(), e.width, e.height, &e.alpha}; }

    SDL_Renderer* renderer_;
    std::map<std::string, TTF_Font*> fonts_;
    std::size_t capacity_;
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::string key_;  // reused: no allocation per lookup once it has grown
    std::uint64_t renders_ = 0;
};

}  // namespace sdlplat
