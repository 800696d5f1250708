/*
 * Draws the game's pictures, shapes and texts through an SDL renderer, with shortcuts for the
 * software one. A public call notes the art or text it still needs and may be queued; draw_waiting
 * makes what is missing and replays the queue in order, so the picture is the same as without
 * waiting. The `_now` methods do the drawing, and pictures, particles and texts all end in blit or
 * copy. Equal texts in a row gather in run_ until flush_text, which other draws call first to keep
 * the order. The clear to black is put off until a draw shows whether it is needed.
 */
#include "platform/sdl/sdl_canvas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/turned_copy.hpp"

namespace sdlplat {

namespace {

// Rounds to the nearest step, so 0.5 becomes 128. An alpha under about 0.002 becomes 0, which the
// draws take as nothing to draw.
Uint8 alpha_byte(double alpha) {
    return Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

SDL_Color sdl_colour(eng::Colour c, Uint8 a) {
    return SDL_Color{eng::red_of(c), eng::green_of(c), eng::blue_of(c), a};
}

// The share of a text's width that lies left of its draw point: a centred text 80 wide drawn at x
// = 100 starts at 100 - 0.5 * 80 = 60. The vertical one works alike.
double anchor(eng::HAlign h) {
    return h == eng::HAlign::left ? 0 : h == eng::HAlign::center ? 0.5 : 1;
}
double anchor(eng::VAlign v) {
    return v == eng::VAlign::top ? 0 : v == eng::VAlign::middle ? 0.5 : 1;
}

// Adds the value's bytes as they lie in memory. Their number is fixed by the type, so values added
// one after another need no separator to keep two keys apart.
template <class T>
void append_raw(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

SdlCanvas::SdlCanvas(Window& window, const std::map<std::string, FontFile>& fonts)
    : window_(window),
      renderer_(window.renderer()),
      sprites_(renderer_),
      texts_(renderer_, fonts),
      composites_(renderer_),
      transforms_(renderer_),
      software_(window.software()) {
    // A texture's index is its shape's enum value; particle_now looks it up the same way.
    for (int i = 0; i < int(particles_.size()); ++i)
        particles_[std::size_t(i)] = make_particle_texture(renderer_, eng::ParticleShape(i));
    // Turned and scaled copies are keyed by their source texture's address. A later texture may
    // get the address of a freed one, and without this it would be drawn with the old one's
    // copies.
    sprites_.on_texture_freed([this](SDL_Texture* t) { transforms_.forget(t); });
}

// What is left from before is drawn first, while the old offset still holds. The view is not
// cleared here, only marked for it: the first draw decides in clear_unless_covered.
void SdlCanvas::begin_frame(int, int) {
    draw_waiting();
    flush_text();
    window_.begin_view();
    clear_pending_ = true;
    offset_x_ = offset_y_ = 0;
}

// Drops the pending clear. It goes through draw like the rest so that it takes its turn: a draw
// queued before it still finds the clear pending. It flushes no text, so a run of equal texts goes
// on across it.
void SdlCanvas::view_covered() {
    draw([this] { clear_pending_ = false; }, false);
}

// Keeps the sprite's address, not a copy, so the sprite must live until draw_waiting has run.
void SdlCanvas::wait_for_art(const eng::Sprite& s, int frame) {
    if (sprites_.needs_making(s, frame)) wanted_.emplace_back(&s, frame);
}

void SdlCanvas::wait_for_text(const eng::DrawState& st, const std::string& text, double xscale, double yscale) {
    // A font the map lacks is not waited for: its draw fails at once, naming it.
    if (text.empty() || (!st.font.empty() && !texts_.has_font(st.font)) ||
        !texts_.needs_rendering(st.font, st.halign, text))
        return;
    // Only the software renderer draws scaled texts from copies at their size.
    texts_.want(TextWant{st.font, st.halign, text, software_ ? xscale : 1, software_ ? yscale : 1});
    texts_wanted_ = true;
}

void SdlCanvas::draw_waiting() {
    if (!waiting()) return;
    // The workers render the texts (begun as they were wanted) while this thread helps make the
    // art, then the texts.
    if (!wanted_.empty()) sprites_.make(wanted_);
    // Emptied before the replay, so that draws made after it do not count this art as still
    // missing.
    wanted_.clear();
    texts_.finish();
    texts_wanted_ = false;
    // The queue is moved out, so the replay walks a list of its own. A moved-from vector has no
    // promised content, hence the clear after it.
    std::vector<Queued> calls = std::move(waiting_);
    waiting_.clear();
    // Comes after the texts are finished, since merging needs their rendered art, and before the
    // replay, which then finds the merged pictures made.
    make_merged(calls);
    for (const Queued& q : calls) {
        // An entry without a call is a text, kept as plain data so that make_merged can look into
        // it.
        if (q.call)
            q.call();
        else
            text_now(q.text.st, q.text.x, q.text.y, q.text.text, q.text.xscale, q.text.yscale);
    }
}

// Rehearses the replay without drawing: it groups the queued texts into runs by the same joins and
// start_run that text_now uses, and so arrives at the keys draw_run will ask for. All merged
// pictures the queue needs can then be made in one go. If the two groupings drifted apart,
// pictures would be made that no draw uses.
void SdlCanvas::make_merged(const std::vector<Queued>& calls) {
    if (!software_) return;
    std::vector<CompositeWant> wants;
    TextRun run = run_;  // a run begun before the draws were queued goes on in them
    for (const Queued& q : calls) {
        if (!q.call) {
            if (!joins(run, q.text.st, q.text.text, q.text.xscale, q.text.yscale)) {
                want_merged(run, wants);
                start_run(run, q.text.st, q.text.text, q.text.xscale, q.text.yscale);
            }
            run.copies.push_back(TextRun::Copy{q.text.x, q.text.y, q.text.st.colour, q.text.st.alpha});
        } else if (q.ends_run) {
            // This call will flush the text when it is replayed, so the run ends here too. With
            // its copies cleared, joins refuses the next text and a new run starts.
            want_merged(run, wants);
            run.copies.clear();
        }
    }
    want_merged(run, wants);  // the last run is settled straight after the queued draws
    composites_.make(wants);
}

void SdlCanvas::want_merged(const TextRun& run, std::vector<CompositeWant>& wants) {
    if (run.copies.size() < 2) return;
    const TextArt art = texts_.peek(run.font, run.halign, run.text);
    int w = 0, h = 0;
    // The order matters: merged fills run_copies_ and composite_key_, which the tests after it
    // read. A run whose copies are all invisible leaves run_copies_ empty and needs no picture.
    if (!art.entry || !merged(run, art, w, h) || run_copies_.empty() || composites_.has(composite_key_)) return;
    wants.push_back(CompositeWant{composite_key_, art, w, h, run_copies_});
}

// Called before something is drawn, with the area that will be fully opaque, or null if there is
// none. Only the first call after begin_frame has an effect. In a view of 640 by 360, an opaque
// picture from (0, 0) of that size spares the clear, while one starting at x = 1 would leave a
// column of the last frame, so the view is cleared.
void SdlCanvas::clear_unless_covered(const SDL_FRect* cover) {
    if (!clear_pending_) return;
    clear_pending_ = false;
    if (cover && cover->x <= 0 && cover->y <= 0 && cover->x + cover->w >= float(window_.view_width()) &&
        cover->y + cover->h >= float(window_.view_height()))
        return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlCanvas::begin_pass(eng::Pass pass, double camera_x, double camera_y) {
    draw([=, this] { begin_pass_now(pass, camera_x, camera_y); });
}

// The offset is subtracted when a draw is carried out: with the camera at 400, a room position of
// 500 lands at 100. Passes other than the room's draw in view coordinates.
void SdlCanvas::begin_pass_now(eng::Pass pass, double camera_x, double camera_y) {
    flush_text();
    offset_x_ = pass == eng::Pass::room ? camera_x : 0;
    offset_y_ = pass == eng::Pass::room ? camera_y : 0;
}

void SdlCanvas::end_frame() {
    flush();
    sprites_.end_frame();
}

// Colour, alpha and blend mode are state of the texture and stay from draw to draw, so colour and
// alpha are set anew each time. The blend mode is touched only for opaque art; other textures keep
// the one they were made with, such as the adding mode of sparks.
void SdlCanvas::copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, bool opaque,
                     eng::Colour c, Uint8 a) {
    clear_unless_covered(opaque && a == 255 ? &dst : nullptr);
    SDL_SetTextureColorMod(texture, eng::red_of(c), eng::green_of(c), eng::blue_of(c));
    SDL_SetTextureAlphaMod(texture, a);
    // Opaque art at full alpha is copied, not blended: the software renderer's biggest saving.
    if (opaque) SDL_SetTextureBlendMode(texture, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, texture, source, &dst);
}

// The common way for pictures, particles and texts. (px, py) is the point to turn around, in the
// same coordinates as x and y. `keep` says what a stored copy may hold: nothing, the shape alone,
// or the shape with its tint. A copy is tried first on the software renderer; if there is none,
// the source is drawn directly.
void SdlCanvas::blit(SDL_Texture* texture, const SDL_Rect& source, bool opaque, double x, double y, double w,
                     double h, double angle, double px, double py, eng::Colour c, double alpha, Keep keep) {
    const Uint8 a = alpha_byte(alpha);
    if (!texture || a == 0 || w == 0 || h == 0) return;
    int flip = SDL_FLIP_NONE;
    // A negative size mirrors: x = 132 with w = -64 becomes x = 68 with w = 64 and a flip. The
    // point to turn around stays where it is.
    if (w < 0) x += w, w = -w, flip |= SDL_FLIP_HORIZONTAL;
    if (h < 0) y += h, h = -h, flip |= SDL_FLIP_VERTICAL;
    const int iw = int(std::lround(w)), ih = int(std::lround(h));
    const bool scaled = iw != source.w || ih != source.h;
    // With Keep::shape the colour and alpha are left to the draw, so a fading particle uses one
    // copy throughout instead of one for each alpha.
    const bool tint = keep == Keep::shape_and_tint && (c != eng::c_white || a != 255);
    if (software_ && keep != Keep::nothing && (angle != 0 || flip || scaled || tint) && iw > 0 && ih > 0) {
        // SDL's angle turns clockwise; the engine's positive angle turns left.
        const int turn = ((int(std::lround(-angle)) % 360) + 360) % 360;
        // The copy's offset counts from the turning point if it is turned, else from the corner.
        // The corner's distance to that point is part of the key only when turned, so an unturned
        // copy serves at every position.
        const double cx = turn ? px : x, cy = turn ? py : y;
        const bool bake = keep == Keep::shape_and_tint;
        const TransformKey key{texture,
                               source.x,
                               source.y,
                               source.w,
                               source.h,
                               iw,
                               ih,
                               turn,
                               flip,
                               turn ? int(std::lround(x - px)) : 0,
                               turn ? int(std::lround(y - py)) : 0,
                               bake ? c : eng::c_white,
                               bake ? a : 255};
        const Transformed t = transforms_.get(key, opaque, window_.target());
        if (t.texture) {
            const SDL_FRect dst{float(cx + t.dx - offset_x_), float(cy + t.dy - offset_y_), float(t.w),
                                float(t.h)};
            // A baked copy already holds its tint, so it is drawn in white at full alpha;
            // otherwise the tint would count twice.
            copy(t.texture, nullptr, dst, t.opaque, bake ? eng::c_white : c, bake ? 255 : a);
            return;
        }
    }
    const SDL_FRect dst{float(x - offset_x_), float(y - offset_y_), float(w), float(h)};
    if (angle == 0 && flip == SDL_FLIP_NONE) {
        copy(texture, &source, dst, opaque, c, a);
        return;
    }
    // A turned picture can leave parts of its rectangle bare, so it never counts as covering the
    // view.
    clear_unless_covered(nullptr);
    SDL_SetTextureColorMod(texture, eng::red_of(c), eng::green_of(c), eng::blue_of(c));
    SDL_SetTextureAlphaMod(texture, a);
    if (opaque) SDL_SetTextureBlendMode(texture, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // SDL wants the turning point relative to the picture's corner, not to the view.
    const SDL_FPoint centre{float(px - x), float(py - y)};
    if (software_ && angle != 0 && turn_into_view(texture, source, dst, -angle, centre, flip, c, a)) return;
    SDL_RenderCopyExF(renderer_, texture, &source, &dst, -angle, &centre, SDL_RendererFlip(flip));
}

// Writes the turned picture straight into the view's pixels. It returns false when there is no
// view surface, when a render target is set (the pixels would belong elsewhere) or when
// draw_turned declines; blit then has SDL turn it.
bool SdlCanvas::turn_into_view(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dst, double angle,
                               SDL_FPoint centre, int flip, eng::Colour c, Uint8 a) {
    SDL_Surface* view = window_.view_surface();
    if (!view || SDL_GetRenderTarget(renderer_)) return false;
    SDL_RenderFlush(renderer_);  // what is drawn before lies under it
    const TexturePixels pixels(texture);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    Turn t;
    t.source = source;
    // Whole pixels the way SDL's own turn takes them, so the picture lands where it did.
    t.dst = SDL_Rect{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    t.angle = angle;
    t.cx = centre.x;
    t.cy = centre.y;
    t.flip = flip;
    t.r = eng::red_of(c), t.g = eng::green_of(c), t.b = eng::blue_of(c), t.a = a;
    // Anything but adding is drawn as a blend, also the NONE that blit sets for opaque art at full
    // alpha.
    t.mode = mode == SDL_BLENDMODE_ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    return draw_turned(pixels, *view, t);
}

void SdlCanvas::sprite(const eng::Sprite& s, int frame, double x, double y, double xscale, double yscale,
                       double angle, eng::Colour blend, double alpha) {
    wait_for_art(s, frame);
    // The values are captured by copy but the sprite by reference: it must outlive a queued call.
    draw([=, this, &s] { sprite_now(s, frame, x, y, xscale, yscale, angle, blend, alpha); });
}

void SdlCanvas::sprite_now(const eng::Sprite& s, int frame, double x, double y, double xscale, double yscale,
                           double angle, eng::Colour blend, double alpha) {
    flush_text();
    const FrameArt art = sprites_.frame(s, frame);
    // The frame's corner lands where the origin, scaled (and mirrored), puts it.
    blit(art.texture, art.source, art.opaque, x - s.origin_x * xscale, y - s.origin_y * yscale,
         s.width * xscale, s.height * yscale, angle, x, y, blend, alpha, Keep::shape_and_tint);
}

void SdlCanvas::sprite_stretched(const eng::Sprite& s, int frame, double x, double y, double w, double h,
                                 eng::Colour blend, double alpha) {
    wait_for_art(s, frame);
    draw([=, this, &s] { sprite_stretched_now(s, frame, x, y, w, h, blend, alpha); });
}

void SdlCanvas::sprite_stretched_now(const eng::Sprite& s, int frame, double x, double y, double w, double h,
                                     eng::Colour blend, double alpha) {
    flush_text();
    const FrameArt art = sprites_.frame(s, frame);
    blit(art.texture, art.source, art.opaque, x, y, w, h, 0, x, y, blend, alpha, Keep::shape_and_tint);
}

void SdlCanvas::sprite_part(const eng::Sprite& s, int frame, double left, double top, double w, double h,
                            double x, double y, double xscale, double yscale, eng::Colour blend,
                            double alpha) {
    wait_for_art(s, frame);
    draw([=, this, &s] { sprite_part_now(s, frame, left, top, w, h, x, y, xscale, yscale, blend, alpha); });
}

void SdlCanvas::sprite_part_now(const eng::Sprite& s, int frame, double left, double top, double w, double h,
                                double x, double y, double xscale, double yscale, eng::Colour blend,
                                double alpha) {
    flush_text();
    const FrameArt art = sprites_.frame(s, frame);
    // Only what lies inside the frame is drawn, where it would have been.
    const double l = std::max(0.0, left), t = std::max(0.0, top);
    // With left = -4, w = 20, x = 50 and xscale = 2, l is 0 and r is 16 in a frame at least that
    // wide: the part is drawn at 50 + 4 * 2 = 58, 32 wide. A part wholly outside draws nothing.
    const double r = std::min(double(s.width), left + w), b = std::min(double(s.height), top + h);
    if (r <= l || b <= t) return;
    const SDL_Rect src{art.source.x + int(l), art.source.y + int(t), int(std::ceil(r - l)),
                       int(std::ceil(b - t))};
    blit(art.texture, src, art.opaque, x + (l - left) * xscale, y + (t - top) * yscale, (r - l) * xscale,
         (b - t) * yscale, 0, x, y, blend, alpha, Keep::shape_and_tint);
}

// Fills a large translucent rectangle by copying a strip of its colour over it. True means the
// rectangle is dealt with, also when none of it is in view; false leaves it to the caller's plain
// fill, as for fractional positions or areas under 4096 pixels.
bool SdlCanvas::translucent_cover(const SDL_FRect& r, eng::Colour c, Uint8 a) {
    constexpr int kStrip = 64;
    const auto whole = [](float v) { return v == std::floor(v); };
    if (!software_ || !whole(r.x) || !whole(r.y) || !whole(r.w) || !whole(r.h) || r.w * r.h < 64 * kStrip)
        return false;
    // Only what lies in the view is drawn.
    const int vw = window_.view_width(), vh = window_.view_height();
    const int x0 = std::max(0, int(r.x)), x1 = std::min(vw, int(r.x + r.w));
    const int y0 = std::max(0, int(r.y)), y1 = std::min(vh, int(r.y + r.h));
    if (x1 <= x0 || y1 <= y0) return true;
    // Emptied before the reference below is taken, which would otherwise dangle. A colour already
    // there never causes it; a ninth one does.
    if (!strips_.contains(c) && strips_.size() >= 8) strips_.clear();  // a handful of colours at most
    TexturePtr& strip = strips_[c];
    if (!strip) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, vw, kStrip, 32, SDL_PIXELFORMAT_RGB888));
        if (!s) return false;
        SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, eng::red_of(c), eng::green_of(c), eng::blue_of(c)));
        strip.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
        if (!strip) return false;
        SDL_SetTextureBlendMode(strip.get(), SDL_BLENDMODE_BLEND);
    }
    // The strip holds only the colour and the alpha is set at the draw, so a fade goes through its
    // steps with one strip.
    SDL_SetTextureAlphaMod(strip.get(), a);
    // The last strip is cut to what is left: a height of 150 is drawn as 64, 64 and 22.
    for (int y = y0; y < y1; y += kStrip) {
        const int h = std::min(kStrip, y1 - y);
        const SDL_Rect src{0, 0, x1 - x0, h}, dst{x0, y, x1 - x0, h};
        SDL_RenderCopy(renderer_, strip.get(), &src, &dst);
    }
    return true;
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, eng::Colour c, double alpha) {
    draw([=, this] { rect_now(x1, y1, x2, y2, c, alpha); });
}

void SdlCanvas::rect_now(double x1, double y1, double x2, double y2, eng::Colour c, double alpha) {
    flush_text();
    const Uint8 a = alpha_byte(alpha);
    if (a == 0) return;
    const SDL_FRect r{float(std::min(x1, x2) - offset_x_), float(std::min(y1, y2) - offset_y_),
                      float(std::fabs(x2 - x1)), float(std::fabs(y2 - y1))};
    // Comes before the translucent fill too, which blends with what is in the view and so needs
    // the clear done first.
    clear_unless_covered(a == 255 ? &r : nullptr);
    if (a != 255 && translucent_cover(r, c, a)) return;
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, eng::red_of(c), eng::green_of(c), eng::blue_of(c), a);
    SDL_RenderFillRectF(renderer_, &r);
}

// Draws the first `vertices` and `indices` entries of the shared arrays, which the caller has just
// filled. The alpha only picks the blend mode; the vertices carry their own, so both must come
// from the same value.
void SdlCanvas::flush_geometry(int vertices, int indices, double alpha) {
    clear_unless_covered(nullptr);
    SDL_SetRenderDrawBlendMode(renderer_,
                               alpha_byte(alpha) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), vertices, indices_.data(), indices);
}

void SdlCanvas::rect_gradient(double x1, double y1, double x2, double y2, eng::Colour tl, eng::Colour tr,
                              eng::Colour br, eng::Colour bl, double alpha) {
    draw([=, this] { rect_gradient_now(x1, y1, x2, y2, tl, tr, br, bl, alpha); });
}

void SdlCanvas::rect_gradient_now(double x1, double y1, double x2, double y2, eng::Colour tl, eng::Colour tr,
                                  eng::Colour br, eng::Colour bl, double alpha) {
    flush_text();
    const Uint8 a = alpha_byte(alpha);
    if (a == 0) return;
    // Two triangles would show their diagonal; a grid of colours mixed from the four corners
    // follows the blend across the whole rectangle.
    constexpr int n = 4;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const double u = double(i) / n, v = double(j) / n;
            const eng::Colour c = eng::lerp_colour(eng::lerp_colour(tl, tr, u), eng::lerp_colour(bl, br, u), v);
            vertices_[std::size_t(j * (n + 1) + i)] =
                SDL_Vertex{{float(x1 + (x2 - x1) * u - offset_x_), float(y1 + (y2 - y1) * v - offset_y_)},
                           sdl_colour(c, a),
                           {0, 0}};
        }
    int k = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // q is the cell's top left corner in rows of n + 1 points. For the first cell the
            // triangles are 0, 1, 6 and 0, 6, 5. In all the grid takes 25 vertices and 96 indices,
            // which the arrays must have room for.
            const int q = j * (n + 1) + i;
            for (int corner : {q, q + 1, q + n + 2, q, q + n + 2, q + n + 1})
                indices_[std::size_t(k++)] = corner;
        }
    flush_geometry((n + 1) * (n + 1), k, alpha);
}

void SdlCanvas::rounded_rect(double x1, double y1, double x2, double y2, double radius, eng::Colour c,
                             double alpha) {
    draw([=, this] { rounded_rect_now(x1, y1, x2, y2, radius, c, alpha); });
}

void SdlCanvas::rounded_rect_now(double x1, double y1, double x2, double y2, double radius, eng::Colour c,
                                 double alpha) {
    flush_text();
    const Uint8 a = alpha_byte(alpha);
    if (a == 0) return;
    // The corners may come in any order. Sorted, they give clamp an upper bound that is not
    // negative, as it requires; a rectangle of 100 by 40 gets a radius of 20 at most.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    radius = std::clamp(radius, 0.0, std::min(x2 - x1, y2 - y1) / 2);
    // A fan around the centre: four quarter circles joined by the straight sides.
    constexpr int per_corner = 12;
    const SDL_Color col = sdl_colour(c, a);
    // Centres of the corner circles, from the top right by way of the top left to the bottom
    // right, matching the angles below: the sine is subtracted as y runs down. Each quarter ends
    // at the angle where the next begins, so joining the two points draws the straight side.
    const double cx[4] = {x2 - radius, x1 + radius, x1 + radius, x2 - radius};
    const double cy[4] = {y1 + radius, y1 + radius, y2 - radius, y2 - radius};
    vertices_[0] =
        SDL_Vertex{{float((x1 + x2) / 2 - offset_x_), float((y1 + y2) / 2 - offset_y_)}, col, {0, 0}};
    int n = 1;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= per_corner; ++i) {
            const double ang = (corner * 90.0 + 90.0 * i / per_corner) * std::numbers::pi / 180;
            vertices_[std::size_t(n++)] = SDL_Vertex{{float(cx[corner] + radius * std::cos(ang) - offset_x_),
                                                      float(cy[corner] - radius * std::sin(ang) - offset_y_)},
                                                     col,
                                                     {0, 0}};
        }
    const int rim = n - 1;
    int k = 0;
    for (int i = 0; i < rim; ++i) {
        indices_[std::size_t(k++)] = 0;
        indices_[std::size_t(k++)] = 1 + i;
        // The remainder closes the fan: with 52 rim points the last one joins vertex 1 again, not
        // one past the end.
        indices_[std::size_t(k++)] = 1 + (i + 1) % rim;
    }
    flush_geometry(n, k, alpha);
}

void SdlCanvas::text(double x, double y, const std::string& text, double xscale, double yscale) {
    wait_for_text(state(), text, xscale, yscale);
    if (!waiting()) return text_now(state(), x, y, text, xscale, yscale);
    waiting_.push_back(Queued{{}, QueuedText{state(), x, y, text, xscale, yscale}, false});
}

// Place, colour and alpha may differ between the copies of a run; everything that shapes the text
// must be equal. A run without copies takes no text, so start_run always comes first.
bool SdlCanvas::joins(const TextRun& run, const eng::DrawState& st, const std::string& text, double xscale,
                      double yscale) {
    return !run.copies.empty() && run.text == text && run.font == st.font && run.halign == st.halign &&
           run.valign == st.valign && run.xscale == xscale && run.yscale == yscale;
}

void SdlCanvas::start_run(TextRun& run, const eng::DrawState& st, const std::string& text, double xscale,
                          double yscale) {
    run.font = st.font;
    run.text = text;
    run.halign = st.halign;
    run.valign = st.valign;
    run.xscale = xscale;
    run.yscale = yscale;
    run.copies.clear();
}

// Only collects: the text reaches the view at the next flush_text, whether another text, another
// draw or a new pass causes it.
void SdlCanvas::text_now(const eng::DrawState& st, double x, double y, const std::string& text, double xscale,
                         double yscale) {
    if (!joins(run_, st, text, xscale, yscale)) {
        flush_text();
        start_run(run_, st, text, xscale, yscale);
    }
    run_.copies.push_back(TextRun::Copy{x, y, st.colour, st.alpha});
}

// Takes alignment and scale from run_, so it serves only for a text of the current run.
void SdlCanvas::draw_text(const TextArt& art, double x, double y, eng::Colour c, double alpha) {
    const double w = art.width * run_.xscale, h = art.height * run_.yscale;
    const double left = x - anchor(run_.halign) * w, top = y - anchor(run_.valign) * h;
    // The software renderer scales a text anew on every draw: a copy at the size it lands at
    // is drawn instead.
    const SDL_Point size = scaled_size(art.width, art.height, run_.xscale, run_.yscale);
    if (software_ && w > 0 && h > 0 && (size.x != art.width || size.y != art.height)) {
        // Without such a copy the text's own texture is stretched below.
        if (SDL_Texture* t = texts_.sized(art, size.x, size.y)) {
            blit(t, SDL_Rect{0, 0, size.x, size.y}, false, left, top, size.x, size.y, 0, x, y, c, alpha, Keep::nothing);
            return;
        }
    }
    blit(texts_.texture(art), SDL_Rect{0, 0, art.width, art.height}, false, left, top, w, h, 0, x, y, c, alpha,
         Keep::nothing);
}

// Decides whether a run is drawn as one picture, and if so leaves its visible copies in
// run_copies_ and its key in composite_key_. After false both still hold an earlier run's values
// and must not be read. True with no copies means that all are invisible.
bool SdlCanvas::merged(const TextRun& run, const TextArt& art, int& w, int& h) {
    w = int(std::lround(art.width * run.xscale)), h = int(std::lround(art.height * run.yscale));
    // A graphics card draws copies for nothing; merging pays off where the CPU blends them.
    if (run.copies.size() == 1 || w <= 0 || h <= 0 || !software_) return false;
    // Several copies in a row (a shadow and the text over it): one merged picture, drawn once.
    const TextRun::Copy& first = run.copies.front();
    run_copies_.clear();
    composite_key_.assign(run.font);
    composite_key_ += '\x1f';
    composite_key_ += char('0' + int(run.halign));
    composite_key_ += run.text;
    composite_key_ += '\x1f';
    append_raw(composite_key_, w);
    append_raw(composite_key_, h);
    for (const TextRun::Copy& c : run.copies) {
        // Offsets count from the first copy, even an invisible one, so a moving text keeps its
        // key: copies at (11, 11) and (10, 10) give (0, 0) and (-1, -1), and so do (51, 11) and
        // (50, 10). The vertical alignment is not in the key, as it only shifts the whole picture.
        const TextCopy copy{int(std::lround(c.x - first.x)), int(std::lround(c.y - first.y)), c.colour,
                            alpha_byte(c.alpha)};
        if (copy.alpha == 0) continue;
        run_copies_.push_back(copy);
        append_raw(composite_key_, copy.dx);
        append_raw(composite_key_, copy.dy);
        append_raw(composite_key_, copy.colour);
        append_raw(composite_key_, copy.alpha);
    }
    return true;
}

void SdlCanvas::draw_run() {
    const TextArt art = texts_.find(run_.font, run_.halign, run_.text);
    if (art.width <= 0 || art.height <= 0) return;  // renders to nothing
    int w = 0, h = 0;
    if (!merged(run_, art, w, h)) {
        for (const TextRun::Copy& c : run_.copies) draw_text(art, c.x, c.y, c.colour, c.alpha);
        return;
    }
    if (run_copies_.empty()) return;
    const Composite m = composites_.get(composite_key_, art, w, h, run_copies_);
    if (!m.texture) return;
    const TextRun::Copy& first = run_.copies.front();
    // The picture is placed from the first copy, the point its offsets were counted from; m.x and
    // m.y are added to that copy's corner.
    const double x0 = first.x - anchor(run_.halign) * w, y0 = first.y - anchor(run_.valign) * h;
    const SDL_FRect dst{float(x0 + m.x - offset_x_), float(y0 + m.y - offset_y_), float(m.w), float(m.h)};
    copy(m.texture, nullptr, dst, false, eng::c_white, 255);
}

void SdlCanvas::flush_text() {
    // Passes begin with a flush, so the run is drawn with the offset it came in with.
    if (run_.copies.empty()) return;
    draw_run();
    run_.copies.clear();
}

// The queue goes first, since its texts can leave a run open for flush_text to draw. The last step
// clears a view on which nothing was drawn, which would otherwise keep its old picture.
void SdlCanvas::flush() {
    draw_waiting();
    flush_text();
    clear_unless_covered(nullptr);
}

void SdlCanvas::particle(eng::ParticleShape shape, double x, double y, double size, double angle,
                         eng::Colour c, double alpha) {
    draw([=, this] { particle_now(shape, x, y, size, angle, c, alpha); });
}

void SdlCanvas::particle_now(eng::ParticleShape shape, double x, double y, double size, double angle,
                             eng::Colour c, double alpha) {
    flush_text();
    if (size <= 0) return;
    SDL_Texture* t = particles_[std::size_t(shape)].get();
    const SDL_Rect all{0, 0, kParticleTextureSize, kParticleTextureSize};
    // Round shapes look the same at any angle; skipping the turn saves the software renderer work.
    const bool turns = shape == eng::ParticleShape::star || shape == eng::ParticleShape::spark;
    // Sizes to the even pixel, so the software renderer's scaled copies are reused.
    if (software_) size = std::max(2.0, 2 * std::round(size / 2));
    blit(t, all, false, x - size / 2, y - size / 2, size, size, turns ? angle : 0, x, y, c, alpha,
         Keep::shape);
}

// Measures without rendering, at the font's own size: a scale given to the draw is not counted.
SDL_Point SdlCanvas::text_size(const std::string& font, const std::string& text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(texts_.font(font), text.c_str(), &w, &h);
    return SDL_Point{w, h};
}

}  // namespace sdlplat
