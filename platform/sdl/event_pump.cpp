/*
 * Turns SDL's events into the game's input. pump drains the queue, passes each event to translate
 * and pushes what comes back, unless the game is away or the caller's filter refuses it. translate
 * also keeps state that outlasts one event: the quit flag, the finger acting as pointer, and four
 * window flags that notice folds into one away state.
 */
#include "platform/sdl/event_pump.hpp"

#include "platform/sdl/window.hpp"

namespace sdlplat {

using Kind = eng::InputEvent::Kind;

std::optional<eng::InputEvent> EventPump::pointer(Kind kind, double x, double y, const Letterbox& box) {
    const ViewPoint p = box.to_view(x, y);
    return eng::InputEvent{kind, p.x, p.y, 0};
}

std::optional<eng::InputEvent> EventPump::notice() {
    // Focus loss, hiding and minimising often come together; the game hears of each change once.
    const bool away = !focused_ || hidden_ || minimised_ || in_background_;
    // Only a change of the combined state is reported. Focus lost, then minimised: the first gives
    // background, the second leaves away true and gives nothing. On the way back, foreground comes
    // when the last of the four flags clears.
    if (away == away_) return std::nullopt;
    away_ = away;
    // The finger's release may not arrive while the app is away; a finger still remembered would
    // make every later SDL_FINGERDOWN be ignored.
    if (away) finger_.reset();
    return eng::InputEvent{away ? Kind::background : Kind::foreground, 0, 0, 0};
}

std::optional<eng::InputEvent> EventPump::window_event(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
        // Other window events touch none of the four flags, so there is no change to look for.
        default:
            return std::nullopt;
    }
    return notice();
}

std::optional<eng::InputEvent> EventPump::translate(const SDL_Event& e, const Letterbox& box, double window_w,
                                                    double window_h) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            return std::nullopt;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come as touches; SDL's mouse copies of them would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            return pointer(e.type == SDL_MOUSEBUTTONDOWN ? Kind::down : Kind::up, e.button.x, e.button.y,
                           box);
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return pointer(Kind::move, e.motion.x, e.motion.y, box);
        case SDL_FINGERDOWN:
            if (finger_) return std::nullopt;  // one finger plays; the others are ignored
            finger_ = e.tfinger.fingerId;
            // Fractions become window points before the box maps them: 0.5 across a window 800
            // points wide is 400.
            return pointer(Kind::down, e.tfinger.x * window_w, e.tfinger.y * window_h, box);
        case SDL_FINGERMOTION:
            if (!finger_ || *finger_ != e.tfinger.fingerId) return std::nullopt;
            return pointer(Kind::move, e.tfinger.x * window_w, e.tfinger.y * window_h, box);
        case SDL_FINGERUP:
            if (!finger_ || *finger_ != e.tfinger.fingerId) return std::nullopt;
            // Frees the pointer for the next press. A second finger already down is not promoted,
            // since only SDL_FINGERDOWN sets finger_.
            finger_.reset();
            return pointer(Kind::up, e.tfinger.x * window_w, e.tfinger.y * window_h, box);
        case SDL_KEYDOWN:
            if (e.key.repeat) return std::nullopt;
            if (e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_AC_BACK)
                return eng::InputEvent{Kind::key, 0, 0, eng::key_back};
            if (e.key.keysym.sym == SDLK_ESCAPE) return eng::InputEvent{Kind::key, 0, 0, eng::key_escape};
            return std::nullopt;
        case SDL_WINDOWEVENT:
            return window_event(e.window.event);
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            in_background_ = e.type == SDL_APP_WILLENTERBACKGROUND;
            return notice();
        default:
            return std::nullopt;
    }
}

bool EventPump::pump(eng::Input& input, const Window& window,
                     const std::function<bool(const eng::InputEvent&)>& keep) {
    const Letterbox box = window.pointer_box();
    int w = 0, h = 0;
    SDL_GetWindowSize(window.sdl_window(), &w, &h);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Translated even while away, so that the window flags, the finger and the quit flag stay
        // current.
        auto ev = translate(e, box, w, h);
        if (!ev) continue;
        // While away the game is suspended: only the notices reach it.
        const bool notice = ev->kind == Kind::background || ev->kind == Kind::foreground;
        // away_ already includes this event. The filter is asked about notices too, but not about
        // events dropped for being away.
        if ((notice || !away_) && (!keep || keep(*ev))) input.push(*ev);
    }
    // A quit does not cut the loop short: events queued behind it are still handled.
    return !quit_;
}

}  // namespace sdlplat
