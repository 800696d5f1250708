// The pop-ups that grow and shrink at a random spot when coins, a present or a candy cane are
// won: one behaviour, one row each.
#pragma once

#include <array>

#include "shell/game.hpp"

namespace game {

constexpr const char* kCoinPopUp = "obj_muntverschijnen";
constexpr const char* kPresentPopUp = "obj_muntverschijnen_1";
constexpr const char* kCandyPopUp = "obj_snoepverschijn";

struct PopUpKind {
    const char* name;
    const char* sprite;
    double leven;   // at creation; grows by 3 a step
    double leven2;  // at creation; shrinks by 2 a step once grown
    double scale_per_unit;
    double grow_until;  // grows while leven is below this
    int frame;          // -1: chosen at creation (the coin pop-up)
};

const std::array<PopUpKind, 3>& pop_up_kinds();

class PopUp : public GameObject {
public:
    explicit PopUp(const PopUpKind& kind) : kind_(kind) {}
    double leven = 0;
    double leven2 = 0;
    bool toeter = false;      // creation value: a box bonus (the five-coin image)
    bool five_coins = false;  // the coin pop-up shows a five-coin award
    void on_create() override;
    void on_step() override;

private:
    void show_award();
    void scale_to(double units);
    const PopUpKind& kind_;
};

// A pop-up at a random spot of the coin area, on the layer "muntenoppak". A coin pop-up that shows
// a five-coin award the net's `fixmunten` marks spends that mark as it is made, so the award's
// size is read from the pop-up (`five_coins`), not from the net.
PopUp* pop_up(eng::World& world, const char* name, bool toeter = false);

void register_pop_ups(eng::Registry& reg);

}  // namespace game
