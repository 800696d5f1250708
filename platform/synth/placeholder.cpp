// Replaced by the synthesizer.
namespace synth {
int placeholder() { return 0; }
}  // namespace synth
