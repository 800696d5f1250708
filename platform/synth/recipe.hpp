// A sound recipe read from sounds.json, with every field checked and its length in samples fixed,
// so lengths are known without rendering.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/synth/synth.hpp"

namespace synth {

constexpr int sample_rate = 44100;

enum class Wave { square, triangle, sine, saw, noise };
enum class FilterType { none, lowpass, highpass, bandpass };

struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.8;
    double release = 0.05;
};

struct Filter {
    FilterType type = FilterType::none;
    double cutoff = 1000;
    double to = 1000;
    double q = 0.707;
};

struct Formant {
    double freq = 500;
    double q = 5;
    double gain = 1;
};

struct Track {
    Wave wave = Wave::square;
    double duty = 0.5;
    Envelope env;
    double gate = 1;
    double gain = 1;
    double transpose = 0;
    double slide = 0;
    double drop = 0;
    double drop_time = 0.02;
    double vibrato_rate = 0;
    double vibrato_depth = 0;
    double vibrato_delay = 0;
    std::vector<double> arp;
    double arp_rate = 0;
    double fm_ratio = 0;
    double fm_index = 0;
    double fm_decay = 0;
    Filter filter;
    std::vector<Formant> formants;
    double echo_delay = 0;
    double echo_feedback = 0;
    NoteList notes;

    std::int64_t release_samples() const;
    std::int64_t echo_tail_samples() const;
};

struct Recipe {
    std::string name;
    double tempo = 120;
    double gain = 1;
    bool loop = false;
    std::vector<Track> tracks;
    // Fixed when read: the body (beats) plus, for one-shots, the tail.
    std::int64_t body_samples = 0;
    std::int64_t total_samples = 0;

    double samples_per_beat() const { return sample_rate * 60.0 / tempo; }
    std::int64_t beat_to_sample(double beat) const;
};

// Reads one sound; throws std::runtime_error naming the sound.
Recipe read_recipe(const std::string& name, const nlohmann::json& sound, const nlohmann::json& instruments);

// Checks an instrument on its own, so an unused one with a typo still fails.
void check_instrument(const std::string& name, const nlohmann::json& fields);

Pcm render_recipe(const Recipe& recipe);

}  // namespace synth
