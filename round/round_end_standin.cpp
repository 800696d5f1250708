// STAND-IN for the round-end overlay obj_adofzo, until the real overlay (continue offer and
// decline) is in the game: it goes straight to the game-over room. Delete this file, and its
// line in register.cpp, when the real obj_adofzo is registered.
#include "shell/game.hpp"

namespace game {

namespace {
class obj_adofzo : public GameObject {
public:
    void on_create() override { world().goto_room("rm_highscore"); }
};
}  // namespace

void register_round_end_standin(eng::Registry& reg) {
    reg.add<obj_adofzo>("obj_adofzo", {.visible = false});
}

}  // namespace game
