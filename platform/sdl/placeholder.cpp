// Replaced by the window platform.
namespace sdlplat {
int placeholder() { return 0; }
}  // namespace sdlplat
