/*
 * Draws a scaled, mirrored and turned picture by working backwards from the target: each covered
 * pixel is mapped to a place in the source and mixed from the four texels around it. TexturePixels
 * holds the source locked while it is read, and readable_texture makes the textures that allow
 * this. draw_turned finds the covered area, has narrow trim each row to the columns that can hit
 * the source, then steps through the row in fixed point and blends.
 */
#include "platform/sdl/turned_copy.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sdlplat {

namespace {

bool software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The whole columns x with lo < f0 + x * df < hi, narrowed from [from, to).
void narrow(double f0, double df, double lo, double hi, int& from, int& to) {
    // Along this row the place does not move, so either all columns are inside or none; this also
    // keeps the division below from a zero.
    if (df == 0) {
        if (!(lo < f0 && f0 < hi)) to = from;
        return;
    }
    double a = (lo - f0) / df, b = (hi - f0) / df;
    if (a > b) std::swap(a, b);
    // Clamped before they become whole numbers: along a near-vertical edge df is all but 0.
    from = int(std::clamp(std::floor(a), double(from), double(to)));
    // One column of slack at the ends guards against rounding, and the pixel loop rejects the
    // extras. With f0 = 0, df = 0.5, lo = -1 and hi = 4, b is 8 and to becomes 9; column 8 lands
    // on 4 and is dropped there.
    to = int(std::clamp(std::ceil(b) + 1, double(from), double(to)));
}

}  // namespace

TexturePtr readable_texture(SDL_Renderer* renderer, SDL_Surface& argb) {
    if (!software(renderer) || argb.format->format != SDL_PIXELFORMAT_ARGB8888)
        return TexturePtr(SDL_CreateTextureFromSurface(renderer, &argb));
    TexturePtr t(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb.w, argb.h));
    // The pixels are copied, so argb need not outlive the texture; a failed update gives a null
    // result.
    if (t && SDL_UpdateTexture(t.get(), nullptr, argb.pixels, argb.pitch) != 0) t.reset();
    if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

TexturePixels::TexturePixels(SDL_Texture* texture) : texture_(texture) {
    Uint32 format = 0;
    int access = 0;
    // Each early return leaves pixels_ null, which makes the object false and its destructor idle.
    if (!texture || SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || format != SDL_PIXELFORMAT_ARGB8888)
        return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    pixels_ = static_cast<const Uint32*>(pixels);
    // SDL gives the pitch in bytes, while row() steps in 4-byte pixels.
    pitch_ = pitch / 4;
}

TexturePixels::~TexturePixels() {
    if (pixels_) SDL_UnlockTexture(texture_);
}

bool draw_turned(const TexturePixels& source, SDL_Surface& target, const Turn& t) {
    if (!source || target.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    const SDL_Rect& src = t.source;
    // An empty rectangle counts as drawn, so a caller does not take it for a failure.
    if (t.dst.w <= 0 || t.dst.h <= 0 || src.w <= 0 || src.h <= 0) return true;
    const double turn = t.angle * std::numbers::pi / 180, c = std::cos(turn), s = std::sin(turn);
    const double px = t.dst.x + t.cx, py = t.dst.y + t.cy;  // the turning point
    // The turned rectangle's bounds, within the target's clip rectangle.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int corner = 0; corner < 4; ++corner) {
        const double qx = (corner & 1 ? t.dst.w : 0) - t.cx, qy = (corner & 2 ? t.dst.h : 0) - t.cy;
        const double rx = px + qx * c - qy * s, ry = py + qx * s + qy * c;
        x0 = std::min(x0, rx), y0 = std::min(y0, ry), x1 = std::max(x1, rx), y1 = std::max(y1, ry);
    }
    SDL_Rect clip;
    SDL_GetClipRect(&target, &clip);
    // The clip rectangle lies within the surface, so these limits also keep the writes below
    // inside its pixels.
    const int left = std::max(clip.x, int(std::floor(x0))),
              right = std::min(clip.x + clip.w, int(std::ceil(x1)));
    const int top = std::max(clip.y, int(std::floor(y0))),
              bottom = std::min(clip.y + clip.h, int(std::ceil(y1)));
    if (left >= right || top >= bottom) return true;

    // A target pixel's centre, back through the turn and the mirror, to a place in the source
    // between texel centres: u = u0 + x * du + y * du_dy, and so for v.
    const double sx = double(src.w) / t.dst.w, sy = double(src.h) / t.dst.h;
    const double mx = t.flip & SDL_FLIP_HORIZONTAL ? -1 : 1, my = t.flip & SDL_FLIP_VERTICAL ? -1 : 1;
    // The inverse turn, scaled to source texels: one column to the right moves du across and dv
    // down in the source, and one row down moves du_dy and dv_dy.
    const double du = c * sx * mx, du_dy = s * sx * mx, dv = -s * sy * my, dv_dy = c * sy * my;
    const double ox = 0.5 - px, oy = 0.5 - py;
    // The two halves line up pixel and texel centres. Unturned at equal size with the corner at 0,
    // column 0 gives u = src.x exactly; mirrored at width 10 it gives src.x + 9, the last texel.
    const double u_base = src.x - 0.5 + sx * (mx > 0 ? t.cx : t.dst.w - t.cx) + (ox * c + oy * s) * sx * mx;
    const double v_base = src.y - 0.5 + sy * (my > 0 ? t.cy : t.dst.h - t.cy) + (-ox * s + oy * c) * sy * my;

    const int sx0 = src.x, sy0 = src.y, sx1 = src.x + src.w, sy1 = src.y + src.h;
    const auto texel = [&](int x, int y) -> Uint32 {
        // Places outside the source rectangle read as see-through, which softens the turned edges
        // and keeps neighbouring pictures in the same texture out.
        if (x < sx0 || y < sy0 || x >= sx1 || y >= sy1) return 0;
        return source.row(y)[x];
    };
    const float alpha_k = t.a / 255.0f;
    const float colour_k[3] = {t.r / 255.0f * alpha_k, t.g / 255.0f * alpha_k, t.b / 255.0f * alpha_k};
    constexpr double kOne = 65536;  // places in the source in 16.16 fixed point
    const auto dU = std::int64_t(std::llround(du * kOne)), dV = std::int64_t(std::llround(dv * kOne));
    for (int y = top; y < bottom; ++y) {
        const double u0 = u_base + y * du_dy, v0 = v_base + y * dv_dy;
        int from = left, to = right;
        // One texel beyond each side still counts, because a place there mixes in the edge texel.
        narrow(u0, du, sx0 - 1, sx1, from, to);
        narrow(v0, dv, sy0 - 1, sy1, from, to);
        auto* out =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + std::ptrdiff_t(y) * target.pitch);
        // Each row starts afresh from the exact value, so the rounding of dU and dV adds up only
        // along one row.
        auto U = std::int64_t(std::llround((u0 + from * du) * kOne)),
             V = std::int64_t(std::llround((v0 + from * dv) * kOne));
        for (int x = from; x < to; ++x, U += dU, V += dV) {
            // The shift rounds down for negatives too: -0.25 is -16384, giving i = -1 and, below,
            // fx = 192, three quarters of the way to texel 0.
            const int i = int(U >> 16), j = int(V >> 16);
            if (i < sx0 - 1 || i >= sx1 || j < sy0 - 1 || j >= sy1) continue;
            Uint32 q[4];
            if (i >= sx0 && i + 1 < sx1 && j >= sy0 && j + 1 < sy1) {
                const Uint32* r0 = source.row(j) + i;
                const Uint32* r1 = source.row(j + 1) + i;
                q[0] = r0[0], q[1] = r0[1], q[2] = r1[0], q[3] = r1[1];
            } else {
                q[0] = texel(i, j), q[1] = texel(i + 1, j), q[2] = texel(i, j + 1),
                q[3] = texel(i + 1, j + 1);
            }
            // Nothing to blend here, but a straight copy still writes its zero.
            if (((q[0] | q[1] | q[2] | q[3]) >> 24) == 0 && t.mode != SDL_BLENDMODE_NONE) continue;
            const Uint32 fx = Uint32(U >> 8) & 0xFF, fy = Uint32(V >> 8) & 0xFF;
            // The weights add up to 65536: fx = 192 and fy = 0 give 16384, 49152, 0 and 0.
            const Uint32 w[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
            // Colour weighed by alpha, so that see-through texels lend the edge no colour.
            Uint32 sum_a = 0, sum[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const Uint32 a = q[k] >> 24, wa = w[k] * a;  // up to 2^16 * 255
                sum_a += wa;
                // With the shift each sum stays below 2^24, so its conversion to float is exact.
                for (int ch = 0; ch < 3; ++ch) sum[ch] += (wa >> 8) * (q[k] >> (16 - 8 * ch) & 0xFF);
            }
            const float a = float(sum_a) * (alpha_k / 65536);  // 0..255
            if (a <= 0 && t.mode != SDL_BLENDMODE_NONE) continue;
            float rgb[3];  // 0..255, weighed by alpha
            for (int ch = 0; ch < 3; ++ch) rgb[ch] = float(sum[ch]) * (colour_k[ch] / (256.0f * 255));
            const Uint32 d = out[x];
            Uint32 result = 0;
            if (t.mode == SDL_BLENDMODE_NONE) {
                // The copy holds straight colour, so the alpha weighting is divided out again:
                // colour 200 at alpha 128 is 100.4 in rgb and comes back as 200. Zero alpha skips
                // the division.
                result = Uint32(a + 0.5f) << 24;
                if (a > 0)
                    for (int ch = 0; ch < 3; ++ch)
                        result |= Uint32(std::min(255.0f, rgb[ch] * 255 / a) + 0.5f) << (16 - 8 * ch);
            } else if (t.mode == SDL_BLENDMODE_ADD) {
                // Adding leaves the target's alpha alone and stops at 255, so a channel cannot
                // spill into the next.
                result = d & 0xFF000000u;
                for (int ch = 0; ch < 3; ++ch)
                    result |= Uint32(std::min(255.0f, rgb[ch] + float(d >> (16 - 8 * ch) & 0xFF)) + 0.5f)
                              << (16 - 8 * ch);
            } else {
                // rgb already carries its alpha, so only the target is scaled: 100.4 at alpha 128
                // over 50 gives 100.4 + 24.9, stored as 125. As rgb is at most a, the sum needs no
                // clamp.
                const float keep = 1 - a / 255;
                result = Uint32(a + float(d >> 24) * keep + 0.5f) << 24;
                for (int ch = 0; ch < 3; ++ch)
                    result |= Uint32(rgb[ch] + float(d >> (16 - 8 * ch) & 0xFF) * keep + 0.5f)
                              << (16 - 8 * ch);
            }
            out[x] = result;
        }
    }
    return true;
}

}  // namespace sdlplat
