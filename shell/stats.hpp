// The statistics page: nine lifetime figures of the player, one per row, over the page's
// picture, and the back button in its top-left corner (the back key does the same).
#pragma once

#include <span>
#include <string>

#include "shell/game.hpp"

namespace game {

// The net's sideways distance: metres below 10000, else kilometres ("9999.50m", "12.35km").
std::string distance_text(double distance);
// Steps spent in rounds, 60 a second: seconds, minutes from 3600 on, hours from 216000 on
// ("1.50 Sec", "1 Min", "1.50Uur").
std::string time_text(double steps);

struct StatsRow {
    const char* label;  // each ends in a colon and two spaces; the value follows at once
    double Globals::*value;
    std::string (*text)(double value);
};
// Top to bottom.
std::span<const StatsRow> stats_rows();
std::string stats_row_text(const StatsRow& row, const Globals& g);

// Where the rows stand and how large; one scale for every row, so the longest fits the view.
constexpr double kStatsRowX = 200, kStatsRowTop = 200, kStatsRowGap = 150, kStatsRowScale = 0.8;

class obj_stats : public GameObject {
public:
    static constexpr const char* kName = "obj_stats";

    eng::Colour goud = 43750;

    void on_draw(eng::Canvas& c) override;
    void on_draw_gui(eng::Canvas& c) override;
};

// Acts at once on the release, and on the back key.
class obj_knop_teruguitstats : public GameObject {
public:
    static constexpr const char* kName = "obj_knop_teruguitstats";

    void on_create() override { image_speed = 0; }
    void on_end_step() override;

private:
    void go_home();
};

void register_stats(eng::Registry& reg);

}  // namespace game
