#include "platform/sdl/text_cache.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

namespace sdlplat {

namespace fs = std::filesystem;

std::map<std::string, FontSpec> load_font_map(const fs::path& file) {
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
    std::map<std::string, FontSpec> fonts;
    for (const auto& [name, j] : doc.at("fonts").items()) {
        const std::string font_file = j.value("file", std::string{});
        const int size = j.value("size", 0);
        if (font_file.empty() || size <= 0) throw std::runtime_error("font map: " + name + " needs a file and a size");
        FontSpec spec{{}, size};
        for (const fs::path& folder : folders) {
            std::error_code ec;
            if (fs::is_regular_file(folder / font_file, ec)) {
                spec.file = folder / font_file;
                break;
            }
        }
        if (spec.file.empty()) {
            std::string where;
            for (const fs::path& folder : folders) where += " " + folder.string();
            throw std::runtime_error("font map: font file " + font_file + " (for " + name + ") not found in" +
                                     (where.empty() ? " (no search folders)" : where));
        }
        fonts.emplace(name, std::move(spec));
    }
    if (fonts.empty()) throw std::runtime_error("font map: " + file.string() + " lists no fonts");
    return fonts;
}

TextCache::TextCache(SDL_Renderer* renderer, const std::map<std::string, FontSpec>& fonts, std::size_t capacity)
    : renderer_(renderer), capacity_(std::max<std::size_t>(1, capacity)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    for (const auto& [name, spec] : fonts) {
        TTF_Font* f = TTF_OpenFont(spec.file.string().c_str(), spec.size);
        if (!f) {
            for (auto& [n, open] : fonts_) TTF_CloseFont(open);
            TTF_Quit();
            throw std::runtime_error("cannot open font " + spec.file.string() + " for " + name + ": " + TTF_GetError());
        }
        fonts_.emplace(name, f);
    }
}

TextCache::~TextCache() {
    index_.clear();
    lru_.clear();
    for (auto& [name, f] : fonts_) TTF_CloseFont(f);
    TTF_Quit();
}

TTF_Font* TextCache::font(const std::string& name) {
    if (name.empty() && !fonts_.empty()) return fonts_.begin()->second;
    auto it = fonts_.find(name);
    if (it == fonts_.end()) throw std::runtime_error("unknown font " + name);
    return it->second;
}

TextCache::Entry TextCache::render(const std::string& font_name, eng::HAlign align, const std::string& text) {
    TTF_Font* f = font(font_name);
    ++renders_;
    Entry e;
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
    if (!s) return e;  // nothing to draw (empty text or a glyph-less string): kept so it is not retried
    SurfacePtr argb(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return e;
    e.width = argb->w;
    e.height = argb->h;
    e.alpha.resize(std::size_t(e.width) * std::size_t(e.height));
    for (int y = 0; y < e.height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < e.width; ++x) e.alpha[std::size_t(y) * std::size_t(e.width) + std::size_t(x)] = Uint8(row[x] >> 24);
    }
    e.texture.reset(SDL_CreateTextureFromSurface(renderer_, argb.get()));
    if (e.texture) SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    return e;
}

TextArt TextCache::get(const std::string& font_name, eng::HAlign align, const std::string& text) {
    key_.assign(font_name);
    key_ += '\x1f';
    // Alignment only shapes texts of several lines.
    key_ += text.find('\n') == std::string::npos ? '-' : char('0' + int(align));
    key_ += text;
    if (!lru_.empty() && lru_.front().key == key_) return art_of(lru_.front());  // shadows: the same text again
    auto it = index_.find(key_);
    if (it != index_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        return art_of(lru_.front());
    }
    Entry e = render(font_name, align, text);
    e.key = key_;
    lru_.push_front(std::move(e));
    index_.emplace(key_, lru_.begin());
    while (lru_.size() > capacity_) {
        index_.erase(lru_.back().key);
        lru_.pop_back();
    }
    return art_of(lru_.front());
}

}  // namespace sdlplat
