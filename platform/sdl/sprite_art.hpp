// Sprite art as textures. Each art file of a sprite (all its frames side by side, or one frame)
// is a piece, rasterized at the size the manifest gives it. Worker threads check every file at
// start-up and rasterize pieces ahead of their first draw while the art held fits its byte
// budget; pieces a frame wants before their turn are made at once, by the workers and the
// game's thread side by side. Each room keeps a record of the pieces drawn in its last few
// visits.
// With a room plan, a room that shows has its own pieces (the plan's and its record's) made
// first, those of its first frames before the rest, then its neighbours' first-frame pieces
// ahead; pieces that neither the room nor a neighbour wants go as the room changes if they were
// never drawn or have idled, the others a while after it if not drawn since. Without one,
// pieces are made ahead in the manifest's order, first frames first, and a room change lets go
// of other rooms' drawn pieces only. Pieces not drawn for a while go when the budget is exceeded, the least
// recently drawn first. Textures without a single see-through pixel are marked opaque so they
// can be drawn without blending.
#pragma once

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/room_plan.hpp"
#include "engine/sprites.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace sdlplat {

// One frame of a sprite: the texture it lives in and where.
struct FrameArt {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    bool opaque = false;
};

// An SVG file rendered to a w x h ARGB surface; throws naming the file when it cannot be read.
SurfacePtr rasterize_svg(const std::filesystem::path& file, int width, int height);
bool fully_opaque(const SDL_Surface& argb);

class SpriteArt {
public:
    // The default budget holds the art of the room showing and its neighbours' first art, the
    // net shop's being the largest (59 MB; the home screen's 49 MB), with room for a chosen
    // backdrop and art a room draws beyond its plan.
    explicit SpriteArt(SDL_Renderer* renderer, std::size_t max_bytes = std::size_t(88) << 20);
    ~SpriteArt();
    SpriteArt(const SpriteArt&) = delete;
    SpriteArt& operator=(const SpriteArt&) = delete;

    // The frame (wrapped into the sprite's frame count); makes the sprite's piece if needed.
    FrameArt frame(const eng::Sprite& sprite, int frame);
    // True when frame() would have to make (or wait for) the frame's piece first.
    bool needs_making(const eng::Sprite& sprite, int frame);
    // The pieces of these frames, made side by side: the workers take them before anything
    // else, and this thread makes those no worker has started.
    void make(const std::vector<std::pair<const eng::Sprite*, int>>& frames);
    // With a plan: the art the room and its neighbours draw in their first steps, made now, as
    // make() does (for a room that gives way to the next on its first step).
    void make_first_art(const std::string& room);
    // Every piece now, on this thread, whatever the budget (tools, benchmarks).
    void preload(const eng::SpriteBank& bank);
    // Throws naming the first missing art file, or a piece of the plan the bank lacks; then
    // `workers` threads check that every file renders and rasterize pieces ahead while there
    // is room: the plan's, room by room, or without one every piece. The plan must outlive this.
    void prepare(const eng::SpriteBank& bank, unsigned workers, const eng::RoomPlan* plan = nullptr);
    // Said before each frame with the room it shows (and as soon as a room change is known).
    void show_room(const std::string& room);
    // With a plan: frames the save's choices have a room draw beside its plan (a chosen
    // backdrop), in place of what was said for the room before; made ahead with the plan's.
    void will_draw(const std::string& room, const std::vector<std::pair<const eng::Sprite*, int>>& frames);
    // Once a frame: a file a worker found broken is thrown here, naming it; over the budget,
    // pieces not drawn in the last few frames go. (Prepared pieces become textures ahead in
    // texture_ahead(), which the owner calls once the frame is shown.)
    void end_frame();
    // With a plan: one prepared piece that the room or a neighbour wants becomes textures, so
    // that the frame that first draws it need not make them.
    // More pieces follow while the time since the call is under `budget`.
    void texture_ahead(std::chrono::steady_clock::duration budget = {});

    // Called on the game's thread with each texture the art frees, before it goes.
    void on_texture_freed(std::function<void(SDL_Texture*)> freed) { texture_freed_ = std::move(freed); }

    std::size_t loaded() const;  // pieces with textures
    std::size_t bytes() const;   // pixels held, textures and prepared pieces
    std::size_t max_bytes() const { return max_bytes_; }

private:
    struct Sheet {
        TexturePtr texture;
        bool opaque = false;
    };
    enum class State { waiting, rendering, ready, textured, failed };
    struct Piece {
        std::string sprite;
        std::filesystem::path file;
        int frame_width = 0, frames = 1, height = 0;
        int index = 0;  // which of the sprite's art files
        std::size_t bytes = 0;
        // The game's thread only.
        std::vector<Sheet> sheets;  // a strip wider than the renderer takes is cut into several
        int frames_per_sheet = 1;
        std::uint64_t drawn = 0;  // the frame it was last drawn in
        std::uint64_t visit = 0;  // the room visit it was last recorded in
        // Shared with the workers, under lock_.
        State state = State::waiting;
        SurfacePtr surface;
        bool opaque = false;  // the whole surface, found where it was made
        bool shown = false;   // made into textures once: no longer prepared ahead
        std::string error;
    };
    struct Art {
        std::vector<std::unique_ptr<Piece>> pieces;  // one per art file
    };

    Art& art(const eng::Sprite& sprite);
    Piece& piece(const eng::Sprite& sprite, int frame, int& column);
    void make_textures(Piece& p, SurfacePtr surface);
    SurfacePtr take_surface(Piece& p);
    void render(Piece& p, std::unique_lock<std::mutex>& lock);
    void work(std::stop_token stop);
    bool wanted_here(Piece* p) const;
    // The room's pieces and, with a plan, its neighbours' are wanted: made first and ahead.
    void want_near();
    void free_piece(Piece& p);  // under lock_
    static bool held(const Piece& p);  // textures or a prepared surface
    bool idle(const Piece& p) const;   // not drawn lately
    // Under lock_: the held pieces that idle and that no room near wants go.
    void sweep();
    void make_now(const std::vector<Piece*>& wanted);  // made on the workers and this thread
    void restart_urgent();      // under lock_: a list the workers have gone through starts empty again
    void stop_workers();
    int max_texture_width();

    SDL_Renderer* renderer_;
    std::size_t max_bytes_;
    int max_texture_width_ = 0;
    std::uint64_t frame_ = 1;
    std::unordered_map<std::string, Art> art_;
    std::string room_;
    // What a room drew in its latest visits: each piece with the room's visit it was last drawn
    // in, and apart those drawn in a visit's first frames.
    struct Record {
        std::unordered_map<Piece*, std::uint64_t> pieces, first;
        std::uint64_t visits = 0;
    };
    std::unordered_map<std::string, Record> drawn_in_;  // per room
    Record* record_ = nullptr;                          // the room showing now
    const eng::RoomPlan* plan_ = nullptr;
    struct Planned {
        std::vector<Piece*> first, later;  // drawn in the room's first frames; only after them
    };
    std::unordered_map<std::string, Planned> planned_;  // per room, from the plan
    std::unordered_map<std::string, std::vector<Piece*>> chosen_;   // per room, by the save's choices
    std::unordered_set<Piece*> wanted_;  // with a plan: the room's pieces and its neighbours' first
    std::vector<Piece*> wanted_list_;    // the same, the room's own first
    std::uint64_t visit_ = 0;
    std::uint64_t shown_at_ = 0;  // the frame the room showing now first showed in
    std::uint64_t sweep_at_ = 0;  // the frame that frees what the rooms before left behind

    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::size_t bytes_ = 0;             // under lock_
    std::size_t ahead_in_flight_ = 0;   // under lock_: pieces ahead of use being made now
    // What the workers do, under lock_: pieces a frame wants now, then the checks, then the
    // pieces ahead of use.
    std::vector<Piece*> urgent_, checks_, ahead_;
    std::size_t next_urgent_ = 0, next_check_ = 0, next_ahead_ = 0;
    std::string broken_;  // the first file a worker could not render
    bool ahead_blocked_ = false;  // a piece ahead did not fit the budget
    std::vector<std::jthread> workers_;
    std::function<void(SDL_Texture*)> texture_freed_;
};

}  // namespace sdlplat
