#include "platform/sdl/sprite_art.hpp"

#include <SDL_image.h>

#include <algorithm>

#include "platform/sdl/turned_copy.hpp"

namespace sdlplat {

namespace {

// Bytes of art ahead of use being made at once.
constexpr std::size_t kAheadInFlight = std::size_t(24) << 20;

// `item` at the end of `list` unless it is there already.
template <class T>
void add_once(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// A piece not drawn in this many frames may go to make room.
constexpr std::uint64_t kKeepFrames = 120;
// A room's record keeps what it drew in this many of its latest visits: art a room showed once
// long ago (a rare event's, a choice since changed) is not made ahead for it for ever.
constexpr std::uint64_t kRecordVisits = 4;

std::runtime_error piece_error(const std::string& sprite, const std::string& what) {
    return std::runtime_error("sprite " + sprite + ": " + what);
}

}  // namespace

SurfacePtr rasterize_svg(const std::filesystem::path& file, int width, int height) {
    SDL_RWops* io = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!io) throw sdl_error("cannot open art " + file.string());
    SurfacePtr s(IMG_LoadSizedSVG_RW(io, width, height));
    SDL_RWclose(io);
    if (!s) throw sdl_error("cannot render art " + file.string());
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    // The rasterizer's bytes are red, green, blue, alpha: red and blue change places where they
    // lie, so that a large piece is never held twice while it is converted.
    if (s->format->format != SDL_PIXELFORMAT_ABGR8888) {
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!s) throw sdl_error("cannot convert art " + file.string());
        return s;
    }
    SDL_PixelFormat* argb = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
    if (!argb) throw sdl_error("cannot convert art " + file.string());
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            row[x] = (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
        }
    }
    // Not yet blitted, the surface has no mapping to redo: its format is simply the new one.
    SDL_FreeFormat(s->format);
    s->format = argb;
    return s;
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

SpriteArt::SpriteArt(SDL_Renderer* renderer, std::size_t max_bytes) : renderer_(renderer), max_bytes_(max_bytes) {}

SpriteArt::~SpriteArt() { stop_workers(); }

void SpriteArt::stop_workers() {
    {
        // Under the lock: a worker sees the stop before it waits, or is waiting for the call.
        std::lock_guard lock(lock_);
        for (std::jthread& w : workers_) w.request_stop();
    }
    changed_.notify_all();
    workers_.clear();
}

int SpriteArt::max_texture_width() {
    if (max_texture_width_ == 0) {
        SDL_RendererInfo info;
        const bool known = SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0;
        max_texture_width_ = known ? info.max_texture_width : 1 << 30;  // the software renderer has no limit
    }
    return max_texture_width_;
}

SpriteArt::Art& SpriteArt::art(const eng::Sprite& s) {
    auto it = art_.find(s.name);
    if (it != art_.end()) return it->second;
    if (s.art.empty()) throw piece_error(s.name, "no art file");
    if (s.width <= 0 || s.height <= 0 || s.frames <= 0) throw piece_error(s.name, "empty");
    Art a;
    // One file holds every frame side by side, or each file holds one frame.
    const int frames = s.art.size() == 1 ? s.frames : 1;
    for (const auto& file : s.art) {
        auto p = std::make_unique<Piece>();
        p->sprite = s.name;
        p->file = file;
        p->frame_width = s.width;
        p->frames = frames;
        p->height = s.height;
        p->bytes = std::size_t(s.width) * std::size_t(frames) * std::size_t(s.height) * 4;
        p->index = int(a.pieces.size());
        a.pieces.push_back(std::move(p));
    }
    return art_.emplace(s.name, std::move(a)).first->second;
}

SpriteArt::Piece& SpriteArt::piece(const eng::Sprite& s, int frame, int& column) {
    Art& a = art(s);
    const int f = ((frame % s.frames) + s.frames) % s.frames;
    if (a.pieces.size() == 1) {
        column = f;
        return *a.pieces.front();
    }
    column = 0;
    return *a.pieces[std::size_t(eng::art_file_of(s, frame))];
}

void SpriteArt::render(Piece& p, std::unique_lock<std::mutex>& lock) {
    p.state = State::rendering;
    bytes_ += p.bytes;  // held from now on, so workers side by side keep to the budget
    lock.unlock();
    SurfacePtr made;
    bool opaque = false;
    std::string error;
    try {
        made = rasterize_svg(p.file, p.frame_width * p.frames, p.height);
        opaque = fully_opaque(*made);
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    lock.lock();
    if (made) {
        p.surface = std::move(made);
        p.opaque = opaque;
        p.state = State::ready;
    } else {
        bytes_ -= p.bytes;
        p.state = State::failed;
        p.error = error;
        if (broken_.empty()) broken_ = "sprite " + p.sprite + ": " + error;
    }
    changed_.notify_all();
}

SurfacePtr SpriteArt::take_surface(Piece& p) {
    std::unique_lock lock(lock_);
    for (;;) {
        switch (p.state) {
            case State::ready:
                p.state = State::textured;
                p.shown = true;
                return std::move(p.surface);
            case State::waiting:
                render(p, lock);  // not its turn yet: made here and now
                break;
            case State::rendering:
                changed_.wait(lock);
                break;
            case State::failed:
                throw piece_error(p.sprite, p.error);
            case State::textured:
                return nullptr;
        }
    }
}

void SpriteArt::make_textures(Piece& p, SurfacePtr strip) {
    if (!strip) throw piece_error(p.sprite, "art taken twice");
    p.frames_per_sheet = std::clamp(max_texture_width() / p.frame_width, 1, p.frames);
    for (int first = 0; first < p.frames; first += p.frames_per_sheet) {
        const int count = std::min(p.frames_per_sheet, p.frames - first);
        auto* pixels = static_cast<Uint8*>(strip->pixels) + first * p.frame_width * 4;
        SurfacePtr part(SDL_CreateRGBSurfaceWithFormatFrom(pixels, count * p.frame_width, p.height, 32,
                                                           strip->pitch, SDL_PIXELFORMAT_ARGB8888));
        if (!part) throw sdl_error("sprite " + p.sprite + ": cannot cut its frames");
        Sheet sheet;
        sheet.opaque = p.opaque || fully_opaque(*part);
        sheet.texture = readable_texture(renderer_, *part);
        if (!sheet.texture) throw sdl_error("sprite " + p.sprite + ": cannot make a texture");
        SDL_SetTextureBlendMode(sheet.texture.get(), sheet.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        p.sheets.push_back(std::move(sheet));
    }
}

FrameArt SpriteArt::frame(const eng::Sprite& s, int frame) {
    int column = 0;
    Piece& p = piece(s, frame, column);
    if (p.sheets.empty()) make_textures(p, take_surface(p));
    p.drawn = frame_;
    if (record_ && p.visit != visit_) {
        p.visit = visit_;
        record_->pieces[&p] = record_->visits;
        if (frame_ < shown_at_ + eng::RoomPlan::first_steps) record_->first[&p] = record_->visits;
    }
    const int f = std::min(column, int(p.sheets.size()) * p.frames_per_sheet - 1);
    const Sheet& sheet = p.sheets[std::size_t(f / p.frames_per_sheet)];
    const int x = (f % p.frames_per_sheet) * p.frame_width;
    return FrameArt{sheet.texture.get(), SDL_Rect{x, 0, p.frame_width, p.height}, sheet.opaque};
}

void SpriteArt::preload(const eng::SpriteBank& bank) {
    for (const eng::Sprite& s : bank.all())
        for (auto& p : art(s).pieces)
            if (p->sheets.empty()) make_textures(*p, take_surface(*p));
}

void SpriteArt::prepare(const eng::SpriteBank& bank, unsigned workers, const eng::RoomPlan* plan) {
    plan_ = plan;
    planned_.clear();
    if (plan)
        for (const auto& [room, row] : plan->rooms()) {
            Planned& lists = planned_[room];
            for (const auto& [names, list] : {std::pair{&row.art, &lists.first}, std::pair{&row.later, &lists.later}})
                for (const std::string& name : *names) {
                    const auto [s, file] = eng::find_art_piece(bank, name);
                    list->push_back(art(*s).pieces[std::size_t(file)].get());
                }
        }
    std::vector<Piece*> pieces;
    for (const eng::Sprite& s : bank.all())
        for (auto& p : art(s).pieces) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(p->file, ec))
                throw piece_error(s.name, "missing art " + p->file.string());
            pieces.push_back(p.get());
        }
    stop_workers();
    // Without a plan, ahead of use in the manifest's order, each sprite's first frame before any
    // later one: a screen shows most sprites at their first frame, and several backdrops are
    // frames of one. With one, each room that shows says what comes ahead.
    std::vector<Piece*> ahead = plan ? std::vector<Piece*>{} : pieces;
    std::stable_sort(ahead.begin(), ahead.end(), [](const Piece* a, const Piece* b) { return a->index < b->index; });
    {
        std::lock_guard lock(lock_);
        checks_ = std::move(pieces);
        ahead_ = std::move(ahead);
        next_check_ = next_ahead_ = 0;
    }
    for (unsigned i = 0; i < std::max(1u, workers); ++i)
        workers_.emplace_back([this](std::stop_token stop) { work(stop); });
}

void SpriteArt::work(std::stop_token stop) {
    std::unique_lock lock(lock_);
    while (!stop.stop_requested()) {
        if (next_urgent_ < urgent_.size()) {
            Piece& p = *urgent_[next_urgent_++];
            if (p.state == State::waiting) render(p, lock);
            continue;
        }
        // Every file is read once, small, so broken art shows at start-up and not mid-play.
        if (next_check_ < checks_.size()) {
            Piece& p = *checks_[next_check_++];
            lock.unlock();
            std::string error;
            try {
                rasterize_svg(p.file, 8, 8);
            } catch (const std::runtime_error& e) {
                error = e.what();
            }
            lock.lock();
            if (!error.empty() && broken_.empty()) broken_ = "sprite " + p.sprite + ": " + error;
            continue;
        }
        if (next_ahead_ < ahead_.size()) {
            Piece& p = *ahead_[next_ahead_];
            if (p.state != State::waiting || (p.shown && !plan_)) {
                ++next_ahead_;
                continue;
            }
            // A piece being made holds its picture and the rasterizer's working memory: the art
            // ahead is made a few pieces at a time, so several large ones side by side do not
            // add up to a peak. What a frame waits for is not held back.
            if (ahead_in_flight_ > 0 && ahead_in_flight_ + p.bytes > kAheadInFlight) {
                changed_.wait(lock);
                continue;
            }
            if (bytes_ + p.bytes <= max_bytes_) {
                ++next_ahead_;
                ahead_in_flight_ += p.bytes;
                render(p, lock);
                ahead_in_flight_ -= p.bytes;
                continue;
            }
            ahead_blocked_ = true;  // the frame's end makes room, with a plan
        }
        changed_.wait(lock);  // for room, a frame's wanted pieces or the close
    }
}

void SpriteArt::restart_urgent() {
    if (next_urgent_ == urgent_.size()) urgent_.clear(), next_urgent_ = 0;
}

bool SpriteArt::needs_making(const eng::Sprite& s, int frame) {
    int column = 0;
    Piece& p = piece(s, frame, column);
    if (!p.sheets.empty()) return false;
    std::lock_guard lock(lock_);
    if (p.state == State::rendering) return true;
    // A missing file is not waited for: its draw fails at once, naming it.
    std::error_code ec;
    return p.state == State::waiting && std::filesystem::is_regular_file(p.file, ec);
}

void SpriteArt::make(const std::vector<std::pair<const eng::Sprite*, int>>& frames) {
    std::vector<Piece*> wanted;
    for (const auto& [s, f] : frames) {
        int column = 0;
        Piece& p = piece(*s, f, column);
        if (p.sheets.empty()) add_once(wanted, &p);
    }
    make_now(wanted);
}

void SpriteArt::make_first_art(const std::string& room) {
    if (!plan_) return;
    std::vector<Piece*> wanted;
    for (const std::string& r : plan_->near(room))
        if (auto it = planned_.find(r); it != planned_.end())
            for (Piece* p : it->second.first)
                if (p->sheets.empty()) add_once(wanted, p);
    make_now(wanted);
}

void SpriteArt::make_now(const std::vector<Piece*>& wanted) {
    {
        std::unique_lock lock(lock_);
        restart_urgent();
        for (Piece* p : wanted)
            if (p->state == State::waiting) urgent_.push_back(p);
        changed_.notify_all();
        // The workers take the list from its front; this thread from its back.
        for (auto it = wanted.rbegin(); it != wanted.rend(); ++it)
            if ((*it)->state == State::waiting) render(**it, lock);
    }
    for (Piece* p : wanted)
        if (p->sheets.empty()) make_textures(*p, take_surface(*p));
}

void SpriteArt::show_room(const std::string& room) {
    if (record_ && room == room_) return;
    room_ = room;
    record_ = &drawn_in_[room];
    ++record_->visits;
    for (auto* pieces : {&record_->pieces, &record_->first})
        std::erase_if(*pieces, [&](const auto& drawn) { return drawn.second + kRecordVisits <= record_->visits; });
    ++visit_;
    shown_at_ = frame_;
    sweep_at_ = frame_ + kKeepFrames + 1;
    want_near();
    // What is done with already goes now, before the room's art is made beside it.
    std::lock_guard lock(lock_);
    sweep();
}

bool SpriteArt::held(const Piece& p) { return p.state == State::textured || p.state == State::ready; }

bool SpriteArt::idle(const Piece& p) const { return p.drawn + kKeepFrames < frame_; }

void SpriteArt::sweep() {
    // What earlier rooms drew and this one has not, once it idles; with a plan, also what was
    // made ahead for rooms that are no longer one move away and never drawn.
    for (auto& [name, a] : art_)
        for (auto& p : a.pieces) {
            const bool done_with = p->drawn == 0 ? plan_ != nullptr : idle(*p);
            if (held(*p) && done_with && !wanted_here(p.get())) free_piece(*p);
        }
    changed_.notify_all();
}

void SpriteArt::will_draw(const std::string& room, const std::vector<std::pair<const eng::Sprite*, int>>& frames) {
    std::vector<Piece*>& pieces = chosen_[room];
    pieces.clear();
    for (const auto& [s, f] : frames) {
        int column = 0;
        add_once(pieces, &piece(*s, f, column));
    }
    if (!plan_ || !record_) return;
    const std::vector<std::string> near = plan_->near(room_);
    if (std::find(near.begin(), near.end(), room) != near.end()) want_near();
}

void SpriteArt::want_near() {
    const std::string& room = room_;
    // What the room drew before (in its first frames only, or at all), the latest drawn first.
    const auto drawn_before = [this](const std::string& r, bool first_only) {
        auto it = drawn_in_.find(r);
        std::vector<Piece*> before;
        if (it != drawn_in_.end())
            for (const auto& [p, visit] : first_only ? it->second.first : it->second.pieces) before.push_back(p);
        std::sort(before.begin(), before.end(), [](const Piece* a, const Piece* b) { return a->drawn > b->drawn; });
        return before;
    };
    // The room's own pieces are made first, as much as the budget holds, those of its first
    // frames before the rest; with a plan, its neighbours' first art comes next, ahead of use.
    // A neighbour's later art is made once that room shows, while its first frames run.
    std::vector<Piece*> own, next;
    wanted_.clear();
    wanted_list_.clear();
    const auto add = [this](std::vector<Piece*>& to, const std::vector<Piece*>& pieces) {
        for (Piece* p : pieces)
            if (wanted_.insert(p).second) to.push_back(p);
    };
    if (plan_) {
        const std::vector<std::string> near = plan_->near(room);
        for (std::size_t i = 0; i < near.size(); ++i) {
            std::vector<Piece*>& to = i == 0 ? own : next;
            const auto planned = planned_.find(near[i]);
            if (planned != planned_.end()) add(to, planned->second.first);
            if (auto it = chosen_.find(near[i]); it != chosen_.end()) add(to, it->second);
            add(to, drawn_before(near[i], true));
            if (i > 0) continue;
            if (planned != planned_.end()) add(to, planned->second.later);
            add(to, drawn_before(near[i], false));
        }
    } else {
        own = drawn_before(room, false);
    }
    std::lock_guard lock(lock_);
    restart_urgent();
    std::size_t queued = 0;
    for (Piece* p : own) {
        if (p->state != State::waiting) continue;
        if (queued + p->bytes > max_bytes_) break;
        queued += p->bytes;
        urgent_.push_back(p);
    }
    if (plan_) {
        wanted_list_ = own;
        wanted_list_.insert(wanted_list_.end(), next.begin(), next.end());
        ahead_ = std::move(next);
        next_ahead_ = 0;
    }
    changed_.notify_all();
}

bool SpriteArt::wanted_here(Piece* p) const {
    return (plan_ && wanted_.contains(p)) || (record_ && record_->pieces.contains(p));
}

void SpriteArt::free_piece(Piece& p) {
    // A piece prepared ahead that never showed is prepared again once there is room (with a
    // plan, while it is still wanted).
    if (p.state == State::ready && !p.shown && (!plan_ || wanted_here(&p))) {
        ahead_.erase(ahead_.begin(), ahead_.begin() + std::ptrdiff_t(next_ahead_));
        next_ahead_ = 0;
        ahead_.push_back(&p);
    }
    if (texture_freed_)
        for (const Sheet& sheet : p.sheets) texture_freed_(sheet.texture.get());
    p.sheets.clear();
    p.surface.reset();
    p.state = State::waiting;
    bytes_ -= p.bytes;
}

void SpriteArt::texture_ahead(std::chrono::steady_clock::duration budget) {
    if (!plan_) return;
    const auto until = std::chrono::steady_clock::now() + budget;
    do {
        Piece* next = nullptr;
        {
            std::lock_guard lock(lock_);
            for (Piece* p : wanted_list_)
                if (p->state == State::ready) {
                    next = p;
                    break;
                }
        }
        if (!next) return;
        make_textures(*next, take_surface(*next));
    } while (std::chrono::steady_clock::now() < until);
}

void SpriteArt::end_frame() {
    ++frame_;
    std::unique_lock lock(lock_);
    if (!broken_.empty()) throw std::runtime_error(broken_);
    // A while after a room change, what idled since goes too.
    if (frame_ == sweep_at_) sweep();
    // With a plan, the room's and its neighbours' pieces waiting for room push out, at once, the
    // pieces no room near wants that this frame did not draw, the longest unseen first.
    if (plan_ && ahead_blocked_) {
        ahead_blocked_ = false;
        std::vector<Piece*> unwanted;
        for (auto& [name, a] : art_)
            for (auto& p : a.pieces)
                if (held(*p) && p->drawn + 1 < frame_ && !wanted_here(p.get())) unwanted.push_back(p.get());
        std::sort(unwanted.begin(), unwanted.end(), [](const Piece* a, const Piece* b) { return a->drawn < b->drawn; });
        const std::size_t need = next_ahead_ < ahead_.size() ? ahead_[next_ahead_]->bytes : 0;
        for (Piece* p : unwanted) {
            if (bytes_ + need <= max_bytes_) break;
            free_piece(*p);
        }
        changed_.notify_all();
    }
    if (bytes_ <= max_bytes_) return;
    // Drawn pieces not seen lately go first, the longest unseen first; then prepared pieces
    // that were never drawn, or are not wanted in this room.
    // (With a plan, a texture made ahead and not drawn yet counts as prepared.)
    const auto prepared = [this](const Piece* p) {
        return p->state == State::ready || (plan_ && p->state == State::textured && p->drawn == 0);
    };
    std::vector<Piece*> spare;
    for (auto& [name, a] : art_)
        for (auto& p : a.pieces)
            if (prepared(p.get()) ? !wanted_here(p.get()) : p->state == State::textured && idle(*p))
                spare.push_back(p.get());
    std::sort(spare.begin(), spare.end(), [&](const Piece* a, const Piece* b) {
        const bool a_drawn = !prepared(a), b_drawn = !prepared(b);
        if (a_drawn != b_drawn) return a_drawn;
        return a->drawn < b->drawn;
    });
    for (Piece* p : spare) {
        if (bytes_ <= max_bytes_) break;
        free_piece(*p);
    }
    changed_.notify_all();
}

std::size_t SpriteArt::loaded() const {
    std::size_t n = 0;
    for (const auto& [name, a] : art_)
        for (const auto& p : a.pieces) n += p->sheets.empty() ? 0 : 1;
    return n;
}

std::size_t SpriteArt::bytes() const {
    std::lock_guard lock(lock_);
    return bytes_;
}

}  // namespace sdlplat
