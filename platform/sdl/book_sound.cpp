#include "platform/sdl/book_sound.hpp"

#include <algorithm>
#include <cmath>
#include <thread>

namespace sdlplat {

std::unique_ptr<MixerSound> make_book_sound(const synth::SoundBook& book, MixerOptions options) {
    const bool up_front = options.render_at_start;
    options.render_at_start = false;
    // The recipes give each sound's length without rendering it.
    options.size = [&book](const std::string& name) {
        const int rate = synth::Pcm{}.rate;
        return PcmSize{rate, std::size_t(std::llround(book.length_seconds(name) * rate))};
    };
    const std::vector<std::string> names = book.names();
    auto sound = std::make_unique<MixerSound>(
        names,
        [&book](const std::string& name) {
            synth::Pcm pcm = book.render(name);
            return PcmBuffer{pcm.rate, std::move(pcm.samples)};
        },
        options);
    // The workers render every sound while the game starts; whatever it plays first is rendered
    // at once by the game's thread if its turn has not come.
    if (up_front) sound->render_in_background(std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1);
    return sound;
}

}  // namespace sdlplat
