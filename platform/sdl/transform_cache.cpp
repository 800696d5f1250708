/*
 * Keeps ready-made copies of transformed textures, so that a repeated draw becomes a plain copy.
 * Requests enter through get, which returns a stored copy, notes a first sight, or on the second
 * sight works out the size, makes room and has the copy drawn. A turned copy is first tried pixel
 * by pixel in turn_into; other copies, and turns that fail there, go through the renderer. lru_
 * owns the entries and index_ points into it, so both must change together with bytes_.
 */
#include "platform/sdl/transform_cache.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/types.hpp"
#include "platform/sdl/turned_copy.hpp"

namespace sdlplat {

// Takes in every field that equality compares. Multiplying before each xor makes the order count,
// so swapped src_x and src_y give different hashes as a rule.
std::size_t TransformKeyHash::operator()(const TransformKey& k) const {
    std::size_t h = std::hash<const void*>()(k.texture);
    for (int v : {k.src_x, k.src_y, k.src_w, k.src_h, k.w, k.h, k.angle, k.flip, k.pivot_x, k.pivot_y,
                  int(k.colour), k.alpha})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

namespace {

// Where the copy of a key lies about its turning point, and its size.
Transformed bounds_of(const TransformKey& k) {
    // The drawn rectangle's corners turned about the pivot (0, 0) give the copy's bounds.
    const double a = k.angle * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int corner = 0; corner < 4; ++corner) {
        const double px = k.pivot_x + (corner & 1 ? k.w : 0), py = k.pivot_y + (corner & 2 ? k.h : 0);
        const double rx = px * c - py * s, ry = px * s + py * c;  // clockwise on screen
        x0 = std::min(x0, rx), y0 = std::min(y0, ry), x1 = std::max(x1, rx), y1 = std::max(y1, ry);
    }
    Transformed t;
    // Rounded outwards so no edge is cut: a 10 x 10 square turned 45 degrees about its middle
    // reaches 7.07 each way, giving dx = -8 and w = 16.
    t.dx = int(std::floor(x0));
    t.dy = int(std::floor(y0));
    t.w = std::max(1, int(std::ceil(x1)) - t.dx);
    t.h = std::max(1, int(std::ceil(y1)) - t.dy);
    return t;
}

}  // namespace

Transformed TransformCache::make(const TransformKey& k, Transformed t, bool opaque, SDL_Texture* view,
                                 TexturePtr& out) {
    // A turn leaves empty corners and a lower alpha lets the background through, so only an
    // unturned, full-alpha copy of an opaque source can skip blending.
    t.opaque = opaque && k.angle == 0 && k.alpha == 255;
    // On failure turn_into may leave a texture in out; the reset below replaces it, and t still
    // holds the bounds.
    if (k.angle != 0 && turn_into(k, t, out)) return t;
    out.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.w, t.h));
    if (!out) return {};
    SDL_SetRenderTarget(renderer_, out.get());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Straight copy of the tinted colour and alpha: the copy is blended when it is drawn, not now.
    SDL_BlendMode mode;
    // The source's own blend mode is put back after the copy, since other draws use the same
    // texture.
    SDL_GetTextureBlendMode(k.texture, &mode);
    SDL_SetTextureBlendMode(k.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(k.texture, eng::red_of(k.colour), eng::green_of(k.colour), eng::blue_of(k.colour));
    SDL_SetTextureAlphaMod(k.texture, Uint8(k.alpha));
    const SDL_Rect src{k.src_x, k.src_y, k.src_w, k.src_h};
    // Shifted by the bounds' corner, so the picture starts inside the new texture; unturned, dx
    // equals pivot_x and the rectangle lands at 0.
    const SDL_Rect dst{k.pivot_x - t.dx, k.pivot_y - t.dy, k.w, k.h};
    const SDL_Point centre{-k.pivot_x, -k.pivot_y};
    SDL_RenderCopyEx(renderer_, k.texture, &src, &dst, k.angle, &centre, SDL_RendererFlip(k.flip));
    SDL_SetTextureBlendMode(k.texture, mode);
    SDL_SetRenderTarget(renderer_, view);
    SDL_SetTextureBlendMode(out.get(), t.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    t.texture = out.get();
    ++made_;
    return t;
}

bool TransformCache::turn_into(const TransformKey& k, Transformed& t, TexturePtr& out) {
    const TexturePixels source(k.texture);
    if (!source) return false;
    out.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, t.w, t.h));
    if (!out) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(out.get(), nullptr, &pixels, &pitch) != 0) return false;
    // The surface borrows the locked pixels and does not own them, so drawing on it must end
    // before the unlock.
    SurfacePtr copy(SDL_CreateRGBSurfaceWithFormatFrom(pixels, t.w, t.h, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
    bool drawn = false;
    if (copy) {
        // Locked pixels may hold anything, and draw_turned leaves those outside the turned
        // rectangle untouched.
        SDL_FillRect(copy.get(), nullptr, 0);
        Turn turn;
        turn.source = SDL_Rect{k.src_x, k.src_y, k.src_w, k.src_h};
        turn.dst = SDL_Rect{k.pivot_x - t.dx, k.pivot_y - t.dy, k.w, k.h};
        turn.angle = k.angle;
        turn.cx = -k.pivot_x;
        turn.cy = -k.pivot_y;
        turn.flip = k.flip;
        turn.r = eng::red_of(k.colour), turn.g = eng::green_of(k.colour), turn.b = eng::blue_of(k.colour);
        turn.a = Uint8(k.alpha);
        turn.mode = SDL_BLENDMODE_NONE;  // straight colour and alpha: the copy is blended when drawn
        drawn = draw_turned(source, *copy, turn);
    }
    SDL_UnlockTexture(out.get());
    if (!drawn) return false;
    SDL_SetTextureBlendMode(out.get(), SDL_BLENDMODE_BLEND);
    t.texture = out.get();
    ++made_;
    return true;
}

void TransformCache::forget(SDL_Texture* texture) {
    for (auto it = lru_.begin(); it != lru_.end();) {
        if (it->key.texture != texture) {
            ++it;
            continue;
        }
        // The key lives in the list entry, so the index is cleared before the entry goes, and the
        // copy's texture with it.
        bytes_ -= it->bytes;
        index_.erase(it->key);
        it = lru_.erase(it);
    }
    std::erase_if(seen_once_, [&](const TransformKey& k) { return k.texture == texture; });
}

Transformed TransformCache::get(const TransformKey& key, bool opaque, SDL_Texture* view) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        // Splicing moves the entry to the front without invalidating its iterator, so index_ stays
        // right.
        lru_.splice(lru_.begin(), lru_, it->second);
        return lru_.front().t;
    }
    if (seen_once_.insert(key).second) {
        // This drops the key just added as well, which then needs two more requests.
        if (seen_once_.size() > 4096) seen_once_.clear();  // forget old one-offs now and then
        return {};
    }
    // If the copy then fails, the key counts as unseen and the next request starts over.
    seen_once_.erase(key);
    const Transformed bounds = bounds_of(key);
    const std::size_t bytes = std::size_t(bounds.w) * std::size_t(bounds.h) * 4;
    // The copies it pushes out go first: a large copy (a tinted backdrop) is never held beside
    // the ones it replaces.
    while (!lru_.empty() && bytes_ + bytes > max_bytes_) {
        // The loop also ends on an empty list, so a copy larger than max_bytes_ is still made,
        // alone, and stays until another needs room.
        bytes_ -= lru_.back().bytes;
        index_.erase(lru_.back().key);
        lru_.pop_back();
    }
    TexturePtr texture;
    const Transformed t = make(key, bounds, opaque, view, texture);
    if (!t.texture) return t;
    lru_.push_front(Entry{key, std::move(texture), t, bytes});
    index_.emplace(key, lru_.begin());
    bytes_ += bytes;
    return lru_.front().t;
}

}  // namespace sdlplat
