/*
 * Shows lifetime figures as rows of text over a picture, with a button that leads back home. Each
 * row couples a label, a pointer to a member of Globals and a formatting function, so drawing just
 * walks the table and reads the current values. A new figure needs a row there and no drawing
 * code.
 */
#include "shell/stats.hpp"

#include <array>

#include "engine/input.hpp"

namespace game {

// The limit itself already counts as kilometres: 10000 is divided to 10, while 9999.5 stays in
// metres.
std::string distance_text(double distance) {
    if (distance < 10000) return eng::number_to_text(distance) + "m";
    return eng::number_to_text(distance / 1000) + "km";
}

// The tests run from small to large, so each needs just its upper bound. At 60 steps a second,
// 3600 steps are a minute and 216000 (60 * 3600) an hour; 90 steps give 1.5 seconds.
std::string time_text(double steps) {
    if (steps < 3600) return eng::number_to_text(steps / 60) + " Sec";
    if (steps < 216000) return eng::number_to_text(steps / 3600) + " Min";
    return eng::number_to_text(steps / 216000) + "Uur";
}

namespace {
// Gives number_to_text the exact signature that StatsRow's function pointer asks for.
std::string plain(double value) {
    return eng::number_to_text(value);
}
}  // namespace

// clang-format off
std::span<const StatsRow> stats_rows() {
    static constexpr std::array<StatsRow, 9> rows = {{
        {"Totaal gevangen broodjes:  ", &Globals::gevangentotaal, plain},
        {"Afstand afgelegd met netten:  ", &Globals::distancetraveld, distance_text},
        {"Potjes gespeeld:  ", &Globals::aantalgamesgespeeld, plain},
        {"Keren opgestart:  ", &Globals::aantalspelopstarten, plain},
        {"Beloningen ontvangen:  ", &Globals::aantalads, plain},
        {"Ballonnen geknapt:  ", &Globals::aantalballonnen, plain},
        {"Punten ooit gehaald:  ", &Globals::puntentotaal, plain},
        {"Munten totaal:  ", &Globals::muntentotaal, plain},
        {"Tijd gespeeld:  ", &Globals::tijdgespeeld, time_text},
    }};
    // The array is static, so the span stays valid after the return.
    return rows;
}
// clang-format on

std::string stats_row_text(const StatsRow& row, const Globals& g) {
    return row.label + row.text(g.*row.value);
}

void obj_stats::on_draw(eng::Canvas& c) {
    c.sprite(world().sprites().get("spr_stats"), 0, 0, 0);
}

void obj_stats::on_draw_gui(eng::Canvas& c) {
    c.set_font("fnt_fortnight4");
    c.set_colour(goud);
    c.set_alpha(1);
    c.set_halign(eng::HAlign::left);
    // Nine rows, 150 apart from 200, put the last one at 1400.
    double y = kStatsRowTop;
    for (const StatsRow& row : stats_rows()) {
        c.text(kStatsRowX, y, stats_row_text(row, g()), kStatsRowScale, kStatsRowScale);
        y += kStatsRowGap;
    }
}

void obj_knop_teruguitstats::go_home() {
    world().goto_room("rm_home");
    play_effect("snd_button", 1);
}

void obj_knop_teruguitstats::on_end_step() {
    x = 0;
    y = 0;
    if (released_over()) {
        go_home();
        // Leaving here keeps a release and a back key in the same step from changing rooms and
        // playing the sound twice.
        return;
    }
    image_index = pointer_over() ? 1 : 0;
    if (input().key_pressed(eng::key_back)) go_home();
}

void register_stats(eng::Registry& reg) {
    reg.add<obj_stats>(obj_stats::kName);
    reg.add<obj_knop_teruguitstats>(obj_knop_teruguitstats::kName, {.sprite = "spr_knop_terug"});
}

}  // namespace game
