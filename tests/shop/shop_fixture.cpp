/*
 * Builds a shop room inside the headless harness and gives the tests fingers, scrolling and a look
 * at the save file. The constructor's order is the heart of it: the values go into the save file
 * first, then the intro room starts and obj_game is made, and only then does the room under test
 * open. Finger helpers turn room positions into view positions with the camera of that moment, so
 * scroll before touching, and step afterwards for the game to react. SaveWrites stands apart and
 * counts finished saves from the kernel's file events.
 */
#include "shop/shop_fixture.hpp"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace shoptest {

namespace {

// Writing and reading back share this folder, seed and protection level, so a change here reaches
// both sides.
std::unique_ptr<game::SaveFile> save_object(headless::Harness& h) {
    auto f = std::make_unique<game::SaveFile>(h.save_dir(), h.log, game::GameSettings::defaults().save_seed);
    f->set_protection(2);
    return f;
}

}  // namespace

Shop::Shop(const char* room, const Stored& stored, int view_height)
    : h(game::registry(), game::rooms(), game::sprites(), {.view_height = view_height}),
      game(h.world(), game::GameSettings::defaults()) {
    auto file = save_object(h);
    file->store([&](game::SaveFile& f) {
        for (const StoredValue& v : stored) f.set(v.key, v.value);
    });
    world().start("rm_begin");
    world().create("obj_game", 0, 0, "Instances");
    go(room);
}

void Shop::go(const char* room) {
    world().goto_room(room);
    step(2);
}

eng::Instance& Shop::the(const std::string& type) {
    eng::Instance* i = world().first(type);
    if (!i) throw std::runtime_error("no " + type + " in " + world().room_name());
    return *i;
}

void Shop::tap_room(double x, double y) {
    // With the camera at y 300, room y 1000 is handed on as view y 700.
    h.tap(x - world().camera().x, y - world().camera().y);
}
void Shop::press_room(double x, double y) {
    h.press(x - world().camera().x, y - world().camera().y);
}
void Shop::release_room(double x, double y) {
    h.release(x - world().camera().x, y - world().camera().y);
}

void Shop::tap_on(const std::string& type) {
    const eng::Box b = the(type).bbox();
    tap_room((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

void Shop::scroll_to(double camera_y) {
    world().camera().y = camera_y;
    step();  // the frame follows the camera at the end of the step
}

void Shop::bring_into_view(const std::string& type) {
    const eng::Box b = the(type).bbox();
    const double bottom = std::max(0, world().room_height() - world().view_height());
    // The outer max keeps the upper limit at 0 in a room shorter than the view, since std::clamp
    // needs its limits in order. A box centred on 3025 in a 1920 view asks for camera y 2065.
    scroll_to(std::clamp(std::round((b.top + b.bottom) / 2 - world().view_height() / 2.0), 0.0, bottom));
}

double Shop::stored_number(const char* key) {
    auto f = save_object(h);
    f->load(game::kSavePrefix);
    return f->get_number(key);
}

bool Shop::stored_bool(const char* key) {
    auto f = save_object(h);
    f->load(game::kSavePrefix);
    return f->get_bool(key);
}

SaveWrites::SaveWrites(const std::filesystem::path& folder) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The temporary file's move comes between two saves, so the kernel cannot fold them into one
    // event.
    if (fd_ < 0 || inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO) < 0)
        throw std::runtime_error("cannot watch " + folder.string());
}

SaveWrites::~SaveWrites() {
    if (fd_ >= 0) ::close(fd_);
}

int SaveWrites::count() {
    // The records are read in place through a cast, so the buffer needs their alignment.
    alignas(inotify_event) char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        // The descriptor does not block: an empty queue makes read return -1, which ends the loop.
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            if ((e->mask & IN_MOVED_TO) && e->len > 0 && std::strcmp(e->name, "0save.ssave") == 0) ++seen_;
            // Records differ in length, because the name's bytes follow the fixed part.
            at += ssize_t(sizeof(inotify_event) + e->len);
        }
    }
    // The total runs on from construction; a second call does not start again at zero.
    return seen_;
}

}  // namespace shoptest
