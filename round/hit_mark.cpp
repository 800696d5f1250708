/*
 * Finds the geraakt flag of a snack by trying the three classes that carry one, so reading and
 * setting share one lookup.
 */
#include "round/hit_mark.hpp"

#include "round/candy_cane.hpp"
#include "round/good_snacks.hpp"
#include "round/spoiled_snacks.hpp"

namespace game {

namespace {

bool* mark_of(eng::Instance& i) {
    if (auto* s = dynamic_cast<GoodSnack*>(&i)) return &s->geraakt;
    if (auto* s = dynamic_cast<SpoiledSnack*>(&i)) return &s->geraakt;
    if (auto* s = dynamic_cast<obj_snoepje*>(&i)) return &s->geraakt;
    return nullptr;
}

}  // namespace

bool is_marked(const eng::Instance& snack) {
    // The cast only makes mark_of usable here; the flag is read, not written.
    const bool* m = mark_of(const_cast<eng::Instance&>(snack));
    return m && *m;
}

bool mark(eng::Instance& snack) {
    bool* m = mark_of(snack);
    if (!m) return false;
    *m = true;
    return true;
}

}  // namespace game
