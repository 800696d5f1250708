/*
 * Runs the game's instances: makes and removes them, answers queries about them by type, changes
 * rooms and drives each step. A step runs its events phase by phase, draws the frame, makes a
 * pending room change and then compacts. Removal has two stages: destroy and leave mark an
 * instance dead and empty its slot, so handles stop resolving at once, while the memory stays
 * until compact and raw pointers held by running loops remain valid. Drawing has its own working
 * state, the sorted order, the current pass, the instances that joined it and the topmost indexes,
 * none of which is meant to outlast the frame.
 */
#include "engine/world.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace eng {

World::World(const Registry& registry, const Rooms& rooms, const SpriteBank& sprites, Platform platform,
             WorldOptions options)
    : registry_(registry),
      rooms_(rooms),
      sprites_(sprites),
      platform_(platform),
      options_(options),
      view_height_(options.view_height),
      random_(*platform.seeds) {
    // enter_room later assigns a new value into camera_ itself, so the pointer handed to input_
    // here keeps leading to the current camera.
    camera_.height = view_height_;
    input_.attach_camera(&camera_);
}

World::~World() = default;

// --- instances --------------------------------------------------------------------------------

std::optional<int> World::layer_depth(std::string_view layer) const {
    for (const LayerDef& l : layers_)
        if (l.name == layer) return l.depth;
    return std::nullopt;
}

int World::ensure_layer(std::string_view layer) {
    if (auto d = layer_depth(layer)) return *d;
    const std::string where = room_ ? room_->name : std::string("(no room)");
    // Strict mode stops here. Otherwise the layer is added to layers_ at its default depth, or 0
    // without one, so later calls in the same room find it and the log line below is not repeated.
    if (options_.strict) throw std::logic_error("room " + where + " has no layer " + std::string(layer));
    const int depth = rooms_.default_depth(layer).value_or(0);
    layers_.push_back(LayerDef{std::string(layer), depth});
    if (platform_.services.log)
        platform_.services.log->debug("room " + where + " lacks layer " + std::string(layer) + "; added");
    return depth;
}

Instance* World::spawn(const ObjectType& type, double x, double y, std::string layer, int depth,
                       const Init& init) {
    if (!type.factory) throw std::logic_error("cannot create the group " + type.name);
    std::unique_ptr<Instance> owned = type.factory();
    Instance* inst = owned.get();
    std::uint32_t slot;
    // A freed slot is reused before the table grows. Raising the generation is what tells the new
    // occupant from the old: once slot 4 moves from generation 1 to 2, a handle {5, 1} no longer
    // matches. The id is the slot plus one, which leaves 0 for the empty handle.
    if (!free_slots_.empty()) {
        slot = free_slots_.back();
        free_slots_.pop_back();
    } else {
        slot = std::uint32_t(slots_.size());
        slots_.push_back({});
    }
    slots_[slot].instance = inst;
    slots_[slot].generation++;
    inst->world_ = this;
    inst->type_ = &type;
    inst->handle_ = Handle{slot + 1, slots_[slot].generation};
    inst->alive_ = true;
    inst->x = inst->xstart = inst->xprevious = x;
    inst->y = inst->ystart = inst->yprevious = y;
    inst->layer = std::move(layer);
    inst->depth = depth;
    inst->visible = type.visible;
    inst->persistent = type.persistent;
    if (!type.sprite.empty()) inst->sprite = &sprites_.get(type.sprite);
    instances_.push_back(std::move(owned));
    // The instance is listed under its own type and every ancestor, so a query for a parent type
    // finds it too. An index already built over one of those lists now lacks it and is marked
    // stale.
    for (const ObjectType* t = &type; t; t = t->parent) {
        members_[t].push_back(inst);
        if (auto it = pass_indexes_.find(t); it != pass_indexes_.end()) it->second.stale = true;
    }
    // Noted before init and on_create run, so an instance that they make is listed after this one,
    // in creation order.
    if (drawing_) joined_.push_back(inst);
    // init comes before on_create, which can therefore rely on the values the caller has set.
    if (init) init(*inst);
    inst->on_create();
    return inst;
}

Instance* World::create(std::string_view type, double x, double y, std::string_view layer, const Init& init) {
    const int depth = ensure_layer(layer);
    return spawn(registry_.get(type), x, y, std::string(layer), depth, init);
}

Instance* World::create_depth(std::string_view type, double x, double y, int depth, const Init& init) {
    return spawn(registry_.get(type), x, y, std::string(), depth, init);
}

// Removal without on_destroy, for instances that go because their room or the game ends. The
// caller must pass a live instance, as nothing here checks it.
void World::leave(Instance* inst) {
    inst->alive_ = false;
    Slot& s = slots_[inst->handle_.id - 1];
    s.instance = nullptr;
    inst->on_clean_up();
}

// Null and dead instances are ignored, so a second call, even from inside on_destroy, does not run
// the events again.
void World::destroy(Instance* inst) {
    if (!inst || !inst->alive_) return;
    // Out of every query first, so the events below cannot find or remove it again.
    inst->alive_ = false;
    slots_[inst->handle_.id - 1].instance = nullptr;
    inst->on_destroy();
    inst->on_clean_up();
}

void World::destroy_all(std::string_view type) {
    // all_of returns a copy, so an on_destroy that creates more of the type cannot disturb this
    // loop; those new instances are left alive.
    for (Instance* i : all_of(type)) destroy(i);
}

Instance* World::get(Handle h) const {
    // Ids run from 1 to the size of the table. A removed instance whose slot has not been reused
    // still matches by generation, but its slot holds null, so the answer is the same.
    if (h.id == 0 || h.id > slots_.size()) return nullptr;
    const Slot& s = slots_[h.id - 1];
    return s.generation == h.generation ? s.instance : nullptr;
}

// Frees the dead, so it must not run while a loop still holds instance pointers. The member lists
// are cleaned first because their test reads alive_ through pointers that the last line makes
// invalid.
void World::compact() {
    for (auto& [type, list] : members_)
        list.erase(std::remove_if(list.begin(), list.end(), [](const Instance* i) { return !i->alive_; }),
                   list.end());
    // A partition rather than remove_if, since the dead must stay intact for their slot numbers to
    // be read below. It is stable because creation order decides draw ties and the order of
    // events.
    auto dead = std::stable_partition(instances_.begin(), instances_.end(),
                                      [](const std::unique_ptr<Instance>& i) { return i->alive_; });
    // Slots come free only here, not at removal, so a dead instance never shares its slot with a
    // new one.
    for (auto it = dead; it != instances_.end(); ++it) free_slots_.push_back((*it)->handle_.id - 1);
    instances_.erase(dead, instances_.end());
}

std::vector<Instance*> World::snapshot() const {
    std::vector<Instance*> out;
    out.reserve(instances_.size());
    for (const auto& i : instances_)
        if (i->alive_) out.push_back(i.get());
    // Callers test alive_ again as they walk the result, because an event on one instance can
    // remove another further on.
    return out;
}

template <class Fn>
void World::each(Fn&& fn) {
    // A snapshot by index: instances made during the pass are appended and not visited; removed
    // ones are skipped. Memory is only freed at the end of the step.
    const std::size_t n = instances_.size();
    // Each element is fetched afresh by index, because a spawn inside fn may reallocate the
    // vector. The instances themselves do not move.
    for (std::size_t k = 0; k < n; ++k) {
        Instance* i = instances_[k].get();
        if (i->alive_) fn(*i);
    }
}

// The list is in creation order and can hold dead instances until compact, so users must test
// alive_. It also grows when an instance of the type is spawned; a loop that may create some
// should walk all_of instead.
const std::vector<Instance*>& World::members(std::string_view type) const {
    static const std::vector<Instance*> none;
    auto it = members_.find(&registry_.get(type));
    return it == members_.end() ? none : it->second;
}

int World::count(std::string_view type) const {
    int n = 0;
    for (const Instance* i : members(type)) n += i->alive_ ? 1 : 0;
    return n;
}

Instance* World::first(std::string_view type) const {
    for (Instance* i : members(type))
        if (i->alive_) return i;
    return nullptr;
}

std::vector<Instance*> World::all_of(std::string_view type) const {
    std::vector<Instance*> out;
    for (Instance* i : members(type))
        if (i->alive_) out.push_back(i);
    return out;
}

// --- collision ----------------------------------------------------------------------------------

Instance* World::instance_at_point(double px, double py, std::string_view type) const {
    for (Instance* i : members(type))
        if (i->alive_ && i->contains_point(px, py)) return i;
    return nullptr;
}

Instance* World::instance_meeting(const Instance& self, std::string_view type) const {
    if (!self.sprite) return nullptr;
    // Boxes exclude their right and bottom edges, so two that only touch do not meet: one ending
    // at 10 misses one starting at 10.
    const Box mine = self.bbox();
    for (Instance* i : members(type))
        if (i != &self && i->alive_ && i->sprite && mine.overlaps(i->bbox())) return i;
    return nullptr;
}

std::vector<Instance*> World::instances_in_rect(double x1, double y1, double x2, double y2,
                                                std::string_view type) const {
    // The corners may come in either order. Unlike the test between two boxes, the rectangle's
    // edges count: a box starting at 10 meets a rectangle that ends at 10.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    std::vector<Instance*> out;
    for (Instance* i : members(type))
        if (i->alive_ && i->sprite && i->bbox().meets_rect(x1, y1, x2, y2)) out.push_back(i);
    return out;
}

Instance* World::topmost_in_rect(double x1, double y1, double x2, double y2, std::string_view type) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const ObjectType& t = registry_.get(type);
    static const std::vector<Instance*> none;
    const auto found = members_.find(&t);
    const std::vector<Instance*>& list = found == members_.end() ? none : found->second;
    // During a draw pass the first query for a type builds an index over its members, and later
    // queries in the pass reuse it. That holds only while the indexed instances stay in place;
    // outside a pass the list is walked.
    if (drawing_ && indexes_trusted_) {
        auto it = pass_indexes_.find(&t);
        if (it != pass_indexes_.end() && it->second.stale) {
            // The outdated index is checked for moved instances before it is dropped, since the
            // check at the end of the pass will no longer see it.
            check_unmoved(it->second.index);
            pass_indexes_.erase(it);
            it = pass_indexes_.end();
        }
        // Asked again because check_unmoved may just have withdrawn the trust.
        if (indexes_trusted_) {
            if (it == pass_indexes_.end()) it = pass_indexes_.emplace(&t, PassIndex{TopmostIndex(list)}).first;
            return it->second.index.topmost(x1, y1, x2, y2);
        }
    }
    Instance* top = nullptr;
    // Topmost means the smallest y. The strict comparison keeps the earliest created instance when
    // two share it.
    for (Instance* i : list)
        if (i->alive_ && i->sprite && i->bbox().meets_rect(x1, y1, x2, y2) && (!top || i->y < top->y)) top = i;
    return top;
}

void World::check_unmoved(const TopmostIndex& index) {
    const Instance* moved = index.moved();
    if (!moved || !indexes_trusted_) return;
    // Cleared before the throw or the log line, so one move is reported once and later queries
    // fall back to walking the members.
    indexes_trusted_ = false;
    const std::string line = "an instance of " + moved->type_name() +
                             " moved during a draw pass that had indexed its place; the topmost query "
                             "walks the members from now on";
    if (options_.strict) throw std::logic_error(line);
    if (platform_.services.log) platform_.services.log->debug(line);
}

void World::close_indexes() {
    // Moved out first, so pass_indexes_ is already empty if check_unmoved throws in strict mode.
    auto indexes = std::move(pass_indexes_);
    pass_indexes_.clear();
    for (const auto& [type, pass_index] : indexes) check_unmoved(pass_index.index);
}

Instance* World::instance_in_rect(double x1, double y1, double x2, double y2, std::string_view type) const {
    auto all = instances_in_rect(x1, y1, x2, y2, type);
    return all.empty() ? nullptr : all.front();
}

// --- rooms --------------------------------------------------------------------------------------

void World::room_will_draw(const std::string& room, const std::vector<std::pair<std::string, int>>& frames) {
    rooms_.get(room);
    std::vector<std::pair<const Sprite*, int>> art;
    for (const auto& [sprite, frame] : frames) art.emplace_back(&sprites_.get(sprite), frame);
    if (platform_.needs) platform_.needs->will_draw(room, art);
}

void World::room_will_play(const std::string& room, const std::vector<std::string>& sounds) {
    rooms_.get(room);
    if (platform_.needs) platform_.needs->will_play(room, sounds);
}

// Only notes the wish: the change happens at the end of the step, after drawing, and the last
// request in a step wins. restart_room goes the same way, so the current room is fully left and
// entered again.
void World::goto_room(std::string_view room) { pending_room_ = &rooms_.get(room); }

void World::restart_room() { pending_room_ = room_; }

void World::enter_room(const RoomDef& room) {
    // Set before anything is created, since ensure_layer names this room in its messages. layers_
    // below is a copy, so layers added during play do not alter the room's definition.
    room_ = &room;
    if (platform_.sound) platform_.sound->room_entered(room.name);
    layers_ = room.layers;
    camera_ = Camera{0, 0, 1080, view_height_};
    // Persistent instances bring their layers into a room that lacks them.
    for (Instance* i : snapshot())
        if (!i->layer.empty() && !layer_depth(i->layer)) {
            layers_.push_back(LayerDef{i->layer, rooms_.default_depth(i->layer).value_or(i->depth)});
        }
    for (const Placement& p : room.instances) {
        const ObjectType& t = registry_.get(p.type);
        // A persistent instance may have come along from an earlier room, and placing it again
        // would double it on every return. The exact type is compared because members also lists
        // descendants.
        if (t.persistent) {
            bool lives = false;
            for (const Instance* i : members(p.type))
                if (i->alive_ && i->type_ == &t) lives = true;
            if (lives) continue;
        }
        // With a view 1920 high, a placement 100 from the bottom lands at y = 1820.
        const double y = p.y_from_bottom ? view_height_ - p.y : p.y;
        spawn(t, p.x, y, p.layer, ensure_layer(p.layer), p.init);
    }
    // Creation code runs once all placements exist, and on_room_start after that, so both can look
    // up any placed instance. Persistent instances carried over get on_room_start too.
    if (room.creation_code) room.creation_code(*this);
    for (Instance* i : snapshot())
        if (i->alive_) i->on_room_start();
}

void World::change_room() {
    const RoomDef* next = pending_room_;
    // Cleared before any event runs, so a goto_room called from on_room_end or from the new room's
    // code is kept and carried out at the end of the next step.
    pending_room_ = nullptr;
    // Everyone hears the end of the room before anyone is removed, so these events can still reach
    // the other instances.
    for (Instance* i : snapshot())
        if (i->alive_) i->on_room_end();
    for (Instance* i : snapshot())
        if (i->alive_ && !i->persistent) leave(i);
    effects_.clear_one_shots();
    enter_room(*next);
}

void World::start(std::string_view room) {
    Work work(*this);
    enter_room(rooms_.get(room));
    // Frees whatever was removed again while the room was being entered. A room change asked for
    // during entry waits for the first step.
    compact();
}

// --- the step -----------------------------------------------------------------------------------

void World::sort_draw_order() {
    // Greater depth is further back and is drawn first; the stable sort leaves equal depths in
    // creation order. Each entry stores its depth as sorted, so an instance that changes depth
    // while drawing does not break the ordering that place_of searches, and draw can detect the
    // change.
    draw_order_.clear();
    for (const auto& i : instances_)
        if (i->alive_) draw_order_.push_back(Drawn{i.get(), i->depth});
    std::stable_sort(draw_order_.begin(), draw_order_.end(),
                     [](const Drawn& a, const Drawn& b) { return a.depth > b.depth; });
}

namespace {

// Where an entry of this depth goes: after every entry at its depth or further back, so that
// ties stay in creation order.
template <class Entries>
auto place_of(Entries& entries, int depth) {
    // The entries must be sorted by falling depth. Among 100, 50, 50, 0 a new 50 goes in just
    // before the 0.
    return std::upper_bound(entries.begin(), entries.end(), depth,
                            [](int d, const auto& e) { return d > e.depth; });
}

}  // namespace

void World::place_joined() {
    // In creation order, each at its depth as it stands once its maker is done drawing. One in
    // front of its maker's layer is drawn in this pass, when that layer's turn comes; one on the
    // layer being drawn, or behind it, waits for the next pass.
    const int drawing = pass_[pass_at_].depth;
    for (Instance* i : joined_) {
        if (!i->alive_) continue;
        const Drawn entry{i, i->depth};
        draw_order_.insert(place_of(draw_order_, entry.depth), entry);
        // A strictly smaller depth always lands after pass_at_, so the index still points at the
        // entry being drawn and nothing is skipped or drawn twice.
        if (i->visible && entry.depth < drawing) pass_.insert(place_of(pass_, entry.depth), entry);
    }
    joined_.clear();
}

bool World::view_covered() const {
    return std::any_of(draw_order_.begin(), draw_order_.end(),
                       [](const Drawn& d) { return d.instance->visible && d.instance->covers_view(); });
}

void World::draw_pass(Canvas& c, Pass pass) {
    pass_.clear();
    for (const Drawn& d : draw_order_)
        if (d.instance->alive_ && d.instance->visible) pass_.push_back(d);
    drawing_ = true;
    // Effects go between the instances: each before the first instance in front of it.
    std::int64_t effects_left = std::numeric_limits<std::int64_t>::max();
    for (pass_at_ = 0; pass_at_ < pass_.size(); ++pass_at_) {
        // A copy, because place_joined may insert into pass_ and reallocate it.
        const Drawn d = pass_[pass_at_];
        // An instance drawn earlier in the pass may have removed this one.
        if (!d.instance->alive_) continue;
        if (pass == Pass::room) {
            // Each call covers the stretch from the last depth drawn to this one. With instances
            // at 100 and 50 the stretches are the maximum to 100, then 100 to 50, and the call
            // after the loop takes 50 to the minimum. The 64-bit limits lie beyond any int depth.
            effects_.draw(c, effects_left, d.depth);
            effects_left = d.depth;
        }
        if (pass == Pass::room)
            d.instance->on_draw(c);
        else
            d.instance->on_draw_gui(c);
        if (!joined_.empty()) place_joined();
    }
    if (pass == Pass::room) effects_.draw(c, effects_left, std::numeric_limits<std::int64_t>::min());
    drawing_ = false;
    close_indexes();
}

void World::draw(Canvas& c) {
    sort_draw_order();
    c.begin_frame(view_width(), view_height_);
    c.room_shown(room_name());
    c.begin_pass(Pass::room, camera_.x, camera_.y);
    // The fill covers the view wherever the camera stands, past the room's edges too, unless a
    // backdrop drawn over it covers the view already.
    if (view_covered())
        c.view_covered();
    else
        c.rect(camera_.x, camera_.y, camera_.x + view_width(), camera_.y + view_height_, room_->background, 1);
    draw_pass(c, Pass::room);
    // A depth changed while the room was drawn: the screen pass goes by the new order.
    for (const Drawn& d : draw_order_)
        if (d.instance->alive_ && d.instance->depth != d.depth) {
            sort_draw_order();
            // sort_draw_order has just refilled the vector this loop walks, so the loop must stop
            // here.
            break;
        }
    c.begin_pass(Pass::screen, 0, 0);
    draw_pass(c, Pass::screen);
    c.end_frame();
    // Nothing of the order outlives the step: removed instances are freed at its end.
    draw_order_.clear();
    pass_.clear();
}

void World::step() {
    // Declared first so that it is destroyed last: listeners hear the finish after compact, or
    // while an exception unwinds.
    Work work(*this);
    ++steps_;
    input_.latch();
    // Taken before any event, so a move in any later phase shows as a difference from the previous
    // position. Each phase finishes for all instances before the next begins.
    each([](Instance& i) {
        i.xprevious = i.x;
        i.yprevious = i.y;
    });
    each([](Instance& i) { i.on_begin_step(); });
    each([](Instance& i) {
        // An alarm may destroy its own instance; the alive test then stops its remaining alarms.
        // Zero and below mean idle. An alarm set to 2 in on_step falls to 1 in the next step and
        // fires in the one after.
        for (int a = 0; a < int(i.alarm.size()) && i.alive(); ++a) {
            if (i.alarm[a] <= 0) continue;
            if (--i.alarm[a] == 0) {
                i.alarm[a] = -1;  // off unless the event re-arms it
                i.on_alarm(a);
            }
        }
    });
    each([](Instance& i) { i.on_step(); });
    each([](Instance& i) { i.on_end_step(); });
    each([](Instance& i) {
        if (!i.sprite || i.sprite->frames <= 0) return;
        i.image_index += i.image_speed * i.sprite->frames_per_step();
        const double n = i.sprite->frames;
        // floor wraps in both directions and over several turns: with 4 frames, 4.5 becomes 0.5
        // and -0.5 becomes 3.5.
        if (i.image_index >= n || i.image_index < 0) i.image_index -= n * std::floor(i.image_index / n);
    });
    effects_.step();
    draw(canvas());

    sound().advance_step();
    // Changed only after drawing, so the frame shows the old room whole. compact comes last to
    // free what the change removed as well.
    if (pending_room_) change_room();
    compact();
}

void World::end_game() {
    Work work(*this);
    // All instances get the event before the first is removed. Unlike a room change, persistent
    // ones go too.
    for (Instance* i : snapshot())
        if (i->alive_) i->on_game_end();
    for (Instance* i : snapshot())
        if (i->alive_) leave(i);
    compact();
}

// --- pieces of work ------------------------------------------------------------------------------

void World::add_work_listener(WorkListener& listener) {
    // Only the address is kept, so a listener must be removed before it is destroyed. Callbacks
    // must not add or remove listeners, as the vector is being walked while they run.
    work_listeners_.push_back(&listener);
}

void World::remove_work_listener(WorkListener& listener) {
    std::erase(work_listeners_, &listener);
}

World::Work::Work(World& world) : world_(world) {
    // Only the outermost piece of work is announced; work begun inside another just raises the
    // count, and the destructor mirrors this on the way out.
    if (world_.work_depth_++ > 0) return;
    for (WorkListener* l : world_.work_listeners_) l->work_started();
}

World::Work::~Work() {
    if (--world_.work_depth_ > 0) return;
    // This runs in a destructor, where an exception escaping a listener would terminate the
    // program.
    for (WorkListener* l : world_.work_listeners_) l->work_finished();
}

}  // namespace eng
