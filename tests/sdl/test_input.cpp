// From window points to the view: the letterbox, and SDL's events as the game's input.
#include <gtest/gtest.h>

#include "platform/sdl/event_pump.hpp"
#include "platform/sdl/letterbox.hpp"

namespace {

using sdlplat::Letterbox;
using Kind = eng::InputEvent::Kind;

// Each row checks both halves of the mapping: how fit places the view in the window, and how
// to_view turns a window point into view units. The smaller of the two window-to-view ratios sets
// the scale, and the leftover is split evenly. For 540 x 1200 that is min(0.5, 0.625) = 0.5, so
// the box is 540 x 960 with (1200 - 960) / 2 = 120 points above it.
TEST(Letterbox, MapsWindowPointsIntoTheView) {
    struct Case {
        const char* what;
        double win_w, win_h;
        double box_x, box_y, box_w, box_h;
        double px, py;  // a window point
        double vx, vy;  // where it lands in the view
    };
    // Points in the bars are clamped, not rejected: y 1150 would map to (1150 - 120) * 2 = 2060
    // and becomes 1920, while x 10 in the wide window would give -440 and becomes 0.
    const std::vector<Case> cases = {
        {"exact fit, centre", 540, 960, 0, 0, 540, 960, 270, 480, 540, 960},
        {"exact fit, corner", 540, 960, 0, 0, 540, 960, 0, 0, 0, 0},
        {"tall window: bars above and below", 540, 1200, 0, 120, 540, 960, 135, 120, 270, 0},
        {"tall window: the bottom bar is pulled onto the edge", 540, 1200, 0, 120, 540, 960, 135, 1150, 270,
         1920},
        {"wide window: bars left and right", 1000, 960, 230, 0, 540, 960, 230 + 540, 480, 1080, 960},
        {"wide window: the left bar is pulled onto the edge", 1000, 960, 230, 0, 540, 960, 10, 240, 0, 480},
        {"larger than the view", 2160, 3840, 0, 0, 2160, 3840, 1080, 1920, 540, 960},
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::fit(c.win_w, c.win_h, 1080, 1920);
        EXPECT_DOUBLE_EQ(box.x, c.box_x) << c.what;
        EXPECT_DOUBLE_EQ(box.y, c.box_y) << c.what;
        EXPECT_DOUBLE_EQ(box.w, c.box_w) << c.what;
        EXPECT_DOUBLE_EQ(box.h, c.box_h) << c.what;
        const sdlplat::ViewPoint p = box.to_view(c.px, c.py);
        EXPECT_NEAR(p.x, c.vx, 1e-9) << c.what;
        EXPECT_NEAR(p.y, c.vy, 1e-9) << c.what;
    }
}

TEST(Letterbox, TallerViewsAndEmptyWindows) {
    const Letterbox box = Letterbox::fit(540, 960, 1080, 2340);  // a view taller than 16:9
    EXPECT_DOUBLE_EQ(box.h, 960);
    // Height is the limit here, so the width follows from it and is rounded to a whole point: 1080
    // * 960 / 2340 is about 443.08, giving 443 and bars at the sides.
    EXPECT_DOUBLE_EQ(box.w, std::round(1080 * 960 / 2340.0));
    EXPECT_GT(box.x, 0);
    // A window without area gives a box without width, so to_view must not divide by it; a NaN or
    // infinite result would fail the comparison with 0.
    const Letterbox none = Letterbox::fit(0, 0, 1080, 1920);  // minimised
    EXPECT_EQ(none.to_view(10, 10).x, 0);
}

// SDL sets `which` to SDL_TOUCH_MOUSEID on mouse events it makes from touches; the default 0
// stands for an ordinary mouse.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's window
// points, which is why translate also needs the window size.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(EventPump, TranslatesEventsForTheGame) {
    // A 540 x 1200 window: the view sits 120 points down, at half size.
    const Letterbox box = Letterbox::fit(540, 1200, 1080, 1920);
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<eng::InputEvent> expected;
    };
    // Finger (0.5, 0.5) is window point (270, 600), which maps to (270 * 2, (600 - 120) * 2) =
    // (540, 960). In the window rows the game counts as present only while the window is both
    // visible and focused, and an event is produced only when that changes. A fresh pump counts as
    // present, so gaining focus first yields nothing.
    const std::vector<Case> cases = {
        {"mouse press and release",
         {mouse_button(SDL_MOUSEBUTTONDOWN, 270, 600), mouse_button(SDL_MOUSEBUTTONUP, 0, 120)},
         {{Kind::down, 540, 960}, {Kind::up, 0, 0}}},
        {"mouse copies of touches are dropped",
         {mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)},
         {}},
        {"the first finger is the pointer; a second is ignored",
         {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f),
          finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f), finger(SDL_FINGERUP, 1, 0.25f, 0.5f)},
         {{Kind::down, 540, 960}, {Kind::up, 270, 960}}},
        {"back keys and escape",
         {key(SDLK_BACKSPACE), key(SDLK_AC_BACK), key(SDLK_ESCAPE), key(SDLK_a)},
         {{Kind::key, 0, 0, 8}, {Kind::key, 0, 0, 8}, {Kind::key, 0, 0, 27}}},
        {"focus loss and minimising are one background notice",
         {window_event(SDL_WINDOWEVENT_FOCUS_LOST), window_event(SDL_WINDOWEVENT_MINIMIZED),
          window_event(SDL_WINDOWEVENT_RESTORED), window_event(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {{Kind::background}, {Kind::foreground}}},
        {"focus at start is no notice", {window_event(SDL_WINDOWEVENT_FOCUS_GAINED)}, {}},
        {"hidden and shown again with the focus kept",
         {window_event(SDL_WINDOWEVENT_HIDDEN), window_event(SDL_WINDOWEVENT_SHOWN)},
         {{Kind::background}, {Kind::foreground}}},
        {"restored without the focus is still away",
         {window_event(SDL_WINDOWEVENT_MINIMIZED), window_event(SDL_WINDOWEVENT_FOCUS_LOST),
          window_event(SDL_WINDOWEVENT_RESTORED)},
         {{Kind::background}}},
        {"focus back while still minimised is still away",
         {window_event(SDL_WINDOWEVENT_MINIMIZED), window_event(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {{Kind::background}}},
    };
    for (const Case& c : cases) {
        // The pump remembers the active finger and the window's state between events, so every
        // case needs its own.
        sdlplat::EventPump pump;
        std::vector<eng::InputEvent> got;
        for (const SDL_Event& e : c.events)
            if (auto ev = pump.translate(e, box, 540, 1200)) got.push_back(*ev);
        // The sizes must match before the loop below indexes both lists; a mismatch ends the whole
        // test, not just this case.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, c.expected[i].kind) << c.what << " #" << i;
            EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-3) << c.what << " #" << i;
            EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-3) << c.what << " #" << i;
            EXPECT_EQ(got[i].key, c.expected[i].key) << c.what << " #" << i;
        }
        // Escape reaches the game as key 27 and does not by itself request quitting.
        EXPECT_FALSE(pump.quit_requested());
    }
}

TEST(EventPump, QuitEndsTheApp) {
    sdlplat::EventPump pump;
    SDL_Event e{};
    e.type = SDL_QUIT;
    // Quitting yields no input event; it is kept as a flag on the pump, to be read separately
    // through quit_requested.
    EXPECT_FALSE(pump.translate(e, Letterbox::fit(540, 960, 1080, 1920), 540, 960));
    EXPECT_TRUE(pump.quit_requested());
}

}  // namespace
