// Fonts from the font map (assets/fonts.json) and the texts drawn with them. Every text is
// rendered once, white, and kept (least recently used go first when the cache is full); colour
// and alpha are applied when it is drawn. A text drawn several times in a row (a shadow of 36
// faint copies, then the text itself) is merged into one picture, made once and kept too.
// Texts a frame wants together can be rendered side by side: worker threads, each with fonts
// of its own (a FreeType face serves one thread at a time), and the calling thread.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/canvas.hpp"
#include "platform/sdl/band_workers.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace sdlplat {

struct FontFile {
    std::filesystem::path file;  // resolved through the search folders
    int size = 0;                // view pixels
};

// {"search": [folders...], "fonts": {"fnt_x": {"file": "A.otf", "size": 64}, ...}}. Relative
// folders are taken from the map's own folder. Throws naming the font file that is not found.
std::map<std::string, FontFile> load_font_map(const std::filesystem::path& file);

// A copy of a rendered text at another size, kept with it: its pixels until it is first drawn.
struct SizedText {
    int w = 0, h = 0;
    SurfacePtr surface;
    TexturePtr texture;
};

// The cache's record of a rendered text: white, ARGB8888. Its pixels become a texture when it is
// first drawn at its own size; a text only drawn scaled or merged into a shadow needs none.
struct TextEntry {
    std::string key;
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;  // width * height
    SurfacePtr surface;               // until it is the texture
    TexturePtr texture;
    std::vector<SizedText> sizes;
    std::size_t bytes() const;
};

// One rendered text: white, its alpha in the texture; the alpha is also kept for shadows.
struct TextArt {
    SDL_Texture* texture = nullptr;  // null for text that renders to nothing (or not made yet: find)
    int width = 0;
    int height = 0;
    const std::vector<std::uint8_t>* alpha = nullptr;  // width * height
    TextEntry* entry = nullptr;
};

// A text rendered on any thread, before it is a texture: white, ARGB8888, and its alpha.
struct TextPixels {
    SurfacePtr surface;  // null for text that renders to nothing
    std::vector<std::uint8_t> alpha;
};

// The text in a font that only the calling thread is using, lines aligned among themselves.
TextPixels render_text(TTF_Font* font, eng::HAlign align, const std::string& text);

// The size a text of w x h pixels lands at when drawn at a scale, cut to whole pixels as the
// renderer cuts it.
SDL_Point scaled_size(int w, int h, double xscale, double yscale);

// A text a frame wants: font name (empty for the map's first), alignment, the text, and the
// scale it is drawn at.
struct TextWant {
    std::string font;
    eng::HAlign align = eng::HAlign::left;
    std::string text;
    double xscale = 1, yscale = 1;
};

class TextCache {
public:
    // At most `capacity` texts and `max_bytes` of their pixels; the least recently used go.
    // `workers` threads (0: a share of the machine's cores) render texts wanted together.
    TextCache(SDL_Renderer* renderer, const std::map<std::string, FontFile>& fonts,
              std::size_t capacity = 256, std::size_t max_bytes = std::size_t(12) << 20, unsigned workers = 0);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text in the font, lines aligned among themselves. An empty font name takes the first
    // font of the map; an unknown one throws.
    TextArt get(const std::string& font, eng::HAlign align, const std::string& text);
    // As get, but its texture is left to texture() or sized(), for a draw that wants one.
    TextArt find(const std::string& font, eng::HAlign align, const std::string& text);
    SDL_Texture* texture(const TextArt& art);
    // The text if it is kept, or a TextArt without an entry; it renders nothing, so no text goes.
    TextArt peek(const std::string& font, eng::HAlign align, const std::string& text);
    // The text drawn at w x h, kept with it: the pixels a scaled draw of the text gives, which
    // the software renderer would otherwise work out on every draw.
    SDL_Texture* sized(const TextArt& art, int w, int h);
    // True when get() would render the text first.
    bool needs_rendering(const std::string& font, eng::HAlign align, const std::string& text);
    // Renders these texts side by side (and their copies at the scales they are drawn at): the
    // workers take them from the front while the caller goes on with other work, then finish()
    // takes what is left from the back on this thread, waits for the workers and keeps every
    // text as get() would have, to the bit. want() hands the workers one text at once, so its
    // rendering starts as soon as a draw wants it.
    void start(std::vector<TextWant> texts);
    void want(TextWant text);
    void finish();

    TTF_Font* font(const std::string& name);
    bool has_font(const std::string& name) const { return fonts_.count(name) > 0; }

    std::size_t size() const { return lru_.size(); }
    std::size_t capacity() const { return capacity_; }
    std::size_t bytes() const { return bytes_; }
    std::uint64_t renders() const { return renders_; }
    unsigned workers() const { return unsigned(workers_.size()); }

private:
    using Entry = TextEntry;
    struct Job {
        TextWant want;
        std::string key;
        std::vector<std::pair<double, double>> scales;
        TextPixels pixels;
        std::vector<SizedText> sizes;
        bool rendered = false;  // false: the worker had no such font; rendered on this thread
    };
    static void render(Job& j, TTF_Font* font);
    void make_key(const std::string& font, eng::HAlign align, const std::string& text);
    Entry entry_of(TextPixels pixels);
    TextArt keep(Entry e);  // as the most recent, the least recent going while over the caps
    static TextArt art_of(Entry& e) { return TextArt{e.texture.get(), e.width, e.height, &e.alpha, &e}; }
    void work(std::stop_token stop);
    void stop_workers();

    SDL_Renderer* renderer_;
    std::map<std::string, FontFile> files_;
    std::map<std::string, TTF_Font*> fonts_;
    std::size_t capacity_, max_bytes_, bytes_ = 0;
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::string key_;  // reused: no allocation per lookup once it has grown
    std::uint64_t renders_ = 0;

    // Texts being rendered side by side, under jobs_lock_: the workers take [front_, back_)
    // from the front, finish() from the back.
    std::mutex jobs_lock_;
    std::condition_variable jobs_changed_;
    std::deque<Job> jobs_;  // a worker's job stays where it is while more are wanted
    std::unordered_map<std::string, std::size_t> job_of_;  // by key
    std::size_t front_ = 0, back_ = 0, done_ = 0;
    std::vector<std::jthread> workers_;
};

// One of several copies of a text drawn in a row: its offset from the first, colour, alpha.
struct TextCopy {
    int dx = 0, dy = 0;
    eng::Colour colour = eng::c_white;
    std::uint8_t alpha = 255;
};

// The copies laid over each other, as blending them one by one onto the view would: the
// picture is drawn once, untinted, with its corner at the first copy's corner plus (x, y).
struct Composite {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
};

// The merged picture of `copies` of a text whose alpha map is `art`, each drawn at w x h, made
// in bands of rows on `threads` threads (0: as many as its size is worth).
SurfacePtr composite_text(const TextArt& art, int w, int h, const std::vector<TextCopy>& copies, int& x,
                          int& y, unsigned threads = 0);

// A merged picture a frame wants: `key` names the text, its size and its copies exactly.
struct CompositeWant {
    std::string key;
    TextArt art;
    int w = 0, h = 0;
    std::vector<TextCopy> copies;
};

class CompositeCache {
public:
    // `threads` make large pictures and several at once (0: a share of the machine's cores).
    explicit CompositeCache(SDL_Renderer* renderer, std::size_t capacity = 64,
                            std::size_t max_bytes = std::size_t(4) << 20, unsigned threads = 0);

    // `key` names the text, its size and its copies exactly.
    Composite get(const std::string& key, const TextArt& art, int w, int h,
                  const std::vector<TextCopy>& copies);
    bool has(const std::string& key) const;
    // The pictures these want that are not kept yet, made side by side (the largest first) and
    // kept, each as get() would make it, to the bit.
    void make(const std::vector<CompositeWant>& wants);
    std::uint64_t made() const { return made_; }

private:
    struct Entry {
        std::string key;
        TexturePtr texture;
        Composite c;
    };
    void keep(Entry e);  // as the most recent, the least recent going while over the caps

    SDL_Renderer* renderer_;
    std::size_t capacity_, max_bytes_, bytes_ = 0;
    std::list<Entry> lru_;
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::uint64_t made_ = 0;
    BandWorkers workers_;
};

}  // namespace sdlplat
