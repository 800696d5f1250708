// The world: the live instances, the current room, the step loop and the services the game's
// objects reach. Its rules (step order, creation, removal, room changes) are the contract the
// game relies on; the tests in tests/engine pin them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/camera.hpp"
#include "engine/canvas.hpp"
#include "engine/effects.hpp"
#include "engine/input.hpp"
#include "engine/instance.hpp"
#include "engine/random.hpp"
#include "engine/rect_index.hpp"
#include "engine/registry.hpp"
#include "engine/room.hpp"
#include "engine/room_plan.hpp"
#include "engine/services.hpp"
#include "engine/sound.hpp"
#include "engine/sprites.hpp"
#include "engine/work.hpp"

namespace eng {

// What stands behind the interfaces; every member must outlive the world.
struct Platform {
    Canvas* canvas = nullptr;
    Sound* sound = nullptr;
    SeedSource* seeds = nullptr;
    Services services;
    RoomNeeds* needs = nullptr;  // none: nothing is made ahead by the save's choices
};

struct WorldOptions {
    int view_height = 1920;  // fixed for the run, from the display (see the game's layout)
    bool strict = false;     // tests: creating on a layer the room lacks throws
};

// The game's own state hangs off the world as a context of its own type.
class Context {
public:
    virtual ~Context() = default;
};

class World {
public:
    using Init = std::function<void(Instance&)>;

    World(const Registry& registry, const Rooms& rooms, const SpriteBank& sprites, Platform platform,
          WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Enters the first room (placed instances, creation code, room start).
    void start(std::string_view room);
    // One step: input latch, begin step, alarms, step, end step, animation, draw, screen draw,
    // then a requested room change.
    void step();
    // The game is closed: game-end event for every instance, then their clean-up.
    void end_game();

    // Creation runs the create event at once, after the creation values in `init` are set.
    Instance* create(std::string_view type, double x, double y, std::string_view layer, const Init& init = {});
    Instance* create_depth(std::string_view type, double x, double y, int depth, const Init& init = {});
    template <class T>
    T* create_as(std::string_view type, double x, double y, std::string_view layer,
                 const std::function<void(T&)>& init = {}) {
        return dynamic_cast<T*>(create(type, x, y, layer, typed(init)));
    }
    // Runs the destroy event and then the clean-up event; from then on the instance is absent
    // from every query and gets no events. Removing a removed instance does nothing.
    void destroy(Instance* instance);
    void destroy_all(std::string_view type);

    Instance* get(Handle h) const;

    // Queries match the type and its descendants, oldest first.
    bool exists(std::string_view type) const { return first(type) != nullptr; }
    int count(std::string_view type) const;
    Instance* first(std::string_view type) const;
    template <class T>
    T* first_as(std::string_view type) const {
        return dynamic_cast<T*>(first(type));
    }
    // The instance of a class that names its one type in `kName`.
    template <class T>
    T* find() const {
        return first_as<T>(T::kName);
    }
    std::vector<Instance*> all_of(std::string_view type) const;
    // Runs f on each live instance of the type; safe against removal and creation during the
    // loop (instances made meanwhile are not visited).
    template <class F>
    void for_each(std::string_view type, F&& f) {
        for (Instance* i : all_of(type))
            if (i->alive()) f(*i);
    }

    // Collision against masks. Rectangles given by the game include their edges.
    Instance* instance_at_point(double px, double py, std::string_view type) const;
    Instance* instance_meeting(const Instance& self, std::string_view type) const;
    Instance* instance_in_rect(double x1, double y1, double x2, double y2, std::string_view type) const;
    std::vector<Instance*> instances_in_rect(double x1, double y1, double x2, double y2,
                                             std::string_view type) const;
    // Of those meeting the rectangle, the one with the least y; among equal y the oldest. In a
    // draw pass it is answered from an index, so no event may move a member of the type there
    // once the pass has asked (see pass_indexes_).
    Instance* topmost_in_rect(double x1, double y1, double x2, double y2, std::string_view type);

    // Room changes are requests carried out at the end of the step; the last one wins.
    void goto_room(std::string_view room);
    void restart_room();
    const RoomDef& room() const { return *room_; }
    const std::string& room_name() const { return room_->name; }
    bool in_room(std::string_view name) const { return room_ && room_->name == name; }
    int room_width() const { return room_->width; }
    int room_height() const { return room_->height > 0 ? room_->height : view_height_; }
    bool has_layer(std::string_view layer) const { return layer_depth(layer).has_value(); }
    std::optional<int> layer_depth(std::string_view layer) const;
    // The depth of a layer, for an effect made on it: a layer the room lacks is added at its
    // default depth, as creation does (and is an error in strict runs).
    int depth_of_layer(std::string_view layer) { return ensure_layer(layer); }

    int view_width() const { return 1080; }
    int view_height() const { return view_height_; }

    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Canvas& canvas() { return *platform_.canvas; }
    // What a room will draw (sprite, frame) and play by the save's choices, told to the platform
    // so it can be made ahead; each replaces what was said for the room. Unknown rooms and
    // sprites throw (and sounds the platform does not know).
    void room_will_draw(const std::string& room, const std::vector<std::pair<std::string, int>>& frames);
    void room_will_play(const std::string& room, const std::vector<std::string>& sounds);
    Sound& sound() { return *platform_.sound; }
    Random& random() { return random_; }
    Effects& effects() { return effects_; }
    const Services& services() const { return platform_.services; }
    const SpriteBank& sprites() const { return sprites_; }
    const Registry& registry() const { return registry_; }
    const Rooms& rooms() const { return rooms_; }
    std::uint64_t step_count() const { return steps_; }

    void set_context(Context* context) { context_ = context; }

    // Told around every step, the entry into the first room and the game end, in the order they
    // were added; a listener must outlive the world or be removed first.
    void add_work_listener(WorkListener& listener);
    void remove_work_listener(WorkListener& listener);
    template <class T>
    T& context() const {
        return static_cast<T&>(*context_);
    }

private:
    // One piece of work: listeners hear of its start and of its finish, also when it throws.
    // Work begun inside other work belongs to the outer piece.
    class Work {
    public:
        explicit Work(World& world);
        ~Work();
        Work(const Work&) = delete;
        Work& operator=(const Work&) = delete;

    private:
        World& world_;
    };

    template <class T>
    static Init typed(const std::function<void(T&)>& init) {
        if (!init) return {};
        return [init](Instance& i) {
            if (T* t = dynamic_cast<T*>(&i)) init(*t);
        };
    }
    Instance* spawn(const ObjectType& type, double x, double y, std::string layer, int depth, const Init& init);
    int ensure_layer(std::string_view layer);
    void change_room();
    void enter_room(const RoomDef& room);
    void leave(Instance* instance);  // clean-up and out of every query
    void compact();
    std::vector<Instance*> snapshot() const;
    template <class Fn>
    void each(Fn&& fn);
    void draw(Canvas& c);
    void sort_draw_order();
    void draw_pass(Canvas& c, Pass pass);
    void place_joined();
    bool view_covered() const;
    void check_unmoved(const TopmostIndex& index);
    void close_indexes();

    const Registry& registry_;
    const Rooms& rooms_;
    const SpriteBank& sprites_;
    Platform platform_;
    WorldOptions options_;
    int view_height_;
    Camera camera_;
    Input input_;
    Random random_;
    Effects effects_;
    Context* context_ = nullptr;
    std::vector<WorkListener*> work_listeners_;
    int work_depth_ = 0;

    struct Slot {
        Instance* instance = nullptr;
        std::uint32_t generation = 0;
    };
    std::vector<std::unique_ptr<Instance>> instances_;  // creation order
    // For each type and group, its instances and those of its descendants, in creation order:
    // queries walk the instances they ask about, not all of them.
    std::unordered_map<const ObjectType*, std::vector<Instance*>> members_;
    const std::vector<Instance*>& members(std::string_view type) const;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    const RoomDef* room_ = nullptr;
    std::vector<LayerDef> layers_;  // the current room's, plus those persistent instances brought
    const RoomDef* pending_room_ = nullptr;
    std::uint64_t steps_ = 0;

    // The draw order, sorted once a step for both passes: by depth (higher first), ties in
    // creation order. Each entry keeps the depth it was placed by.
    struct Drawn {
        Instance* instance;
        int depth;
    };
    std::vector<Drawn> draw_order_;  // every live instance
    std::vector<Drawn> pass_;        // the pass under way: those visible as it began
    std::size_t pass_at_ = 0;        // the one being drawn
    bool drawing_ = false;
    std::vector<Instance*> joined_;  // made while drawing, not yet placed in the order

    // Within a draw pass, topmost_in_rect answers from an index of the type's members, made at
    // the type's first query in the pass and dropped at its end. The rule that keeps it exact:
    // from that first query to the pass's end, no event moves such a member or changes its box
    // (draw events paint, count, create and remove; none moves another instance). Creating a
    // member makes the index stale, to be made again at the next query; a removed member is
    // passed over. The pass's end checks the rule: a member that moved is an error in strict
    // runs, and is otherwise logged once, after which the query walks the members as outside a
    // draw pass.
    struct PassIndex {
        TopmostIndex index;
        bool stale = false;
    };
    std::unordered_map<const ObjectType*, PassIndex> pass_indexes_;
    bool indexes_trusted_ = true;
};

}  // namespace eng
