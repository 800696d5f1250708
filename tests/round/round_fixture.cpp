#include "round_fixture.hpp"

#include "shell/save_file.hpp"

namespace round_test {

void Round::open(RoundOptions o) {
    headless::HarnessOptions ho;
    ho.view_height = o.view_height;
    ho.seed = o.seed;
    handles_.clear();
    game.reset();  // it lets go of the old world, so before that goes
    h = std::make_unique<headless::Harness>(o.registry ? *o.registry : game::registry(),
                                            o.rooms ? *o.rooms : game::rooms(), game::sprites(), ho);
    game = std::make_unique<game::Game>(h->world(), game::GameSettings::defaults());
    // The save object, as the controller makes it: the game-over room books the round in it.
    game->opslaanfile = std::make_unique<game::SaveFile>(h->save_dir(), h->log, game->settings.save_seed);
    g().selectednet = o.net;
    g().discotimer = o.discotimer;
    w().start("rm_game");
    const double x = w().room_width() / 2.0 - (o.net == 3 ? 25 : 0);
    w().create("obj_vangnet", x, -400, "Speler");
}

bool Round::alive(const eng::Instance* i) const {
    if (!i) return false;
    if (auto it = handles_.find(i); it != handles_.end()) return h->world().get(it->second) == i;
    // Made some other way: looked for among the live instances.
    for (const eng::ObjectType& t : h->world().registry().all())
        if (t.factory)
            for (const eng::Instance* live : h->world().all_of(t.name))
                if (live == i) return true;
    return false;
}

int Round::land() {
    int steps = 0;
    while (!net().start && steps < 1000) {
        h->step();
        ++steps;
    }
    return steps;
}

void Round::land_and_settle() {
    land();
    h->run(20);
}

game::obj_vangnet& Round::net() {
    auto* n = w().find<game::obj_vangnet>();
    if (!n) throw std::logic_error("no net");
    return *n;
}

game::obj_hart& Round::heart() {
    auto* n = w().find<game::obj_hart>();
    if (!n) throw std::logic_error("no heart");
    return *n;
}

}  // namespace round_test
