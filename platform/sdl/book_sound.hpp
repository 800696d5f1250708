// The game's sounds: the synthesizer's recipes (assets/sounds.json) played by the mixer.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/sdl/mixer_sound.hpp"
#include "platform/synth/synth.hpp"

namespace sdlplat {

// Every sound rendered from the start on worker threads (with a room plan in the options, the
// short ones, and the long ones as the rooms want them), unless the options say lazily; the
// book must outlive the mixer either way. startup_seconds() covers opening audio.
std::unique_ptr<MixerSound> make_book_sound(const synth::SoundBook& book, MixerOptions options = {});

}  // namespace sdlplat
