// Sprite art as textures: each SVG is rasterized once, at the size the manifest gives it, on
// first use (or all at once by preload). Textures without a single see-through pixel are marked
// opaque so they can be drawn without blending.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sprites.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace sdlplat {

// One frame of a sprite: the texture it lives in and where.
struct FrameArt {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    bool opaque = false;
};

// An SVG file rendered to a w x h ARGB surface; throws naming the file when it cannot be read.
SurfacePtr rasterize_svg(const std::filesystem::path& file, int width, int height);
bool fully_opaque(const SDL_Surface& argb);

class SpriteArt {
public:
    explicit SpriteArt(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The frame (wrapped into the sprite's frame count); loads the sprite's art if needed.
    FrameArt frame(const eng::Sprite& sprite, int frame);
    void preload(const eng::SpriteBank& bank);
    std::size_t loaded() const { return art_.size(); }

private:
    struct Sheet {
        TexturePtr texture;
        bool opaque = false;
    };
    struct Art {
        // Frames side by side; a strip wider than the renderer takes is cut into several.
        std::vector<Sheet> sheets;
        int frames_per_sheet = 1;
    };
    const Art& load(const eng::Sprite& sprite);
    void add_sheets(Art& art, const std::filesystem::path& file, int frames, const eng::Sprite& sprite);
    int max_texture_width();

    SDL_Renderer* renderer_;
    int max_texture_width_ = 0;
    std::unordered_map<std::string, Art> art_;
};

}  // namespace sdlplat
