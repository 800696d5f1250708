// Scaled, mirrored, turned and tinted copies of textures, for the software renderer: it scales
// and turns by making a fresh surface on every draw and tints through a slow general blitter,
// while the game draws the same sprite the same way frame after frame. A copy is made the second
// time a draw is asked for (angles to the whole degree), so things that change every frame
// (fades, growing particles) are not copied in vain, and kept while there is room; the least
// recently used go first.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "platform/sdl/sdl_handles.hpp"

namespace sdlplat {

struct TransformKey {
    SDL_Texture* texture;
    int src_x, src_y, src_w, src_h;
    int w, h;   // drawn size
    int angle;  // whole degrees clockwise, 0..359
    int flip;
    int pivot_x, pivot_y;  // the drawn rectangle's corner relative to the turning point
    std::uint32_t colour;  // baked in: 0xFFFFFF and 255 leave the copy untinted
    int alpha;
    friend bool operator==(const TransformKey&, const TransformKey&) = default;
};

struct TransformKeyHash {
    std::size_t operator()(const TransformKey& k) const;
};

// A transformed copy: drawn unscaled with its corner at the turning point plus (dx, dy).
struct Transformed {
    SDL_Texture* texture = nullptr;
    int dx = 0, dy = 0, w = 0, h = 0;
    bool opaque = false;
};

class TransformCache {
public:
    TransformCache(SDL_Renderer* renderer, std::size_t max_bytes = std::size_t(10) << 20)
        : renderer_(renderer), max_bytes_(max_bytes) {}

    // The copy for a key, made on the key's second request (drawn into a new texture, then the
    // view texture is the target again); no texture means: draw it directly this time.
    // `opaque` tells whether the source has no see-through pixel.
    Transformed get(const TransformKey& key, bool opaque, SDL_Texture* view);
    // The texture is freed (its address may come again for another): its copies and the draws
    // seen once of it are forgotten.
    void forget(SDL_Texture* texture);
    std::size_t size() const { return lru_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::uint64_t made() const { return made_; }

private:
    struct Entry {
        TransformKey key;
        TexturePtr texture;
        Transformed t;
        std::size_t bytes;
    };
    // The copy drawn into a new texture at the place `bounds` gives it.
    Transformed make(const TransformKey& key, Transformed bounds, bool opaque, SDL_Texture* view, TexturePtr& out);
    // A turned copy made by the canvas's own turn into `out`, when the source can be read.
    bool turn_into(const TransformKey& key, Transformed& t, TexturePtr& out);

    SDL_Renderer* renderer_;
    std::size_t max_bytes_;
    std::size_t bytes_ = 0;
    std::list<Entry> lru_;
    std::unordered_map<TransformKey, std::list<Entry>::iterator, TransformKeyHash> index_;
    std::unordered_set<TransformKey, TransformKeyHash> seen_once_;
    std::uint64_t made_ = 0;
};

}  // namespace sdlplat
