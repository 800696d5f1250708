// The three offers granted at once for a tap: the round's one continue (on the round-end
// overlay), the double coins on the game-over screen and the daily coins in the coin room.
#pragma once

#include "shell/game.hpp"
#include "shell/press_pattern.hpp"

namespace game {

// The round-end overlay, created by a loss while the heart is spent.
class obj_adofzo : public GameObject {
public:
    void on_create() override;
    void on_destroy() override;
    void on_draw(eng::Canvas& c) override;
};

class obj_closead : public GameObject {
public:
    bool buttonfix = false;
    void on_create() override;
    void on_step() override;
};

// The continue in the game room, the daily claim elsewhere.
class obj_adbutton : public GameObject {
public:
    PressPattern press;
    void on_create() override;
    void on_step() override;
    bool counting_down() const { return press.verslomeraan; }

private:
    void grant_continue();
    void grant_daily_coins();
};

class obj_adbutton2munten : public GameObject {
public:
    PressPattern press;
    bool vergroten = true;
    int kans = 1;
    void on_create() override;
    void on_step() override;
    void on_end_step() override;

private:
    void pulse();
    void grant();
};

// Counts one reward: "aantalads" + 1 stored and read back, plus the three reward increments.
// `also` sets further values in the same save.
void count_reward(Game& game, std::initializer_list<std::pair<std::string_view, double>> also = {});

void register_reward_offers(eng::Registry& reg);

}  // namespace game
