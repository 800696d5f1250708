// The stores of one step reach the save file in one write at the step's end, leaving exactly the
// file the stores one by one would; closing the app writes at once.
#include <cstring>
#include <functional>

#include "engine/files.hpp"
#include "flow/flow_fixture.hpp"
#include "save/save_test_support.hpp"
#include "shell/obj_game.hpp"

namespace {

using flow::Flow;

int g_save_writes = 0;
const eng::FileCalls kCountingCalls = [] {
    eng::FileCalls calls = eng::system_file_calls();
    calls.rename = [](const char* from, const char* to) {
        const char* name = std::strrchr(to, '/');
        if (name && std::strcmp(name, "/0save.ssave") == 0) ++g_save_writes;
        return eng::system_file_calls().rename(from, to);
    };
    return calls;
}();

// The whole files written while `work` runs.
int save_writes(const std::function<void()>& work) {
    eng::ScopedFileCalls counting(kCountingCalls);
    g_save_writes = 0;
    work();
    return g_save_writes;
}

// A round that ends with a new best, coins, candy canes and catches to book.
void finish_a_round(Flow& f) {
    game::Globals& g = f.g();
    g.points = f.r.controller()->Highscore + 25;
    g.verkregenmunten = 6;
    g.verkregencandycane = 2;
    g.aantalkaasbroodjesingame = 3;
    g.aantalballonneningame = 1;
    g.distancetraveld = 4.5;
}

struct GameOverVisit {
    int entry_writes = 0, first_step_writes = 0;
    std::string after_entry, after_first_step;  // the file's bytes
};

GameOverVisit visit_game_over(Flow& f) {
    GameOverVisit v;
    const auto file = f.r.h.save_dir() / "0save.ssave";
    f.into_landed_round();
    finish_a_round(f);
    f.w().goto_room("rm_highscore");
    v.entry_writes = save_writes([&] { f.r.h.step(); });
    v.after_entry = save_test::read_bytes(file);
    v.first_step_writes = save_writes([&] { f.r.h.step(); });
    v.after_first_step = save_test::read_bytes(file);
    return v;
}

TEST(Saving, EachGameOverStepWritesOnceWhatTheStoresOneByOneWould) {
    Flow held, one_by_one;
    one_by_one.w().remove_work_listener(one_by_one.r.game);  // every store writes at once
    const GameOverVisit a = visit_game_over(one_by_one);
    const GameOverVisit b = visit_game_over(held);
    EXPECT_EQ(a.entry_writes, 5);
    EXPECT_EQ(a.first_step_writes, 2);
    EXPECT_EQ(b.entry_writes, 1);
    EXPECT_EQ(b.first_step_writes, 1);

    // Same values, decoded, and the same bytes.
    EXPECT_EQ(save_test::snapshot(held.stored()), save_test::snapshot(one_by_one.stored()));
    EXPECT_EQ(b.after_entry, a.after_entry);
    EXPECT_EQ(b.after_first_step, a.after_first_step);
    const game::SaveFile s = held.stored();
    EXPECT_EQ(s.get_number("highscore"), held.g().points);
    EXPECT_EQ(s.get_number("aantalkaasbroodjes"), 3);
    EXPECT_EQ(s.get_number("munten"), held.g().munten);
}

TEST(Saving, ClosingTheAppDuringARoundWritesAtOnce) {
    Flow f;
    f.into_landed_round();
    f.g().points = 40;
    f.g().verkregenmunten = 4;
    const double coins = f.g().munten;
    EXPECT_EQ(save_writes([&] { f.w().end_game(); }), 1);
    const game::SaveFile s = f.stored();
    EXPECT_EQ(s.get_number("munten"), coins + 4);
    EXPECT_EQ(s.get_number("puntentotaal"), 40);
}

TEST(Saving, AStepWithoutStoresWritesNothing) {
    Flow f;
    f.into_landed_round();
    EXPECT_EQ(save_writes([&] { f.r.h.run(30); }), 0);
}

}  // namespace
