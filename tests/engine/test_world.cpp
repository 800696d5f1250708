// The step, creation, removal and room-change order that every game object relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/world.hpp"
#include "platform/headless/harness.hpp"

namespace {

std::vector<std::string> journal;
std::map<std::string, std::function<void(eng::Instance&, const std::string&)>> hooks;

// Records every event it gets as "type:event" and runs the test's hook for it.
class Probe : public eng::Instance {
public:
    void note(const std::string& event) {
        journal.push_back(type_name() + ":" + event);
        auto it = hooks.find(type_name() + ":" + event);
        if (it != hooks.end()) it->second(*this, event);
    }
    void on_create() override { note("create"); }
    void on_destroy() override { note("destroy"); }
    void on_clean_up() override { note("clean_up"); }
    void on_begin_step() override { note("begin"); }
    void on_alarm(int i) override { note("alarm" + std::to_string(i)); }
    void on_step() override { note("step"); }
    void on_end_step() override { note("end"); }
    void on_draw(eng::Canvas&) override { note("draw"); }
    void on_draw_gui(eng::Canvas&) override { note("gui"); }
    void on_room_start() override { note("room_start"); }
    void on_room_end() override { note("room_end"); }
    void on_game_end() override { note("game_end"); }
};

struct World : ::testing::Test {
    eng::Registry reg;
    eng::Rooms rooms;
    eng::SpriteBank sprites;
    std::unique_ptr<headless::Harness> h;

    void SetUp() override {
        journal.clear();
        hooks.clear();
        reg.add_group("grp");
        for (const char* n : {"a", "b", "c", "d"}) reg.add<Probe>(n, {.parent = "grp"});
        reg.add<Probe>("p", {.persistent = true});
        reg.add<Probe>("x");
        eng::Sprite box;
        box.name = "spr_box";
        box.width = box.height = 100;
        box.origin_x = box.origin_y = 50;
        box.mask = eng::Box{0, 0, 100, 100};
        sprites.add(box);
        rooms.add(eng::RoomDef{.name = "one",
                               .layers = {{"back", 100}, {"front", 0}},
                               .instances = {{"a", 0, 0, "front"}, {"b", 0, 0, "back"}, {"p", 0, 0, "front"}},
                               .creation_code = [](eng::World& w) { w.create("c", 0, 0, "front"); }});
        rooms.add(eng::RoomDef{.name = "two", .layers = {{"front", 0}}, .instances = {{"d", 0, 0, "front"}}});
        rooms.add(eng::RoomDef{.name = "three", .layers = {{"only", 5}}});
        h = std::make_unique<headless::Harness>(reg, rooms, sprites);
    }
    std::vector<std::string> take() {
        auto j = journal;
        journal.clear();
        return j;
    }
};

using V = std::vector<std::string>;

TEST_F(World, EventJournalThroughStepsAlarmCreationRemovalAndRoomChange) {
    // Entering the first room: placed instances in order, creation code, then room start for all.
    h->world().start("one");
    EXPECT_EQ(take(), (V{"a:create", "b:create", "p:create", "c:create", "a:room_start", "b:room_start",
                         "p:room_start", "c:room_start"}));

    // Step 1: a arms its alarm for 2 steps and, in its step, creates x, which first runs in end step.
    // Draw goes by depth (back first), ties in creation order; the screen pass the same.
    hooks["a:begin"] = [](eng::Instance& i, const std::string&) {
        if (i.world().step_count() == 1) i.alarm[0] = 2;
    };
    hooks["a:step"] = [](eng::Instance& i, const std::string&) {
        if (i.world().step_count() == 1) i.world().create("x", 0, 0, "front");
    };
    h->step();
    EXPECT_EQ(take(), (V{"a:begin", "b:begin", "p:begin", "c:begin", "a:step", "x:create", "b:step", "p:step",
                         "c:step", "a:end", "b:end", "p:end", "c:end", "x:end", "b:draw", "a:draw", "p:draw",
                         "c:draw", "x:draw", "b:gui", "a:gui", "p:gui", "c:gui", "x:gui"}));

    // Step 2: the alarm fires between begin step and step.
    h->step();
    V two = take();
    ASSERT_GE(two.size(), 7u);
    EXPECT_EQ(V(two.begin(), two.begin() + 7),
              (V{"a:begin", "b:begin", "p:begin", "c:begin", "x:begin", "a:alarm0", "a:step"}));

    // Step 3: b removes every member of the group while looping over it, itself included; the
    // removed get their destroy and clean-up at once and no further events.
    hooks["b:step"] = [](eng::Instance& i, const std::string&) {
        i.world().for_each("grp", [](eng::Instance& m) { m.destroy(); });
    };
    h->step();
    EXPECT_EQ(take(), (V{"a:begin", "b:begin", "p:begin", "c:begin", "x:begin", "a:step", "b:step", "a:destroy",
                         "a:clean_up", "b:destroy", "b:clean_up", "c:destroy", "c:clean_up", "p:step", "x:step",
                         "p:end", "x:end", "p:draw", "x:draw", "p:gui", "x:gui"}));
    hooks.clear();

    // Step 4: a room change asked in the step happens at its end: room end for all, the
    // non-persistent leave (clean-up, no destroy), the new room's instances, room start for all.
    hooks["x:step"] = [](eng::Instance& i, const std::string&) { i.world().goto_room("two"); };
    h->step();
    V four = take();
    auto change = std::find(four.begin(), four.end(), "p:room_end");
    ASSERT_NE(change, four.end());
    EXPECT_EQ(V(change, four.end()),
              (V{"p:room_end", "x:room_end", "x:clean_up", "d:create", "p:room_start", "d:room_start"}));
    EXPECT_TRUE(h->world().in_room("two"));
    EXPECT_EQ(h->world().count("p"), 1);
}

TEST_F(World, RoomChangeOrderKeepsPersistentAndSkipsPlacedDuplicate) {
    h->world().start("one");
    take();
    h->world().goto_room("two");
    h->world().goto_room("one");  // the last request wins
    h->step();
    V j = take();
    // After the draws: room end for all, the non-persistent leave, placed instances (p lives
    // already and is not made again), creation code, room start.
    auto first_end = std::find(j.begin(), j.end(), "a:room_end");
    ASSERT_NE(first_end, j.end());
    EXPECT_EQ(V(first_end, j.end()),
              (V{"a:room_end", "b:room_end", "p:room_end", "c:room_end", "a:clean_up", "b:clean_up", "c:clean_up",
                 "a:create", "b:create", "c:create", "p:room_start", "a:room_start", "b:room_start",
                 "c:room_start"}));
    EXPECT_EQ(h->world().count("p"), 1);
}

TEST_F(World, InstanceMadeDuringRoomStartGetsNoRoomStartOfItsOwn) {
    hooks["p:room_start"] = [](eng::Instance& i, const std::string&) { i.world().create("x", 0, 0, "front"); };
    h->world().start("one");
    V j = take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "x:create"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "x:room_start"), 0);
}

TEST_F(World, HandlesOfRemovedInstancesYieldNothing) {
    h->world().start("one");
    eng::Instance* a = h->world().first("a");
    eng::Handle ha = a->handle();
    EXPECT_EQ(h->world().get(ha), a);
    a->destroy();
    a->destroy();  // a second removal does nothing
    EXPECT_EQ(h->world().get(ha), nullptr);
    EXPECT_FALSE(h->world().exists("a"));
    EXPECT_EQ(h->world().count("grp"), 2);  // b and c
    h->step();                                // memory freed, slot reused by the next creation
    eng::Instance* n = h->world().create("a", 0, 0, "front");
    EXPECT_EQ(h->world().get(ha), nullptr);
    EXPECT_EQ(h->world().get(n->handle()), n);
}

TEST_F(World, CreationValuesAreSetBeforeTheCreateEvent) {
    h->world().start("one");
    double seen = -1;
    hooks["x:create"] = [&seen](eng::Instance& i, const std::string&) { seen = i.image_xscale; };
    auto* x = h->world().create("x", 10, 20, "front", [](eng::Instance& i) { i.image_xscale = 0.75; });
    EXPECT_EQ(seen, 0.75);
    EXPECT_EQ(x->x, 10);
    EXPECT_EQ(x->depth, 0);
}

TEST_F(World, CreatingOnAMissingLayerFailsLoudly) {
    h->world().start("one");
    EXPECT_THROW(h->world().create("x", 0, 0, "nowhere"), std::logic_error);
    EXPECT_THROW(h->world().create("grp", 0, 0, "front"), std::logic_error);  // a group has no factory
}

TEST_F(World, PersistentInstanceBringsItsLayerIntoARoomWithoutIt) {
    h->world().start("one");
    h->world().goto_room("three");
    h->step();
    EXPECT_TRUE(h->world().has_layer("front"));
    EXPECT_EQ(h->world().layer_depth("front"), 0);
}

TEST_F(World, GameEndRunsGameEndThenCleanUpOnce) {
    h->world().start("one");
    take();
    h->world().end_game();
    EXPECT_EQ(take(), (V{"a:game_end", "b:game_end", "p:game_end", "c:game_end", "a:clean_up", "b:clean_up",
                         "p:clean_up", "c:clean_up"}));
    EXPECT_FALSE(h->world().exists("p"));
}

TEST_F(World, AlarmSetToOneFiresNextStepOnlyOnce) {
    h->world().start("one");
    h->world().first("a")->alarm[3] = 1;
    h->step();
    h->step();
    V j = take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "a:alarm3"), 1);
    EXPECT_EQ(h->world().first("a")->alarm[3], -1);
}

TEST_F(World, AnimationAdvancesBySpeedTimesRateAndWraps) {
    h->world().start("one");
    eng::Sprite anim;
    anim.name = "spr_anim";
    anim.width = anim.height = 10;
    anim.frames = 4;
    anim.fps = 30;  // half a frame per step
    sprites.add(anim);
    auto* x = h->world().create("x", 0, 0, "front");
    x->sprite = &sprites.get("spr_anim");
    x->image_speed = 2;  // one frame per step
    h->run(5);
    EXPECT_NEAR(x->image_index, 1, 1e-9);
    EXPECT_EQ(x->frame(), 1);
    x->image_speed = -1;
    h->run(3);
    EXPECT_NEAR(x->image_index, 3.5, 1e-9);  // 1 - 1.5 wraps below zero
}

TEST_F(World, CollisionUsesTheMaskWithOriginScaleAndMirroring) {
    h->world().start("one");
    auto* x = h->world().create("x", 500, 500, "front");
    x->sprite = &sprites.get("spr_box");  // 100 x 100, origin in the middle
    EXPECT_TRUE(x->contains_point(450, 450));
    EXPECT_FALSE(x->contains_point(550, 500));  // the right edge is outside
    x->image_xscale = -2;                        // mirrored and doubled: 400..600
    EXPECT_TRUE(x->contains_point(401, 500));
    EXPECT_EQ(h->world().instance_at_point(599, 549, "x"), x);
    EXPECT_EQ(h->world().instance_in_rect(600, 0, 700, 700, "x"), nullptr);
    EXPECT_EQ(h->world().instance_in_rect(0, 0, 400, 450, "x"), x);  // rectangle edges included
    auto* y = h->world().create("x", 690, 500, "front");
    y->sprite = x->sprite;
    EXPECT_EQ(h->world().instance_meeting(*x, "x"), nullptr);  // 600 vs 640: apart
    y->x = 649;
    EXPECT_EQ(h->world().instance_meeting(*x, "x"), y);
    EXPECT_EQ(h->world().instance_meeting(*y, "x"), x);
}

}  // namespace

namespace {

// Journals the pieces of work around the events of the probes.
class WorkProbe : public eng::WorkListener {
public:
    void work_started() override { journal.push_back("work:started"); }
    void work_finished() override { journal.push_back("work:finished"); }
};

TEST_F(World, ListenersHearEachPieceOfWorkAroundAllItsEvents) {
    WorkProbe probe;
    h->world().add_work_listener(probe);
    h->world().start("one");
    V entered = take();
    EXPECT_EQ(entered.front(), "work:started");
    EXPECT_EQ(entered.back(), "work:finished");

    // The room change is part of the step that asked for it.
    hooks["a:step"] = [](eng::Instance& i, const std::string&) { i.world().goto_room("two"); };
    h->step();
    V stepped = take();
    EXPECT_EQ(stepped.front(), "work:started");
    EXPECT_EQ(stepped.back(), "work:finished");
    EXPECT_EQ(std::count(stepped.begin(), stepped.end(), "work:finished"), 1);
    EXPECT_NE(std::find(stepped.begin(), stepped.end(), "d:room_start"), stepped.end());
    hooks.clear();

    // Work begun inside work (the game closed from an event) is part of the outer piece.
    hooks["d:step"] = [](eng::Instance& i, const std::string&) { i.world().end_game(); };
    h->step();
    V closed = take();
    EXPECT_EQ(std::count(closed.begin(), closed.end(), "work:started"), 1);
    EXPECT_EQ(closed.back(), "work:finished");
    hooks.clear();

    h->world().remove_work_listener(probe);
    h->step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "work:finished"), 0);
}

TEST_F(World, AStepThatThrowsStillFinishesItsWork) {
    WorkProbe probe;
    h->world().add_work_listener(probe);
    h->world().start("one");
    take();
    hooks["a:step"] = [](eng::Instance&, const std::string&) { throw std::runtime_error("broken"); };
    EXPECT_THROW(h->step(), std::runtime_error);
    EXPECT_EQ(take().back(), "work:finished");
    h->world().remove_work_listener(probe);
}

}  // namespace
