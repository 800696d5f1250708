// What each room needs of a backend that makes art and sound ahead of use: the art pieces it
// draws, the sounds it plays and the rooms one move away (a tap, a key or the game's own room
// change). A backend prepares a room's needs and its neighbours' before they show, and lets go
// of the rest. The table lives in assets/room_plan.json; the room_plan tool writes it from runs
// of every room, and a test fails when a room draws or plays something its row lacks.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/sprites.hpp"

namespace eng {

// The art file a frame of a sprite is drawn from: every frame from the one file, or each from
// its own (frames past the last file use the last).
int art_file_of(const Sprite& s, int frame);
// A piece's name in the table: the sprite's name, with "/N" for file N of a sprite whose frames
// are separate files.
std::string art_piece_name(const Sprite& s, int frame);
// The sprite and file a piece's name stands for; throws std::runtime_error on a name that
// names no sprite or file of the bank.
std::pair<const Sprite*, int> find_art_piece(const SpriteBank& bank, std::string_view name);

// What a room will need that only the save shows (a chosen backdrop, a chosen tune), beside what
// the plan lists: a backend that makes a room's art and sound ahead adds it to the room's row.
// Each call replaces what was said for that room before.
class RoomNeeds {
public:
    virtual ~RoomNeeds() = default;
    virtual void will_draw(const std::string& room, const std::vector<std::pair<const Sprite*, int>>& frames) = 0;
    virtual void will_play(const std::string& room, const std::vector<std::string>& sounds) = 0;
};

class RoomPlan {
public:
    struct Row {
        std::set<std::string> art;     // piece names: drawn in the room's first steps
        std::set<std::string> sounds;  // sound names
        std::set<std::string> next;    // rooms one move away
        std::set<std::string> later;   // piece names: drawn only after the first steps
        // Everything the room draws, first steps or later.
        bool draws(const std::string& piece) const { return art.contains(piece) || later.contains(piece); }
    };

    // The steps after a room is entered whose art must be ready before it shows. A room draws
    // its whole opening screen on its first step; the next art any room draws is a pressed
    // button on the fifth (a tap as soon as the home screen shows), and then nothing new
    // before the second second (the shop's shadows, the first falling snacks). The rest can be
    // made once the room is entered, while these run.
    static constexpr int first_steps = 5;

    // {"rooms": {"rm_x": {"art": [...], "later": [...], "sounds": [...], "next": [...]}, ...}}. Throws
    // std::runtime_error naming the file when it cannot be read.
    static RoomPlan load(const std::filesystem::path& file);
    void save(const std::filesystem::path& file) const;

    const Row* find(std::string_view room) const;
    Row& row(const std::string& room) { return rooms_[room]; }
    const std::map<std::string, Row, std::less<>>& rooms() const { return rooms_; }
    // The room and the rooms one move away, the room first; just the room when the table lacks it.
    std::vector<std::string> near(std::string_view room) const;

private:
    std::map<std::string, Row, std::less<>> rooms_;
};

}  // namespace eng
