// SDL's events as the game's input: the mouse or the first finger as the one pointer (mapped
// through the letterbox into view coordinates), Backspace / the Android back key as key 8,
// Escape as 27, and the quit request. The window is away while it is unfocused, hidden or
// minimised (or the system sent the app to the background): the game hears "went to
// background" when it goes and "came back" when it returns, and nothing else in between.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "engine/input.hpp"
#include "platform/sdl/letterbox.hpp"

namespace sdlplat {

class Window;

class EventPump {
public:
    // What one SDL event means to the game, if anything. `box` maps window points to the view;
    // touch coordinates are fractions of a window of `window_w` x `window_h` points.
    std::optional<eng::InputEvent> translate(const SDL_Event& e, const Letterbox& box, double window_w,
                                             double window_h);
    // Every waiting event into the input queue, but those `keep` turns down; false once the
    // app is asked to end.
    bool pump(eng::Input& input, const Window& window,
              const std::function<bool(const eng::InputEvent&)>& keep = {});
    bool quit_requested() const { return quit_; }
    bool away() const { return away_; }

private:
    std::optional<eng::InputEvent> pointer(eng::InputEvent::Kind kind, double x, double y,
                                           const Letterbox& box);
    std::optional<eng::InputEvent> window_event(Uint8 event);
    std::optional<eng::InputEvent> notice();

    bool quit_ = false;
    // The window starts in front: a desktop without a window manager never reports focus.
    bool focused_ = true, hidden_ = false, minimised_ = false, in_background_ = false;
    bool away_ = false;
    std::optional<SDL_FingerID> finger_;  // the finger that is the pointer, while it is down
};

}  // namespace sdlplat
