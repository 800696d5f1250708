// Kept apart: the X11 headers define names (None, Bool, Status) that clash with everything else.
#include "window/x11_window.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

std::string x11_window_id(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return "";
    return std::to_string(info.info.x11.window);
}

bool x11_ask_to_close(unsigned long window) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, window, False, NoEventMask, &e);
    XCloseDisplay(d);  // flushes the request
    return true;
}
