// The game's one persistent controller: made once in the first room, it builds the save object,
// loads the stored state into the globals, counts the start, resets the daily claims and opens
// the start-up gate; then it carries out each room's duties every step, starts and ends rounds,
// stores a round cut short by closing the app, and draws the home and game-over texts.
#pragma once

#include "shell/game.hpp"

namespace game {

class obj_game : public GameObject {
public:
    static constexpr const char* kName = "obj_game";

    double Highscore = 0;          // best score
    bool highscore = false;        // a new best was made at this game-over visit; its tune is to play
    bool vuurwerk = false;         // fireworks on the game-over screen
    double vuurwerktimer = 120;
    double raketpuntenlimit = 20;  // catches until the next burning-snack warning
    double ballontimer = 1200;     // steps until the next red balloon
    double eventtimer = 180;       // calm left after a disco
    double verkregenmuntenfix = 0; // 1 once the round's coins were credited at this visit
    double framefix = 0;           // Escape toggle guard within one step

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_game_end() override;
    void on_draw(eng::Canvas& c) override;
    void on_draw_gui(eng::Canvas& c) override;

private:
    // Creation, in its order.
    void make_save_object();
    void read_stored_values();
    void count_owned_items();
    void count_start();
    void daily_reset();

    // Step duties, in their order.
    void back_key_in_catalogue_rooms();
    void game_over_duties();
    void coin_credit();
    void home_duties();
    void game_room_duties();
    void escape_key();
    void new_best_score();
    void game_over_tunes();
    void fireworks();
    void power_up_timer();
    void red_balloon();
    void burning_snack_warning();
    void calm_after_disco();
    void firework_at_random_place(eng::Colour colour);

    void start_round_room();
    void store_round_at_app_end();
    void draw_home(eng::Canvas& c);
    void draw_game_over(eng::Canvas& c);
};

// A button that leaves a round or the game-over screen: its click, and the round's points and
// coins dropped (the next game-over screen credits its own coins again).
void drop_round_score(GameObject& button);

// The sideways shift of the game-over "Highscore: " line for a new best, by its digits.
double highscore_shift(double best, double current_shift, double view_width);

}  // namespace game
