// Runs every room of the game headless and notes, per room, the art pieces it draws (in its
// first steps after it is entered, or only later), the sounds it plays and the rooms the game
// moves to from it: each room entered from the intro for a while; each of its instances tapped
// once, and its back key pressed, each in a fresh run; and the bot playing rounds from the
// start. The room plan (assets/room_plan.json) is written from it by the room_plan tool, and a
// test holds the table to it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/input.hpp"
#include "engine/room_plan.hpp"
#include "tools/bot.hpp"
#include "tools/game_runner.hpp"

namespace tools {

struct SurveyOptions {
    int stay = 600;        // steps in each room entered from the intro
    int before_tap = 60;   // steps in a room before one of its instances is tapped
    int after_tap = 240;   // steps watched after the tap
    long play = 20000;     // steps of the bot's play from the start, per seed and choice
    std::vector<std::uint64_t> seeds = {1, 2, 3};
};

class RoomSurvey {
public:
    explicit RoomSurvey(SurveyOptions o = {}) : o_(std::move(o)) {}

    // All runs; what they saw is in seen(). `next` holds only the moves the game made itself.
    void run() {
        for (const eng::RoomDef& r : game::rooms().all()) {
            visit(r.name, [&](GameRunner& g) { watch(g, o_.stay); });
            visit(r.name, [&](GameRunner& g) {
                watch(g, 1);
                g.h.key(eng::key_back);
                watch(g, o_.after_tap);
            });
            // A page taller than the view is looked at a part at a time, as its scrolling shows it.
            const int vh = RunnerOptions{}.view_height;
            const int bottom = std::max(0, (r.height > 0 ? r.height : vh) - vh);
            for (int at = 0;; at = std::min(bottom, at + kPageStep)) {
                const std::size_t targets = tap_targets(r.name, at).size();
                for (std::size_t k = 0; k < targets; ++k)
                    visit(r.name, [&](GameRunner& g) {
                        settle(g, at);
                        const auto spots = targets_in_view(g.world());
                        if (k >= spots.size()) return;
                        g.h.tap(spots[k].first, spots[k].second);
                        watch(g, o_.after_tap);
                    });
                if (at == bottom) break;
            }
        }
        for (std::uint64_t seed : o_.seeds)
            for (bool take : {false, true}) {
                GameRunner g(RunnerOptions{.seed = seed});
                g.start();
                in_room_.clear();
                Player bot(g.world(), PlayerOptions{3, take, 120});
                for (long i = 0; i < o_.play; ++i) {
                    bot.act();
                    watch(g, 1);
                }
            }
        for (const auto& [room, row] : seen_.rooms())
            std::erase_if(seen_.row(room).later, [&](const std::string& piece) { return row.art.contains(piece); });
    }

    const eng::RoomPlan& seen() const { return seen_; }

private:
    // A fresh game, out of the intro into the room as the snapshot tool goes, then `then`.
    void visit(const std::string& room, const std::function<void(GameRunner&)>& then) {
        GameRunner g;
        g.start();
        in_room_.clear();
        watch(g, 2);
        g.world().destroy_all("obj_starter");
        g.world().goto_room(room);
        watch(g, 1, false);  // the survey's own move is not the game's
        then(g);
    }

    // A while in the room, with the update notice a first start shows there closed, as a player
    // closes it before anything else.
    // Then the page is shown from `scrolled` down.
    void settle(GameRunner& g, int scrolled) {
        watch(g, o_.before_tap);
        if (g.g().showlog)
            if (eng::Instance* cross = g.world().first("obj_kruisjelog")) {
                const eng::Box b = cross->bbox();
                g.h.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
                watch(g, o_.before_tap);
            }
        if (scrolled > 0) {
            g.world().camera().y = scrolled;
            watch(g, 2);
        }
    }

    // The middle of each instance's box that lies in the view, in view coordinates.
    static std::vector<std::pair<double, double>> targets_in_view(eng::World& w) {
        std::vector<std::pair<double, double>> out;
        const eng::Camera& cam = w.camera();
        for (const eng::ObjectType& t : game::registry().all()) {
            if (t.parent) continue;  // each instance once, under its type's root
            for (eng::Instance* i : w.instances_in_rect(cam.x, cam.y, cam.x + cam.width, cam.y + cam.height, t.name)) {
                if (!i->visible) continue;
                const eng::Box b = i->bbox();
                const double x = (b.left + b.right) / 2 - cam.x, y = (b.top + b.bottom) / 2 - cam.y;
                if (x >= 0 && y >= 0 && x < cam.width && y < cam.height) out.emplace_back(x, y);
            }
        }
        return out;
    }

    std::vector<std::pair<double, double>> tap_targets(const std::string& room, int scrolled) {
        std::vector<std::pair<double, double>> spots;
        visit(room, [&](GameRunner& g) {
            settle(g, scrolled);
            spots = targets_in_view(g.world());
        });
        return spots;
    }

    // `steps` steps, each frame's art noted under the room it showed (as first art in the room's
    // first steps since it was entered) and each sound under the room it was played in.
    void watch(GameRunner& g, int steps, bool moves_count = true) {
        eng::World& w = g.world();
        for (int i = 0; i < steps; ++i) {
            const std::string shown = w.room_name();
            if (shown != in_room_) in_room_ = shown, steps_in_ = 0;
            g.h.step();
            eng::RoomPlan::Row& row = seen_.row(shown);
            std::set<std::string>& drawn = steps_in_ < eng::RoomPlan::first_steps ? row.art : row.later;
            for (const headless::DrawCall& c : g.h.canvas.calls())
                if (!c.sprite.empty()) drawn.insert(eng::art_piece_name(w.sprites().get(c.sprite), c.frame));
            ++steps_in_;
            for (const headless::SoundCall& c : g.h.sound->calls())
                if (c.op == "play") seen_.row(c.room).sounds.insert(c.sound);
            g.h.sound->clear_calls();
            if (moves_count && w.room_name() != shown) row.next.insert(w.room_name());
        }
    }

    static constexpr int kPageStep = 1200;

    SurveyOptions o_;
    eng::RoomPlan seen_;
    std::string in_room_;  // the room the runner shows, and the steps since it was entered
    int steps_in_ = 0;
};

}  // namespace tools
