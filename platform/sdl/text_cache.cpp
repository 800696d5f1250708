#include "platform/sdl/text_cache.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <thread>
#include <nlohmann/json.hpp>

namespace sdlplat {

namespace fs = std::filesystem;

std::map<std::string, FontFile> load_font_map(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("font map: cannot open " + file.string());
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("font map: " + file.string() + ": " + e.what());
    }
    std::vector<fs::path> folders;
    for (const auto& f : doc.value("search", nlohmann::json::array())) {
        fs::path folder = f.get<std::string>();
        folders.push_back(folder.is_absolute() ? folder : file.parent_path() / folder);
    }
    std::map<std::string, FontFile> fonts;
    for (const auto& [name, j] : doc.at("fonts").items()) {
        const std::string font_file = j.value("file", std::string{});
        const int size = j.value("size", 0);
        if (font_file.empty() || size <= 0)
            throw std::runtime_error("font map: " + name + " needs a file and a size");
        FontFile font{{}, size};
        for (const fs::path& folder : folders) {
            std::error_code ec;
            if (fs::is_regular_file(folder / font_file, ec)) {
                font.file = folder / font_file;
                break;
            }
        }
        if (font.file.empty()) {
            std::string where;
            for (const fs::path& folder : folders) where += " " + folder.string();
            // The fonts come from the system's font packages, as a packaged game's do.
            const std::string package = j.value("package", std::string{});
            throw std::runtime_error("font map: font file " + font_file + " (for " + name + ") not found in" +
                                     (where.empty() ? " (no search folders)" : where) +
                                     (package.empty() ? "" : "; install the Debian package " + package));
        }
        fonts.emplace(name, std::move(font));
    }
    if (fonts.empty()) throw std::runtime_error("font map: " + file.string() + " lists no fonts");
    return fonts;
}

namespace {

// SDL_ttf's start and end and every font opened or closed, on any thread: FreeType's library
// is shared by all faces, and only their use is safe side by side.
std::mutex& font_lock() {
    static std::mutex m;
    return m;
}

void close_fonts(std::map<std::string, TTF_Font*>& fonts) {
    for (auto& [name, f] : fonts) TTF_CloseFont(f);
    fonts.clear();
}

// The font of a name in a thread's own set: an empty name takes the first.
TTF_Font* font_in(const std::map<std::string, TTF_Font*>& fonts, const std::string& name) {
    if (name.empty()) return fonts.empty() ? nullptr : fonts.begin()->second;
    auto it = fonts.find(name);
    return it == fonts.end() ? nullptr : it->second;
}

}  // namespace

TextPixels render_text(TTF_Font* f, eng::HAlign align, const std::string& text) {
    TextPixels out;
    const SDL_Color white{255, 255, 255, 255};
    SurfacePtr s;
    if (text.find('\n') != std::string::npos) {
        TTF_SetFontWrappedAlign(f, align == eng::HAlign::center  ? TTF_WRAPPED_ALIGN_CENTER
                                   : align == eng::HAlign::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_LEFT);
        s.reset(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0));
    } else if (!text.empty()) {
        s.reset(TTF_RenderUTF8_Blended(f, text.c_str(), white));
    }
    if (!s) return out;  // nothing to draw (empty text or a glyph-less string)
    // SDL_ttf's blended texts come as ARGB8888 already: converting would only copy them.
    out.surface = s->format->format == SDL_PIXELFORMAT_ARGB8888
                      ? std::move(s)
                      : SurfacePtr(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!out.surface) return out;
    const SDL_Surface& argb = *out.surface;
    out.alpha.resize(std::size_t(argb.w) * std::size_t(argb.h));
    for (int y = 0; y < argb.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch);
        for (int x = 0; x < argb.w; ++x)
            out.alpha[std::size_t(y) * std::size_t(argb.w) + std::size_t(x)] = Uint8(row[x] >> 24);
    }
    return out;
}

SDL_Point scaled_size(int w, int h, double xscale, double yscale) {
    return SDL_Point{int(float(w * xscale)), int(float(h * yscale))};
}

std::size_t TextEntry::bytes() const {
    std::size_t n = std::size_t(width) * std::size_t(height) * 5;  // pixels and alpha
    for (const SizedText& s : sizes) n += std::size_t(s.w) * std::size_t(s.h) * 4;
    return n;
}

namespace {

// The white pixels at w x h, as the renderer's linear scaling makes them.
SurfacePtr stretched(SDL_Surface* from, int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (s && SDL_SoftStretchLinear(from, nullptr, s.get(), nullptr) != 0) s.reset();
    return s;
}

TexturePtr blended_texture(SDL_Renderer* renderer, SurfacePtr& pixels) {
    TexturePtr t(SDL_CreateTextureFromSurface(renderer, pixels.get()));
    if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    pixels.reset();
    return t;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::map<std::string, FontFile>& fonts,
                     std::size_t capacity, std::size_t max_bytes, unsigned workers)
    : renderer_(renderer), files_(fonts), capacity_(std::max<std::size_t>(1, capacity)), max_bytes_(max_bytes) {
    {
        std::lock_guard lock(font_lock());
        if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
        for (const auto& [name, font] : fonts) {
            TTF_Font* f = TTF_OpenFont(font.file.string().c_str(), font.size);
            if (!f) {
                const std::string error = TTF_GetError();
                close_fonts(fonts_);
                TTF_Quit();
                throw std::runtime_error("cannot open font " + font.file.string() + " for " + name + ": " + error);
            }
            fonts_.emplace(name, f);
        }
    }
    // The game's thread renders too, and the art's workers want cores of their own.
    if (workers == 0) workers = std::clamp(std::thread::hardware_concurrency() / 4, 1u, 4u);
    for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this](std::stop_token stop) { work(stop); });
}

TextCache::~TextCache() {
    stop_workers();
    index_.clear();
    lru_.clear();
    std::lock_guard lock(font_lock());
    close_fonts(fonts_);
    TTF_Quit();
}

void TextCache::stop_workers() {
    {
        // Under the lock: a worker sees the stop before it waits, or is waiting for the call.
        std::lock_guard lock(jobs_lock_);
        for (std::jthread& w : workers_) w.request_stop();
    }
    jobs_changed_.notify_all();
    workers_.clear();
}

void TextCache::work(std::stop_token stop) {
    std::map<std::string, TTF_Font*> fonts;  // this thread's own faces of the same files
    {
        std::lock_guard lock(font_lock());
        for (const auto& [name, font] : files_)
            if (TTF_Font* f = TTF_OpenFont(font.file.string().c_str(), font.size)) fonts.emplace(name, f);
    }
    std::unique_lock lock(jobs_lock_);
    while (!stop.stop_requested()) {
        if (front_ < back_) {
            Job& j = jobs_[front_++];
            lock.unlock();
            if (TTF_Font* f = font_in(fonts, j.want.font)) render(j, f);
            lock.lock();
            ++done_;
            jobs_changed_.notify_all();
            continue;
        }
        jobs_changed_.wait(lock);
    }
    lock.unlock();
    std::lock_guard fonts_lock(font_lock());
    close_fonts(fonts);
}

TTF_Font* TextCache::font(const std::string& name) {
    if (TTF_Font* f = font_in(fonts_, name)) return f;
    throw std::runtime_error("unknown font " + name);
}

void TextCache::make_key(const std::string& font_name, eng::HAlign align, const std::string& text) {
    key_.assign(font_name);
    key_ += '\x1f';
    // Alignment only shapes texts of several lines.
    key_ += text.find('\n') == std::string::npos ? '-' : char('0' + int(align));
    key_ += text;
}

void TextCache::render(Job& j, TTF_Font* font) {
    j.pixels = render_text(font, j.want.align, j.want.text);
    j.rendered = true;
    if (!j.pixels.surface) return;
    for (const auto& [xscale, yscale] : j.scales) {
        const SDL_Point size = scaled_size(j.pixels.surface->w, j.pixels.surface->h, xscale, yscale);
        if (size.x <= 0 || size.y <= 0 || (size.x == j.pixels.surface->w && size.y == j.pixels.surface->h) ||
            std::any_of(j.sizes.begin(), j.sizes.end(), [&](const SizedText& s) { return s.w == size.x && s.h == size.y; }))
            continue;
        if (SurfacePtr s = stretched(j.pixels.surface.get(), size.x, size.y))
            j.sizes.push_back(SizedText{size.x, size.y, std::move(s), nullptr});
    }
}

TextCache::Entry TextCache::entry_of(TextPixels pixels) {
    ++renders_;
    Entry e;
    if (!pixels.surface) return e;  // kept empty, so it is not retried
    e.width = pixels.surface->w;
    e.height = pixels.surface->h;
    e.alpha = std::move(pixels.alpha);
    e.surface = std::move(pixels.surface);
    return e;
}

TextArt TextCache::keep(Entry e) {
    bytes_ += e.bytes();
    lru_.push_front(std::move(e));
    index_.emplace(lru_.front().key, lru_.begin());
    while (lru_.size() > capacity_ || (bytes_ > max_bytes_ && lru_.size() > 1)) {
        bytes_ -= lru_.back().bytes();
        index_.erase(lru_.back().key);
        lru_.pop_back();
    }
    return art_of(lru_.front());
}

TextArt TextCache::find(const std::string& font_name, eng::HAlign align, const std::string& text) {
    make_key(font_name, align, text);
    if (!lru_.empty() && lru_.front().key == key_)
        return art_of(lru_.front());  // shadows: the same text again
    auto it = index_.find(key_);
    if (it != index_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        return art_of(lru_.front());
    }
    Entry e = entry_of(render_text(font(font_name), align, text));
    e.key = key_;
    return keep(std::move(e));
}

TextArt TextCache::peek(const std::string& font_name, eng::HAlign align, const std::string& text) {
    make_key(font_name, align, text);
    auto it = index_.find(key_);
    if (it == index_.end()) return TextArt{};
    lru_.splice(lru_.begin(), lru_, it->second);
    return art_of(lru_.front());
}

TextArt TextCache::get(const std::string& font_name, eng::HAlign align, const std::string& text) {
    TextArt art = find(font_name, align, text);
    art.texture = texture(art);
    return art;
}

SDL_Texture* TextCache::texture(const TextArt& art) {
    if (!art.entry) return art.texture;
    Entry& e = *art.entry;
    if (!e.texture && e.surface) e.texture = blended_texture(renderer_, e.surface);
    return e.texture.get();
}

bool TextCache::needs_rendering(const std::string& font_name, eng::HAlign align, const std::string& text) {
    make_key(font_name, align, text);
    return index_.find(key_) == index_.end();
}

void TextCache::start(std::vector<TextWant> texts) {
    for (TextWant& t : texts) want(std::move(t));
}

void TextCache::want(TextWant t) {
    if (!t.font.empty() && !has_font(t.font)) return;  // get() names it when it is drawn
    make_key(t.font, t.align, t.text);
    if (index_.contains(key_)) return;
    const bool scaled = t.xscale != 1 || t.yscale != 1;
    std::unique_lock lock(jobs_lock_);
    if (auto it = job_of_.find(key_); it != job_of_.end()) {
        // A text a worker has begun gets the sizes it was wanted at so far; a later one is made
        // when it is drawn, the same pixels.
        if (scaled && it->second >= front_ && it->second < back_) jobs_[it->second].scales.emplace_back(t.xscale, t.yscale);
        return;
    }
    Job& j = jobs_.emplace_back();
    j.key = key_;
    if (scaled) j.scales.emplace_back(t.xscale, t.yscale);
    j.want = std::move(t);
    job_of_.emplace(key_, jobs_.size() - 1);
    ++back_;
    lock.unlock();
    jobs_changed_.notify_one();
}

void TextCache::finish() {
    std::deque<Job> jobs;
    {
        std::unique_lock lock(jobs_lock_);
        if (jobs_.empty()) return;
        while (front_ < back_) {
            Job& j = jobs_[--back_];
            lock.unlock();
            render(j, font(j.want.font));
            lock.lock();
            ++done_;
        }
        jobs_changed_.wait(lock, [this] { return done_ == jobs_.size(); });
        jobs = std::move(jobs_);
        jobs_.clear();
        job_of_.clear();
        front_ = back_ = done_ = 0;
    }
    for (Job& j : jobs) {
        if (index_.contains(j.key)) continue;
        if (!j.rendered) render(j, font(j.want.font));
        Entry e = entry_of(std::move(j.pixels));
        e.key = std::move(j.key);
        if (e.surface) e.sizes = std::move(j.sizes);
        keep(std::move(e));
    }
}

SDL_Texture* TextCache::sized(const TextArt& art, int w, int h) {
    if (!art.entry || art.width <= 0 || w <= 0 || h <= 0) return nullptr;
    Entry& e = *art.entry;
    for (SizedText& s : e.sizes)
        if (s.w == w && s.h == h) {
            if (!s.texture && s.surface) s.texture = blended_texture(renderer_, s.surface);
            return s.texture.get();
        }
    constexpr std::size_t kSizesKept = 4;  // a text drawn at a growing size keeps only its latest
    if (e.sizes.size() >= kSizesKept) {
        bytes_ -= std::size_t(e.sizes.front().w) * std::size_t(e.sizes.front().h) * 4;
        e.sizes.erase(e.sizes.begin());
    }
    SizedText made{w, h, nullptr, nullptr};
    if (e.surface) {
        made.surface = stretched(e.surface.get(), w, h);
        if (made.surface) made.texture = blended_texture(renderer_, made.surface);
    } else if (e.texture) {
        // A straight copy at the size, by the renderer's own scaling: the same pixels.
        made.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
        if (made.texture) {
            SDL_Texture* target = SDL_GetRenderTarget(renderer_);
            SDL_SetRenderTarget(renderer_, made.texture.get());
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(e.texture.get(), 255, 255, 255);
            SDL_SetTextureAlphaMod(e.texture.get(), 255);
            const SDL_Rect all{0, 0, w, h};
            SDL_RenderCopy(renderer_, e.texture.get(), nullptr, &all);
            SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(renderer_, target);
            SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    if (!made.texture) return nullptr;
    bytes_ += std::size_t(w) * std::size_t(h) * 4;
    e.sizes.push_back(std::move(made));
    return e.sizes.back().texture.get();
}

namespace {

// The rows t0..t1 of the text's alpha map resampled (bilinear) to w x h, into `out` from its start.
void scaled_alpha(const TextArt& art, int w, int h, int t0, int t1, float* out) {
    const std::vector<std::uint8_t>& a = *art.alpha;
    static const std::array<float, 256> level = [] {
        std::array<float, 256> l{};
        for (int i = 0; i < 256; ++i) l[std::size_t(i)] = float(i) / 255.0f;
        return l;
    }();
    if (w == art.width && h == art.height) {
        const std::uint8_t* from = a.data() + std::size_t(t0) * std::size_t(w);
        for (std::size_t i = 0; i < std::size_t(t1 - t0) * std::size_t(w); ++i) out[i] = from[i] * (1.0f / 255);
        return;
    }
    // Where each column samples, worked out once for all rows.
    thread_local std::vector<int> left, right;
    thread_local std::vector<float> weight, rest;
    left.resize(std::size_t(w)), right.resize(std::size_t(w)), weight.resize(std::size_t(w)), rest.resize(std::size_t(w));
    for (int x = 0; x < w; ++x) {
        const float sx = (x + 0.5f) * art.width / w - 0.5f;
        const int ix = int(std::floor(sx));
        const float fx = sx - ix;
        left[std::size_t(x)] = std::clamp(ix, 0, art.width - 1);
        right[std::size_t(x)] = std::clamp(ix + 1, 0, art.width - 1);
        weight[std::size_t(x)] = fx;
        rest[std::size_t(x)] = 1 - fx;
    }
    for (int y = t0; y < t1; ++y) {
        const float sy = (y + 0.5f) * art.height / h - 0.5f;
        const int iy = int(std::floor(sy));
        const float fy = sy - iy;
        const std::uint8_t* top = a.data() + std::size_t(std::clamp(iy, 0, art.height - 1)) * std::size_t(art.width);
        const std::uint8_t* below = a.data() + std::size_t(std::clamp(iy + 1, 0, art.height - 1)) * std::size_t(art.width);
        float* row = out + std::size_t(y - t0) * std::size_t(w);
        for (int x = 0; x < w; ++x) {
            const std::size_t l = std::size_t(left[std::size_t(x)]), r = std::size_t(right[std::size_t(x)]);
            const float fx = weight[std::size_t(x)], gx = rest[std::size_t(x)];
            row[x] = (level[top[l]] * gx + level[top[r]] * fx) * (1 - fy) + (level[below[l]] * gx + level[below[r]] * fx) * fy;
        }
    }
}

// fn(y0, y1) for bands of rows 0..rows, side by side on `threads` threads.
template <class Fn>
void in_bands(int rows, unsigned threads, const Fn& fn) {
    threads = std::clamp(threads, 1u, unsigned(std::max(1, rows)));
    if (threads == 1) return fn(0, rows);
    std::vector<std::jthread> bands;
    for (unsigned i = 0; i < threads; ++i)
        bands.emplace_back(fn, int(std::int64_t(rows) * i / threads), int(std::int64_t(rows) * (i + 1) / threads));
}

// The hot loop of a shadow: in blocks of eight, which the compiler turns into vector code.
void multiply_row(float* __restrict row, const float* __restrict by, int n) {
    // The rows must not overlap, as __restrict promises. For n = 19 two blocks cover 16 values and
    // the last loop the other 3.
    int i = 0;
    for (; i + 8 <= n; i += 8)
        for (int j = 0; j < 8; ++j) row[i + j] *= by[i + j];
    for (; i < n; ++i) row[i] *= by[i];
}

// A shadow at or above this much work (pixels times copies) is made on several threads.
constexpr double kWorkOnOneThread = 4e6;
// Rows of the picture made at a time: the scratch they need stays small and in the cache.
constexpr int kChunkRows = 16;

}  // namespace

// How the copies of a merged picture are laid: its size, and its runs of copies of one colour and
// alpha in a row (the shadow), laid at once: what shows through all of a run's copies is the
// product of what each lets through.
struct CompositeLayout {
    const TextArt* art = nullptr;
    int w = 0, h = 0;
    const std::vector<TextCopy>* copies = nullptr;
    int min_dx = 0, min_dy = 0, W = 0, H = 0;
    int reach = 0;  // the lowest copy's rows below the highest's
    struct Run {
        std::size_t first = 0, last = 0;
        // The copies of a soft shadow fill a block of offsets, each once: then the product is
        // taken along the rows and then down the columns, bw + bh factors a pixel, not bw * bh.
        bool block = false;
        int left = 0, top = 0, bw = 1, bh = 1;  // the block's corner in the picture, its size
    };
    std::vector<Run> runs;

    CompositeLayout(const TextArt& a, int width, int height, const std::vector<TextCopy>& cs)
        : art(&a), w(width), h(height), copies(&cs) {
        int max_dx = 0, max_dy = 0;
        for (const TextCopy& c : cs) {
            min_dx = std::min(min_dx, c.dx), max_dx = std::max(max_dx, c.dx);
            min_dy = std::min(min_dy, c.dy), max_dy = std::max(max_dy, c.dy);
        }
        W = w + max_dx - min_dx, H = h + max_dy - min_dy, reach = max_dy - min_dy;
        for (std::size_t first = 0; first < cs.size();) {
            std::size_t last = first;
            while (last + 1 < cs.size() && cs[last + 1].colour == cs[first].colour && cs[last + 1].alpha == cs[first].alpha)
                ++last;
            Run r{first, last};
            int x0 = cs[first].dx, y0 = cs[first].dy, x1 = x0, y1 = y0;
            for (std::size_t i = first; i <= last; ++i) {
                x0 = std::min(x0, cs[i].dx), x1 = std::max(x1, cs[i].dx);
                y0 = std::min(y0, cs[i].dy), y1 = std::max(y1, cs[i].dy);
            }
            r.left = x0 - min_dx, r.top = y0 - min_dy, r.bw = x1 - x0 + 1, r.bh = y1 - y0 + 1;
            if (last > first && std::size_t(r.bw) * std::size_t(r.bh) == last - first + 1) {
                std::vector<bool> seen(std::size_t(r.bw) * std::size_t(r.bh));
                r.block = true;
                for (std::size_t i = first; i <= last && r.block; ++i) {
                    const std::size_t at =
                        std::size_t(cs[i].dy - y0) * std::size_t(r.bw) + std::size_t(cs[i].dx - x0);
                    r.block = !seen[at];
                    seen[at] = true;
                }
            }
            runs.push_back(r);
            first = last + 1;
        }
    }
    double work() const { return double(W) * H * double(copies->size()); }

    // Rows y0..y1 of the picture into `s`. Each pixel depends on nothing but the copies over it,
    // so any rows can be made apart, on any thread.
    void make_rows(SDL_Surface* s, int y0, int y1) const {
        for (int c0 = y0; c0 < y1; c0 += kChunkRows) make_chunk(s, c0, std::min(y1, c0 + kChunkRows));
    }

private:
    void make_chunk(SDL_Surface* s, int c0, int c1) const {
        const std::vector<TextCopy>& cs = *copies;
        const std::size_t sw = std::size_t(w), sW = std::size_t(W);
        // The text's rows under these picture rows, and what each run's copies let through there.
        const int t0 = std::max(0, c0 - reach), t1 = std::min(h, c1);
        const std::size_t text_px = std::size_t(std::max(0, t1 - t0)) * sw, n = std::size_t(c1 - c0) * sW;
        thread_local std::vector<float> alpha, lets, along, through;
        alpha.resize(text_px);
        lets.resize(text_px * runs.size());
        through.resize(n * runs.size());
        if (t1 > t0) scaled_alpha(*art, w, h, t0, t1, alpha.data());
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const float a = cs[runs[k].first].alpha / 255.0f;
            float* out = &lets[k * text_px];
            for (std::size_t i = 0; i < text_px; ++i) out[i] = 1 - alpha[i] * a;
        }
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const Run& r = runs[k];
            const float* by = &lets[k * text_px];  // text row ty at by + (ty - t0) * w
            float* thru = &through[k * n];
            std::fill(thru, thru + n, 1.0f);
            if (r.block) {
                // Text rows ty lie under picture rows ty + r.top .. ty + r.top + bh - 1.
                const int a0 = std::max(0, c0 - r.top - (r.bh - 1)), a1 = std::min(h, c1 - r.top);
                along.assign(std::size_t(std::max(0, a1 - a0)) * sW, 1.0f);
                for (int ty = a0; ty < a1; ++ty)
                    for (int i = 0; i < r.bw; ++i)
                        multiply_row(&along[std::size_t(ty - a0) * sW + std::size_t(r.left + i)],
                                     by + std::size_t(ty - t0) * sw, w);
                for (int py = c0; py < c1; ++py)
                    for (int j = 0; j < r.bh; ++j) {
                        const int ty = py - r.top - j;
                        if (ty >= a0 && ty < a1)
                            multiply_row(&thru[std::size_t(py - c0) * sW], &along[std::size_t(ty - a0) * sW], W);
                    }
                continue;
            }
            for (std::size_t i = r.first; i <= r.last; ++i) {
                const TextCopy& c = cs[i];
                const int top = c.dy - min_dy;  // the copy's first row in the picture
                for (int ty = std::max(0, c0 - top); ty < std::min(h, c1 - top); ++ty)
                    multiply_row(&thru[std::size_t(ty + top - c0) * sW + std::size_t(c.dx - min_dx)],
                                 by + std::size_t(ty - t0) * sw, w);
            }
        }
        // The runs laid over each other in order (premultiplied colour and coverage), then bytes.
        thread_local std::vector<std::array<float, 3>> colours;
        colours.clear();
        for (const Run& r : runs) {
            const eng::Colour col = cs[r.first].colour;
            colours.push_back({eng::red_of(col) / 255.0f, eng::green_of(col) / 255.0f, eng::blue_of(col) / 255.0f});
        }
        auto byte = [](float v) { return Uint32(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
        for (int py = c0; py < c1; ++py) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + py * s->pitch);
            for (int px = 0; px < W; ++px) {
                const std::size_t p = std::size_t(py - c0) * sW + std::size_t(px);
                float q[4] = {0, 0, 0, 0};
                for (std::size_t k = 0; k < runs.size(); ++k) {
                    const float a = 1 - through[k * n + p];
                    if (a <= 0) continue;
                    const std::array<float, 3>& col = colours[k];
                    q[0] = col[0] * a + q[0] * (1 - a);
                    q[1] = col[1] * a + q[1] * (1 - a);
                    q[2] = col[2] * a + q[2] * (1 - a);
                    q[3] = a + q[3] * (1 - a);
                }
                const float a = q[3];
                if (a <= 0) {
                    row[px] = 0;
                    continue;
                }
                const float inv = 1 / a;
                row[px] = byte(a) << 24 | byte(q[0] * inv) << 16 | byte(q[1] * inv) << 8 | byte(q[2] * inv);
            }
        }
    }
};

SurfacePtr composite_text(const TextArt& art, int w, int h, const std::vector<TextCopy>& copies, int& x,
                          int& y, unsigned threads) {
    const CompositeLayout layout(art, w, h, copies);
    // A large shadow (a page of text) on several cores; a word's is quicker on one.
    if (threads == 0) threads = layout.work() < kWorkOnOneThread ? 1 : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, layout.W, layout.H, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return s;
    in_bands(layout.H, threads, [&](int y0, int y1) { layout.make_rows(s.get(), y0, y1); });
    x = layout.min_dx;
    y = layout.min_dy;
    return s;
}

CompositeCache::CompositeCache(SDL_Renderer* renderer, std::size_t capacity, std::size_t max_bytes, unsigned threads)
    : renderer_(renderer),
      capacity_(std::max<std::size_t>(1, capacity)),
      max_bytes_(max_bytes),
      workers_(threads ? threads - 1 : std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1) {}

bool CompositeCache::has(const std::string& key) const { return index_.contains(key); }

void CompositeCache::make(const std::vector<CompositeWant>& wants) {
    struct Making {
        const CompositeWant* want;
        CompositeLayout layout;
        SurfacePtr surface;
    };
    std::vector<Making> making;
    std::size_t bytes = 0;
    for (const CompositeWant& want : wants) {
        if (has(want.key) || std::any_of(making.begin(), making.end(), [&](const Making& m) { return m.want->key == want.key; }))
            continue;
        // No more than the cache keeps at once: a picture made here and pushed out by the next
        // would be made again when it is drawn.
        CompositeLayout layout(want.art, want.w, want.h, want.copies);
        bytes += std::size_t(layout.W) * std::size_t(layout.H) * 4;
        if (!making.empty() && (making.size() >= capacity_ || bytes > max_bytes_)) break;
        making.push_back(Making{&want, std::move(layout), nullptr});
        Making& m = making.back();
        m.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, m.layout.W, m.layout.H, 32, SDL_PIXELFORMAT_ARGB8888));
    }
    // Bands of rows, the largest pictures' first, shared out among the threads and this one.
    struct Band {
        const Making* m;
        int y0, y1;
    };
    std::vector<const Making*> order;
    for (const Making& m : making)
        if (m.surface) order.push_back(&m);
    std::stable_sort(order.begin(), order.end(),
                     [](const Making* a, const Making* b) { return a->layout.work() > b->layout.work(); });
    std::vector<Band> bands;
    const int threads = int(workers_.threads()) + 1;
    for (const Making* m : order) {
        const int H = m->layout.H;
        int parts = m->layout.work() < kWorkOnOneThread ? 1 : 2 * threads;
        parts = std::clamp(parts, 1, std::max(1, (H + kChunkRows - 1) / kChunkRows));
        for (int i = 0; i < parts; ++i) {
            // Whole chunks to a band, so that no band recomputes the rows around another's.
            const int chunks = (H + kChunkRows - 1) / kChunkRows;
            const int y0 = std::min(H, chunks * i / parts * kChunkRows), y1 = std::min(H, chunks * (i + 1) / parts * kChunkRows);
            if (y1 > y0) bands.push_back(Band{m, y0, y1});
        }
    }
    workers_.run(bands.size(), [&](std::size_t i) { bands[i].m->layout.make_rows(bands[i].m->surface.get(), bands[i].y0, bands[i].y1); });
    for (Making& m : making) {
        Entry e;
        e.key = m.want->key;
        e.c.x = m.layout.min_dx;
        e.c.y = m.layout.min_dy;
        if (m.surface) e.texture = blended_texture(renderer_, m.surface);
        if (e.texture) {
            e.c.texture = e.texture.get();
            e.c.w = m.layout.W;
            e.c.h = m.layout.H;
        }
        ++made_;
        keep(std::move(e));
    }
}

void CompositeCache::keep(Entry e) {
    bytes_ += std::size_t(e.c.w) * std::size_t(e.c.h) * 4;
    const std::string key = e.key;
    lru_.push_front(std::move(e));
    index_.emplace(key, lru_.begin());
    while (lru_.size() > capacity_ || (bytes_ > max_bytes_ && lru_.size() > 1)) {
        bytes_ -= std::size_t(lru_.back().c.w) * std::size_t(lru_.back().c.h) * 4;
        index_.erase(lru_.back().key);
        lru_.pop_back();
    }
}

Composite CompositeCache::get(const std::string& key, const TextArt& art, int w, int h,
                              const std::vector<TextCopy>& copies) {
    if (!lru_.empty() && lru_.front().key == key) return lru_.front().c;
    auto it = index_.find(key);
    if (it == index_.end()) {
        make({CompositeWant{key, art, w, h, copies}});
        it = index_.find(key);
    }
    lru_.splice(lru_.begin(), lru_, it->second);
    return lru_.front().c;
}

}  // namespace sdlplat
