// The hub's ways into the shop rooms: the room buttons (the family obj_rmgo, one member per
// category page) and the coin tile to the coin room. Both act by the press pattern.
#pragma once


#include "shell/game.hpp"
#include "shell/press_pattern.hpp"

namespace game {

struct RoomButtonRow {
    const char* name;
    const char* rm;  // the target room
};

class obj_rmgo : public GameObject {
public:
    explicit obj_rmgo(const RoomButtonRow& row) : rm(row.rm) {}
    const char* rm;
    PressPattern press;

    void on_create() override { image_speed = 0; }
    void on_step() override;
};

class obj_gotormmunten : public GameObject {
public:
    PressPattern press;

    void on_create() override { image_speed = 0; }
    void on_step() override;
};

void register_room_buttons(eng::Registry& reg);

}  // namespace game
