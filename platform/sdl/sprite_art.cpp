/*
 * Turns SVG sprite art into textures and tells which texture and rectangle hold a given frame. A
 * request goes from frame to load, which on first use rasterizes the files, cuts wide strips into
 * sheets the renderer can take and stores them under the sprite's name. That map keeps owning the
 * textures, so the pointers handed out are borrowed.
 */
#include "platform/sdl/sprite_art.hpp"

#include <SDL_image.h>

#include <algorithm>

namespace sdlplat {

SurfacePtr rasterize_svg(const std::filesystem::path& file, int width, int height) {
    SDL_RWops* io = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!io) throw sdl_error("cannot open art " + file.string());
    SurfacePtr raw(IMG_LoadSizedSVG_RW(io, width, height));
    // The SVG loader leaves the stream open, so it is closed here, before the check, on success
    // and failure alike.
    SDL_RWclose(io);
    if (!raw) throw sdl_error("cannot render art " + file.string());
    SurfacePtr argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) throw sdl_error("cannot convert art " + file.string());
    return argb;
}

// Expects 32-bit ARGB, as alpha is read from the top byte. Rows are stepped by pitch, in bytes,
// since they may be padded.
bool fully_opaque(const SDL_Surface& argb) {
    for (int y = 0; y < argb.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch);
        for (int x = 0; x < argb.w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

int SpriteArt::max_texture_width() {
    if (max_texture_width_ == 0) {
        SDL_RendererInfo info;
        const bool known = SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0;
        max_texture_width_ = known ? info.max_texture_width : 1 << 30;  // the software renderer has no limit
    }
    return max_texture_width_;
}

void SpriteArt::add_sheets(Art& art, const std::filesystem::path& file, int frames, const eng::Sprite& s) {
    SurfacePtr strip;
    try {
        strip = rasterize_svg(file, s.width * frames, s.height);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("sprite " + s.name + ": " + e.what());
    }
    // With a limit of 4096 and frames 100 wide, 40 fit a sheet, so 60 frames give sheets of 40 and
    // 20. The lower bound of 1 keeps the loop advancing when a single frame exceeds the limit.
    art.frames_per_sheet = std::clamp(max_texture_width() / s.width, 1, frames);
    for (int first = 0; first < frames; first += art.frames_per_sheet) {
        const int count = std::min(art.frames_per_sheet, frames - first);
        auto* pixels = static_cast<Uint8*>(strip->pixels) + first * s.width * 4;
        // Borrows the strip's pixels without copying, hence the whole strip's pitch; the strip
        // must live until the texture has been made from them.
        SurfacePtr part(SDL_CreateRGBSurfaceWithFormatFrom(pixels, count * s.width, s.height, 32,
                                                           strip->pitch, SDL_PIXELFORMAT_ARGB8888));
        if (!part) throw sdl_error("sprite " + s.name + ": cannot cut its frames");
        Sheet sheet;
        sheet.opaque = fully_opaque(*part);
        sheet.texture.reset(SDL_CreateTextureFromSurface(renderer_, part.get()));
        if (!sheet.texture) throw sdl_error("sprite " + s.name + ": cannot make a texture");
        SDL_SetTextureBlendMode(sheet.texture.get(), sheet.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        art.sheets.push_back(std::move(sheet));
    }
}

const SpriteArt::Art& SpriteArt::load(const eng::Sprite& s) {
    auto it = art_.find(s.name);
    if (it != art_.end()) return it->second;
    if (s.art.empty()) throw std::runtime_error("sprite " + s.name + ": no art file");
    if (s.width <= 0 || s.height <= 0 || s.frames <= 0)
        throw std::runtime_error("sprite " + s.name + ": empty");
    Art art;
    if (s.art.size() == 1) {
        add_sheets(art, s.art[0], s.frames, s);
    } else {
        for (const auto& file : s.art) add_sheets(art, file, 1, s);
        art.frames_per_sheet = 1;
    }
    // Stored only once all sheets exist, so a throw leaves nothing half loaded and the next call
    // tries again.
    return art_.emplace(s.name, std::move(art)).first->second;
}

FrameArt SpriteArt::frame(const eng::Sprite& s, int frame) {
    const Art& art = load(s);
    const int n = int(art.sheets.size()) * art.frames_per_sheet;
    // The double modulo wraps negatives too: frame -1 of 4 becomes 3. The cap matters when there
    // are fewer files than frames: with 3 files and 5 frames, frame 4 shows file 2.
    const int f = std::min(((frame % s.frames) + s.frames) % s.frames, n - 1);
    const Sheet& sheet = art.sheets[std::size_t(f / art.frames_per_sheet)];
    const int column = f % art.frames_per_sheet;
    return FrameArt{sheet.texture.get(), SDL_Rect{column * s.width, 0, s.width, s.height}, sheet.opaque};
}

void SpriteArt::preload(const eng::SpriteBank& bank) {
    for (const eng::Sprite& s : bank.all()) load(s);
}

}  // namespace sdlplat
