// Writes the room plan: per room, the art pieces it draws, the sounds it plays and the rooms one
// move away, as the survey of every room saw them (see tools/room_survey.hpp).
//
//   room_plan [--out FILE]     (default: the source tree's assets/room_plan.json)
//
// Art and sounds are written as the survey saw them. The rooms one move away are the survey's
// and those the file already lists: a move the survey cannot make (a second tap, in a menu or a
// popup) is written into the file by hand and kept; take one out by hand as well.
#include <filesystem>
#include <iostream>

#include "engine/room_plan.hpp"
#include "tools/room_survey.hpp"

int main(int argc, char** argv) {
    std::filesystem::path out = std::filesystem::path(KW_ASSET_DIR) / "room_plan.json";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::cerr << "usage: room_plan [--out FILE]\n";
            return 2;
        }
    }
    try {
        tools::RoomSurvey survey;
        survey.run();
        eng::RoomPlan plan = survey.seen();
        std::error_code ec;
        const eng::RoomPlan before = std::filesystem::exists(out, ec) ? eng::RoomPlan::load(out) : eng::RoomPlan{};
        for (const auto& [room, row] : before.rooms())
            if (game::rooms().find(room))
                for (const std::string& n : row.next)
                    if (game::rooms().find(n)) plan.row(room).next.insert(n);
        plan.save(out);
        std::cout << "room_plan: " << plan.rooms().size() << " rooms written to " << out.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "room_plan: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
