// The topmost-in-rectangle query: in a draw pass it answers from an index of the members, and
// the answers are those of a walk over them whatever is made or removed meanwhile; a member that
// moves while the pass relies on its indexed place is reported.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/world.hpp"
#include "platform/headless/harness.hpp"

namespace {

// Runs the test's hook in its draw.
class Querier : public eng::Instance {
public:
    std::function<void(eng::World&)> in_draw;
    void on_draw(eng::Canvas&) override {
        if (in_draw) in_draw(world());
    }
};

struct Rect {
    double x1, y1, x2, y2;
};

// What the query must give: the least y among those the plain rectangle query finds, in
// creation order, the first of equal ones.
eng::Instance* walked(const eng::World& w, const Rect& r) {
    eng::Instance* top = nullptr;
    for (eng::Instance* i : w.instances_in_rect(r.x1, r.y1, r.x2, r.y2, "grp"))
        if (!top || i->y < top->y) top = i;
    return top;
}

// Corners on and around the members' edges, each also given the other way round.
std::vector<Rect> rects() {
    std::vector<Rect> out;
    for (double x : {-200.0, 0.0, 49.5, 100.0, 250.0, 600.0})
        for (double y : {-400.0, -50.0, 0.0, 50.0, 100.0, 150.0, 220.0, 400.0})
            for (double w : {0.0, 100.0, 260.0})
                for (double h : {0.0, 100.0, 1300.0}) {
                    out.push_back({x, y, x + w, y + h});
                    out.push_back({x + w, y + h, x, y});
                }
    return out;
}

struct Member {
    const char* type;
    double x, y;
    const char* sprite = "spr_box";  // "" for none
    double xscale = 1, yscale = 1;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TopmostQuery : ::testing::Test {
    eng::Registry reg;
    eng::Rooms rooms;
    eng::SpriteBank sprites;
    std::unique_ptr<headless::Harness> h;
    Querier* q = nullptr;

    void SetUp() override {
        reg.add_group("grp");
        reg.add<eng::Instance>("a", {.parent = "grp"});
        reg.add<eng::Instance>("b", {.parent = "grp"});
        reg.add<Querier>("q");
        // 100 x 100 about its middle; 40 x 300 hanging from its top middle.
        sprites.add(eng::Sprite{.name = "spr_box", .width = 100, .height = 100, .origin_x = 50, .origin_y = 50,
                                .mask = eng::Box{0, 0, 100, 100}});
        sprites.add(eng::Sprite{.name = "spr_tall", .width = 40, .height = 300, .origin_x = 20, .origin_y = 0,
                                .mask = eng::Box{0, 0, 40, 300}});
        rooms.add(eng::RoomDef{.name = "r", .layers = {{"back", 100}, {"front", 0}}});
    }
    void start(headless::HarnessOptions options = {}) {
        h = std::make_unique<headless::Harness>(reg, rooms, sprites, options);
        w().start("r");
        q = w().create_as<Querier>("q", 0, 0, "front");
    }
    eng::World& w() { return h->world(); }
    eng::Instance* make(const Member& m) {
        eng::Instance* i = w().create(m.type, m.x, m.y, "back");
        i->sprite = *m.sprite ? &sprites.get(m.sprite) : nullptr;
        i->image_xscale = m.xscale;
        i->image_yscale = m.yscale;
        return i;
    }
    // Every rectangle asked both ways; the mismatches, described.
    std::vector<std::string> compare(const std::string& when) {
        std::vector<std::string> out;
        for (const Rect& r : rects()) {
            eng::Instance* got = w().topmost_in_rect(r.x1, r.y1, r.x2, r.y2, "grp");
            eng::Instance* want = walked(w(), r);
            if (got == want) continue;
            std::ostringstream s;
            s << when << ": (" << r.x1 << ", " << r.y1 << ", " << r.x2 << ", " << r.y2 << ") gave "
              << (got ? got->y : kNaN) << " for " << (want ? want->y : kNaN);
            out.push_back(s.str());
        }
        return out;
    }
};

// Done in the draw between two rounds of queries; `made` holds the members in creation order.
using Meanwhile = std::function<void(TopmostQuery&, std::vector<eng::Instance*>& made)>;

struct Case {
    const char* name;
    std::vector<Member> members;
    std::vector<Meanwhile> meanwhile;
};

Meanwhile create(Member m) {
    return [m](TopmostQuery& t, std::vector<eng::Instance*>& made) { made.push_back(t.make(m)); };
}
Meanwhile destroy(std::size_t k) {
    return [k](TopmostQuery& t, std::vector<eng::Instance*>& made) { t.w().destroy(made.at(k)); };
}
Meanwhile both(Meanwhile first, Meanwhile second) {
    return [first, second](TopmostQuery& t, std::vector<eng::Instance*>& made) {
        first(t, made);
        second(t, made);
    };
}

TEST_F(TopmostQuery, InADrawPassItGivesWhatTheWalkGivesWhateverIsMadeOrRemoved) {
    const std::vector<Member> spread = {
        {"a", 0, 0}, {"a", 300, 200}, {"b", 500, -300}, {"a", 100, 600, "spr_tall"}, {"b", 100, 250}};
    std::vector<Member> row;  // more than a short sort keeps in order by chance
    for (int k = 0; k < 40; ++k) row.push_back({k % 2 ? "a" : "b", 600.0 - 15 * k, k % 3 ? 100.0 : 150.0});
    const std::vector<Case> cases = {
        {"apart", spread, {}},
        {"overlapping boxes, top edges in another order than y",
         {{"a", 100, 100},
          {"b", 120, 80},
          {"a", 90, 130, "spr_tall"},
          {"b", 100, 60, "spr_tall", 1, -1},  // hangs above its y
          {"a", 110, 95, "spr_box", 2, 0.5},
          {"b", 100, 40, "spr_box", -1, 3}},
         {}},
        {"the same y",
         {{"a", 0, 100}, {"b", 200, 100}, {"a", 100, 100}, {"b", 100, 100, "spr_tall"}, {"a", 100, 100}},
         {}},
        {"a row at two heights", row, {}},
        {"edges touching",  // boxes side by side and one below the other, on the rectangles' corners
         {{"a", 50, 100}, {"a", 150, 100}, {"b", 50, 200}, {"b", 150, 0}, {"a", 300, 100}, {"a", 200, 300}},
         {}},
        {"boxes without edges",
         {{"a", 100, 0, ""},
          {"a", 100, -10, "spr_box", 1, kNaN},
          {"b", 100, 30, "spr_box", 1, kInf},
          {"b", 0, 20, "spr_box", kInf, 1},
          {"a", 100, -kInf},
          {"a", 100, 90}},
         {}},
        {"made during the pass",
         spread,
         {both(create({"a", 100, -20}), create({"b", 100, 120})), create({"b", 300, -500, "spr_tall"}),
          create({"a", 100, -20})}},
        {"removed during the pass", spread, {destroy(0), both(destroy(4), destroy(1))}},
        {"made and removed during the pass",
         spread,
         {create({"a", 120, 10}), destroy(5), both(create({"b", 100, 0}), destroy(0)), destroy(6)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        std::vector<eng::Instance*> made;
        for (const Member& m : c.members) made.push_back(make(m));
        std::vector<std::string> wrong;
        q->in_draw = [&](eng::World&) {
            auto add = [&](const std::vector<std::string>& more) { wrong.insert(wrong.end(), more.begin(), more.end()); };
            add(compare("first"));
            for (std::size_t k = 0; k < c.meanwhile.size(); ++k) {
                c.meanwhile[k](*this, made);
                add(compare("after change " + std::to_string(k + 1)));
            }
        };
        h->step();
        EXPECT_TRUE(wrong.empty()) << wrong.size() << " wrong, the first: " << wrong.front();
        // Outside a draw pass it walks the members; the answers are the same.
        q->in_draw = nullptr;
        EXPECT_TRUE(compare("after the step").empty());
    }
}

TEST_F(TopmostQuery, AMemberMovedWhileItsPlaceIsIndexedFailsTheStepInStrictRuns) {
    using Move = std::function<void(eng::Instance&)>;
    const std::vector<std::pair<const char*, Move>> moves = {
        {"down", [](eng::Instance& i) { i.y += 1; }},
        {"across", [](eng::Instance& i) { i.x -= 0.5; }},
        {"scaled", [](eng::Instance& i) { i.image_yscale = 2; }},
        {"another sprite", [this](eng::Instance& i) { i.sprite = &sprites.get("spr_tall"); }},
        {"no sprite", [](eng::Instance& i) { i.sprite = nullptr; }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        start();
        make({"a", 100, 100});
        eng::Instance* second = make({"b", 400, 100});
        q->in_draw = [&](eng::World& w) {
            w.topmost_in_rect(0, 0, 1000, 1000, "grp");
            move(*second);
        };
        try {
            h->step();
            ADD_FAILURE() << "not reported";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("an instance of b moved during a draw pass"), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(TopmostQuery, OnlyAMoveAfterTheFirstQueryOfThePassCounts) {
    start();
    eng::Instance* m = make({"a", 100, 100});
    eng::Instance* gone = make({"a", 100, 300});
    q->in_draw = [&](eng::World& w) {
        m->y = 50;  // before the pass asks: indexed where it now stands
        EXPECT_EQ(w.topmost_in_rect(0, 0, 1000, 1000, "grp"), m);
        w.destroy(gone);
        gone->y = 900;  // a removed member is out of every query
    };
    EXPECT_NO_THROW(h->step());
}

TEST_F(TopmostQuery, ElsewhereAMoveIsLoggedOnceAndTheQueryWalksFromThen) {
    start(headless::HarnessOptions{.strict = false});
    eng::Instance* a = make({"a", 100, 100});
    eng::Instance* b = make({"b", 100, 200});
    eng::Instance* got = nullptr;
    q->in_draw = [&](eng::World& w) {
        w.topmost_in_rect(0, 0, 1000, 1000, "grp");
        b->y = 0;
    };
    h->step();
    ASSERT_EQ(h->log.calls.size(), 1u);
    EXPECT_NE(h->log.calls[0].find("an instance of b moved"), std::string::npos);
    // From now on the members' places are read as they are at each query.
    q->in_draw = [&](eng::World& w) {
        EXPECT_EQ(w.topmost_in_rect(0, -100, 1000, 1000, "grp"), b);
        a->y = -50;
        got = w.topmost_in_rect(0, -100, 1000, 1000, "grp");
    };
    h->step();
    EXPECT_EQ(got, a);
    EXPECT_EQ(h->log.calls.size(), 1u);
}

}  // namespace
