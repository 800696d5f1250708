#include "platform/sdl/desktop_app.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/sdl/book_sound.hpp"
#include "platform/synth/synth.hpp"

namespace sdlplat {

namespace {
WindowOptions window_options(const DesktopOptions& o) {
    // Art, sound and caches come and go in large blocks: each is given back to the system when
    // freed, rather than kept by the allocator, which otherwise raises its threshold as it sees
    // big blocks freed and then holds on to them. The art and sound workers would each get an
    // allocator arena of their own, every one keeping what the rasterizer freed in it; two
    // arenas are shared by all threads.
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_ARENA_MAX, 2);
#endif
    WindowOptions w = o.window;
    w.view_height = o.view_height;
    return w;
}

MixerOptions mixer_options(const DesktopOptions& o, const eng::RoomPlan& plan) {
    MixerOptions m = o.mixer;
    m.rooms = &plan;
    return m;
}
}  // namespace

Desktop::Desktop(const DesktopOptions& o)
    : log("kwambolet", o.log_file),
      save_area(o.save_dir),
      display(o.display),
      vibration(log),
      links(log, notices),
      review(log),
      room_plan(eng::RoomPlan::load(o.assets / "room_plan.json")),
      window(window_options(o)),
      canvas(window, o.assets / "fonts.json"),
      sounds(std::make_unique<synth::SoundBook>(synth::SoundBook::load(o.assets / "sounds.json"))),
      sound(make_book_sound(*sounds, mixer_options(o, room_plan))),
      needs(canvas.sprite_art(), *sound) {
    if (sound->without_device()) log.debug("no sound device: playing without sound");
    log.debug("renderer " + window.renderer_name() + ", audio " + sound->driver() + ", audio open in " +
              std::to_string(int(sound->startup_seconds() * 1000)) + " ms");
}

// Defined here because the header only forward-declares SoundBook, which unique_ptr needs complete
// to delete.
Desktop::~Desktop() = default;

eng::Platform Desktop::platform() {
    eng::Platform p;
    p.canvas = &canvas;
    p.sound = sound.get();
    p.seeds = &seeds;
    p.needs = &needs;
    p.services =
        eng::Services{&save_area, &clock, &display, &vibration, nullptr, &links, &notices, &review, &log};
    return p;
}

void Desktop::run(eng::World& world, const Overlay& overlay) {
    run_window(LoopParts{world, window, canvas, pump, &notices, overlay, sound.get()});
}

void Desktop::run_offscreen(eng::World& world, int steps, const std::filesystem::path& png,
                            const std::function<void(std::uint64_t)>& before_step, const Overlay& overlay) {
    // Qualified, since the member of the same name hides the free function.
    sdlplat::run_offscreen(LoopParts{world, window, canvas, pump, &notices, overlay}, steps, png, before_step);
}

}  // namespace sdlplat
