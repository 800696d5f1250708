// The tune page's preview buttons (the group Parent_playsound): a tap plays the row's tune, again
// and again, until a second tap, another preview or leaving the page stops it. They play
// whatever the music setting says and keep the shop music quiet meanwhile.
#pragma once

#include <string>

#include "shell/game.hpp"
#include "shell/press_pattern.hpp"

namespace game {

constexpr const char* Parent_playsound = "Parent_playsound";

class PlaySound : public GameObject {
public:
    explicit PlaySound(std::string sound) : liedje(std::move(sound)) {}
    const std::string liedje;  // its tune
    bool liedjeaan = false;    // on
    PressPattern press;

    void on_create() override { image_speed = 0; }
    void on_step() override;
    void on_room_end() override { quiet(); }

private:
    void quiet();
};

void register_tune_previews(eng::Registry& reg);

}  // namespace game
