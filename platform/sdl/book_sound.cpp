/*
 * Builds a mixer that renders sounds from the book on request, and optionally fills it with all of
 * them before returning.
 */
#include "platform/sdl/book_sound.hpp"

#include <chrono>

namespace sdlplat {

std::unique_ptr<MixerSound> make_book_sound(const synth::SoundBook& book, MixerOptions options) {
    const bool up_front = options.render_at_start;
    // Cleared so that the rendering up front is left to render_all below instead of the mixer.
    options.render_at_start = false;
    const std::vector<std::string> names = book.names();
    auto sound = std::make_unique<MixerSound>(
        names,
        [&book](const std::string& name) {
            synth::Pcm pcm = book.render(name);
            return PcmBuffer{pcm.rate, std::move(pcm.samples)};
        },
        options);
    if (up_front) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<synth::Pcm> all = book.render_all();
        // Names and buffers are paired by index, so render_all must keep the order of names().
        for (std::size_t i = 0; i < names.size() && i < all.size(); ++i)
            sound->provide(names[i], PcmBuffer{all[i].rate, std::move(all[i].samples)});
        sound->add_startup_seconds(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return sound;
}

}  // namespace sdlplat
