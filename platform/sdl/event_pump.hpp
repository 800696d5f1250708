// SDL's events as the game's input: the mouse or the first finger as the one pointer (mapped
// through the letterbox into view coordinates), Backspace / the Android back key as key 8,
// Escape as 27, losing focus or being minimised as "went to background", and the quit request.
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

private:
    std::optional<eng::InputEvent> pointer(eng::InputEvent::Kind kind, double x, double y,
                                           const Letterbox& box);
    std::optional<eng::InputEvent> notice(bool background);

    bool quit_ = false;
    bool background_ = false;
    std::optional<SDL_FingerID> finger_;  // the finger that is the pointer, while it is down
};

}  // namespace sdlplat
