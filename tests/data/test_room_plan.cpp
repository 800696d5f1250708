// The room plan (assets/room_plan.json) against the rooms themselves: every piece of art a room
// draws, every sound it plays and every room the game moves to from it is in its row, the art
// of its first steps in its first list, and every entry names art, a sound and a room that
// exist. The window build makes ahead what the table lists (a neighbour's first art only), so a
// missing entry would be a stall the first time it shows.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/room_plan.hpp"
#include "platform/synth/synth.hpp"
#include "shell/game.hpp"
#include "tools/room_survey.hpp"

namespace {

const char* const kHowToMend = "run build/room_plan to write assets/room_plan.json again";

const eng::RoomPlan& checked_in() {
    static const eng::RoomPlan plan = eng::RoomPlan::load(std::filesystem::path(KW_ASSET_DIR) / "room_plan.json");
    return plan;
}

TEST(RoomPlan, HoldsWhatEveryRoomDrawsAndPlaysAndWhereItLeadsTo) {
    tools::RoomSurvey survey;
    survey.run();
    std::ostringstream missing;
    for (const auto& [room, seen] : survey.seen().rooms()) {
        const eng::RoomPlan::Row* row = checked_in().find(room);
        const eng::RoomPlan::Row none;
        const eng::RoomPlan::Row& have = row ? *row : none;
        const auto lacks = [&](const char* what, const std::set<std::string>& seen_here, const auto& holds) {
            for (const std::string& x : seen_here)
                if (!holds(x)) missing << "\n  " << room << " " << what << " " << x;
        };
        const auto in = [](const std::set<std::string>& list) {
            return [&list](const std::string& x) { return list.contains(x); };
        };
        lacks("draws in its first steps", seen.art, in(have.art));
        lacks("draws", seen.later, [&](const std::string& x) { return have.draws(x); });
        lacks("plays", seen.sounds, in(have.sounds));
        lacks("leads to", seen.next, in(have.next));
    }
    EXPECT_TRUE(missing.str().empty()) << "the room plan lacks:" << missing.str() << "\n" << kHowToMend;
}

TEST(RoomPlan, NamesOnlyRoomsArtAndSoundsThatExist) {
    const std::vector<std::string> names =
        synth::SoundBook::load(std::filesystem::path(KW_ASSET_DIR) / "sounds.json").names();
    const std::set<std::string> sounds(names.begin(), names.end());
    for (const auto& [room, row] : checked_in().rooms()) {
        EXPECT_TRUE(game::rooms().find(room)) << room << "; " << kHowToMend;
        for (const std::string& n : row.next) EXPECT_TRUE(game::rooms().find(n)) << room << " leads to " << n;
        for (const std::string& s : row.sounds) EXPECT_TRUE(sounds.contains(s)) << room << " plays " << s;
        for (const auto* list : {&row.art, &row.later})
            for (const std::string& a : *list)
                EXPECT_NO_THROW(eng::find_art_piece(game::sprites(), a)) << room << " draws " << a << "; " << kHowToMend;
    }
}

// A piece's name in the table: the sprite, with the file for a sprite drawn from several.
TEST(RoomPlan, NamesAPieceBySpriteAndFile) {
    const eng::Sprite& one_file = game::sprites().get("spr_wolk");
    const eng::Sprite& files = game::sprites().get("spr_background1");
    EXPECT_EQ(eng::art_piece_name(one_file, 2), "spr_wolk");
    EXPECT_EQ(eng::art_piece_name(files, 3), "spr_background1/3");
    EXPECT_EQ(eng::art_piece_name(files, 6 + 4), "spr_background1/4");  // frames wrap
    EXPECT_EQ(eng::find_art_piece(game::sprites(), "spr_background1/3"), std::make_pair(&files, 3));
    for (const char* wrong : {"spr_wolk/0", "spr_background1", "spr_background1/6", "spr_background1/x", "spr_geen"})
        EXPECT_THROW(eng::find_art_piece(game::sprites(), wrong), std::runtime_error) << wrong;
}

}  // namespace
