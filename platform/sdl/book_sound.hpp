// The game's sounds: the synthesizer's recipes (assets/sounds.json) played by the mixer.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/sdl/mixer_sound.hpp"
#include "platform/synth/synth.hpp"

namespace sdlplat {

// Every sound rendered up front (on all cores) unless the options say lazily, in which case
// the book must outlive the mixer. startup_seconds() covers opening audio and all rendering.
std::unique_ptr<MixerSound> make_book_sound(const synth::SoundBook& book, MixerOptions options = {});

}  // namespace sdlplat
