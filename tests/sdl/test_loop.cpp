// The desktop platform around a world: the window loop ends on quit with the game-end event,
// the offscreen run steps and writes its picture, SDL's events reach the world's input.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/world.hpp"
#include "platform/sdl/desktop_app.hpp"
#include "sdl/offscreen.hpp"

namespace {

// Each test gets a fresh desktop and world with one painter instance, which reports back through
// the two counters below. The tests queue SDL events or call services, hand control to a run, to
// single loop passes or to a direct pump and step, and then read the counters, the input state or
// the saved picture. SDL's event queue and the counters are global, so the counters are zeroed in
// SetUp before the world starts.
int steps_seen = 0;
int game_ends = 0;

// The world creates the instance itself from the registered name, so the tests hold no pointer to
// it and count through globals instead.
class Painter : public eng::Instance {
public:
    void on_step() override { ++steps_seen; }
    void on_game_end() override { ++game_ends; }
    void on_draw_gui(eng::Canvas& c) override {
        // The bar starts at the view's origin, so the first pixel of a saved picture falls inside
        // it, well away from the centred text.
        c.rect(0, 0, 1080, 100, eng::c_red, 1);
        c.set_font("fnt_fortnight");
        c.text(540, 20, "stap " + std::to_string(steps_seen), 1, 1);
    }
};

// Members are destroyed in reverse order: the world goes before the desktop whose platform it was
// given, and the temporary folder goes last.
struct DesktopLoop : ::testing::Test {
    sdltest::TempFolder temp;
    eng::Registry reg;
    eng::Rooms rooms;
    eng::SpriteBank sprites;
    std::unique_ptr<sdlplat::Desktop> desk;
    std::unique_ptr<eng::World> world;

    void SetUp() override {
        steps_seen = game_ends = 0;
        reg.add<Painter>("obj_painter");
        rooms.add(eng::RoomDef{
            .name = "rm_test", .layers = {{"main", 0}}, .instances = {{"obj_painter", 0, 0, "main"}}});
        sdlplat::DesktopOptions o;
        o.save_dir = temp.path() / "save";
        o.window.offscreen = true;
        // A driver that does not exist makes the mixer fall back to SDL's dummy driver, so no
        // sound card is needed.
        o.mixer.driver = "no-such-driver";
        desk = std::make_unique<sdlplat::Desktop>(o);
        world = std::make_unique<eng::World>(reg, rooms, sprites, desk->platform());
        world->start("rm_test");
    }
};

TEST_F(DesktopLoop, OffscreenRunStepsThenWritesThePicture) {
    const auto png = temp.path() / "shot.png";
    std::vector<std::uint64_t> before;
    // The callback runs before each step with a number counted from 1, so five steps give 1 to 5.
    desk->run_offscreen(*world, 5, png, [&](std::uint64_t step) { before.push_back(step); });
    EXPECT_EQ(steps_seen, 5);
    EXPECT_EQ(before, (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    sdlplat::SurfacePtr back(IMG_Load(png.string().c_str()));
    ASSERT_TRUE(back);
    // Converting fixes the pixel layout whatever format the PNG loader returned; the mask then
    // drops alpha, so 0xFFFF0000 compares as 0xFF0000.
    sdlplat::SurfacePtr argb(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    EXPECT_EQ(static_cast<Uint32*>(argb->pixels)[0] & 0xFFFFFF, 0xFF0000u) << "the screen pass drew red";
}

TEST_F(DesktopLoop, ClosingTheWindowEndsTheLoopWithTheGameEnd) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before run, which would otherwise have no reason to return.
    SDL_PushEvent(&quit);
    desk->run(*world);
    EXPECT_EQ(steps_seen, 0) << "the quit came before the first step";
    EXPECT_EQ(game_ends, 1);
}

// A window that loses the focus suspends the world: no steps, the sounds held, no input but
// the two notices, which the first step after the return reads together.
TEST_F(DesktopLoop, AWindowAwayRunsNoStepsAndHearsOnlyTheNotices) {
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    auto window_event = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };
    sdlplat::WindowLoop loop(sdlplat::LoopParts{*world, desk->window, desk->canvas, desk->pump, &desk->notices,
                                                {}, desk->sound.get()});
    // A pass need not take a step, so the count is read afterwards rather than assumed to be 5.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(loop.pass());
    const int before = steps_seen;
    ASSERT_GT(before, 0);
    // Looped, so the voice cannot run out before the checks. It is the only one, so
    // Mix_Paused(-1), which counts paused channels, gives 1 while held and 0 after.
    desk->sound->play("snd_button", 0, true, 1, 1);
    push(window_event(SDL_WINDOWEVENT_FOCUS_LOST));
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    for (int i = 0; i < 4; ++i) {
        push(down);  // wakes the wait, but is not for the game
        ASSERT_TRUE(loop.pass());
    }
    EXPECT_TRUE(loop.suspended());
    EXPECT_EQ(steps_seen, before);
    EXPECT_EQ(Mix_Paused(-1), 1) << "the sound is held";
    EXPECT_FALSE(desk->sound->is_paused("snd_button")) << "not by the game";
    push(window_event(SDL_WINDOWEVENT_FOCUS_GAINED));
    // Stops at the pass that ends the suspension, so just that pass's step is counted; the bound
    // keeps a failure from looping forever.
    for (int i = 0; i < 10 && loop.suspended(); ++i) ASSERT_TRUE(loop.pass());
    EXPECT_FALSE(loop.suspended());
    EXPECT_EQ(steps_seen, before + 1) << "one step at once, nothing caught up";
    EXPECT_TRUE(world->input().went_to_background());
    EXPECT_TRUE(world->input().came_back());
    EXPECT_FALSE(world->input().pressed()) << "the presses while away never reached the game";
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(DesktopLoop, PointerEventsReachTheWorldInViewCoordinates) {
    // The offscreen window is 540 x 960: half the view.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 270;
    down.button.y = 900;
    SDL_PushEvent(&down);
    ASSERT_TRUE(desk->pump.pump(world->input(), desk->window));
    world->step();
    EXPECT_TRUE(world->input().pressed());
    // The window is scaled by two on both axes: 270 becomes 540 and 900 becomes 1800.
    EXPECT_NEAR(world->input().view_x(), 540, 1e-9);
    EXPECT_NEAR(world->input().view_y(), 1800, 1e-9);
}

TEST_F(DesktopLoop, ServicesAreWired) {
    const eng::Platform p = desk->platform();
    EXPECT_EQ(p.services.save_area->folder(), temp.path() / "save");
    EXPECT_EQ(p.services.display->info().height, 1920);
    EXPECT_EQ(p.services.games, nullptr) << "the app brings its games service";
    EXPECT_NE(p.seeds->next_seed(), p.seeds->next_seed());
    p.services.messages->show("Hallo");
    desk->run_offscreen(*world, 30, temp.path() / "notice.png");
    EXPECT_EQ(desk->notices.waiting(), 1u) << "still on screen after half a second";
    // The notice's white text is in the saved picture, over the dark box near the bottom.
    sdlplat::SurfacePtr back(IMG_Load((temp.path() / "notice.png").string().c_str()));
    ASSERT_TRUE(back);
    sdlplat::SurfacePtr argb(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    int white = 0;
    // The pitch is in bytes, so dividing by 4 gives the row's offset in 32-bit pixels.
    for (int y = 1400; y < 1720; ++y)
        for (int x = 300; x < 780; ++x)
            white += (static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x] & 0xFFFFFF) == 0xFFFFFF;
    // Blended glyph edges are not pure white and do not count, so the floor is kept low.
    EXPECT_GT(white, 50);
}

}  // namespace
