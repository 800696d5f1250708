// The X11 side of a window test: the id xdotool names a window by, and the close request a
// window manager sends when the close button is used.
#pragma once

#include <string>

struct SDL_Window;

// The X11 id of an SDL window; empty when it is not an X11 window.
std::string x11_window_id(SDL_Window* window);

// Sends the window the close request (WM_DELETE_WINDOW), as a window manager's close button
// does; false when there is no display to send it on.
bool x11_ask_to_close(unsigned long window);
