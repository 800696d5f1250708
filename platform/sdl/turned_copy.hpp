// Pictures turned by any angle, drawn by the canvas itself into a 32-bit surface, for the software
// renderer. SDL's own turn makes a scaled surface, turns it into another (and, to copy, a mask as
// well) and blends that: some 50 us for a falling snowflake, of which a shop page draws dozens a
// frame. Here each pixel the turned rectangle covers samples the source once, between its four
// nearest texels, so the picture is the same to the eye at a fraction of the cost.
#pragma once

#include <SDL.h>

#include "platform/sdl/sdl_handles.hpp"

namespace sdlplat {

// The pixels of a texture the canvas may read: in the software renderer a streaming texture is
// the same surface as a static one, and locking it gives its pixels without a copy. With any
// other renderer (where a streaming texture keeps a second copy) the texture is a static one.
TexturePtr readable_texture(SDL_Renderer* renderer, SDL_Surface& argb);

// A texture's pixels for as long as this lives; none when it cannot be read (not streaming, or
// not ARGB8888).
class TexturePixels {
public:
    explicit TexturePixels(SDL_Texture* texture);
    ~TexturePixels();
    TexturePixels(const TexturePixels&) = delete;
    TexturePixels& operator=(const TexturePixels&) = delete;

    explicit operator bool() const { return pixels_ != nullptr; }
    const Uint32* row(int y) const { return pixels_ + std::ptrdiff_t(y) * pitch_; }

private:
    SDL_Texture* texture_;
    const Uint32* pixels_ = nullptr;
    int pitch_ = 0;  // in pixels
};

// How a turned picture lands: `dst` is the drawn rectangle before the turn, in the target's
// pixels, turned by `angle` degrees clockwise on screen about the point (cx, cy) from its corner;
// mirrored first as `flip` says (SDL_RendererFlip bits). The source's colour is multiplied by
// r, g, b and its alpha by a, as SDL's colour and alpha modulation do.
struct Turn {
    SDL_Rect source;
    SDL_Rect dst;
    double angle = 0;
    double cx = 0, cy = 0;
    int flip = 0;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    // SDL_BLENDMODE_BLEND or SDL_BLENDMODE_ADD as SDL blends; SDL_BLENDMODE_NONE writes the
    // colour and alpha as they are (into a cleared surface, for a copy to be blended later).
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
};

// Draws `turn` of the source into `target` (ARGB8888, within its clip rectangle). False, and
// nothing drawn, when the target is not ARGB8888.
bool draw_turned(const TexturePixels& source, SDL_Surface& target, const Turn& turn);

}  // namespace sdlplat
