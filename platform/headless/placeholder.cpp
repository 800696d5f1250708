// Replaced by the headless platform.
namespace headless {
int placeholder() { return 0; }
}  // namespace headless
