// Preloaded (LD_PRELOAD) into a program whose start-up is measured: at its first
// SDL_RenderPresent the picture is shown, one byte goes down the pipe named by
// KW_FIRST_FRAME_FD and the program ends there, so its peak memory is that of its first frame.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

extern "C" void SDL_RenderPresent(void* renderer) {
    using Present = void (*)(void*);
    static const auto next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (next) next(renderer);
    if (const char* fd = std::getenv("KW_FIRST_FRAME_FD")) {
        const char done = 1;
        if (write(std::atoi(fd), &done, 1) != 1) _exit(3);
    }
    _exit(0);
}
