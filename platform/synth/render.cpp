// Turning a recipe into samples. Each note is a voice: oscillator, filters, envelope, added into
// the mix. Pitch, filter sweeps and the FM index move at a control rate of one value per block,
// which keeps the per-sample work to a few multiplications.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/synth/recipe.hpp"

namespace synth {
namespace {

// render_recipe mixes all tracks into one float buffer, folds a loop's tails back, removes the
// offset, then applies gain, limiter and end fade and rounds to 16 bits. render_track places each
// note in that buffer, or in one of its own when the track has an echo. A Voice always starts at
// its note's sample 0: the oscillator fills the buffer, then filter, formants and envelope rework
// it in place, in that order. Phases carry over from block to block, while pitch is worked out
// afresh from the sample position. Recipes are only read, so several can be rendered at once.
constexpr int block = 32;
constexpr double noise_rate_factor = 16;
constexpr double limiter_knee = 0.7;
constexpr double limiter_ceiling = 0.949;  // 0.95 of full scale even after rounding
constexpr std::int64_t end_fade = 88;      // 2 ms, in case an echo is cut off at the end
constexpr double two_pi = 2 * std::numbers::pi;

// One sine cycle in 4096 steps, read with linear interpolation: phase 0.3 gives x = 1228.8, so
// entry 1228 plus 0.8 of the way to 1229. The extra last entry closes the cycle, so i + 1 is valid
// at i = 4095 too.
class SineTable {
public:
    SineTable() {
        for (int i = 0; i <= size; ++i) table_[i] = static_cast<float>(std::sin(two_pi * i / size));
    }
    // phase in cycles, [0, 1)
    float operator()(double phase) const {
        double x = phase * size;
        int whole = static_cast<int>(x);
        float f = static_cast<float>(x - whole);
        int i = whole & (size - 1);  // a phase rounded up to 1.0 reads as 0
        return table_[i] + f * (table_[i + 1] - table_[i]);
    }

private:
    static constexpr int size = 4096;
    std::array<float, size + 1> table_{};
};

const SineTable& sine_table() {
    // Built on first use. C++ makes this initialisation thread safe, which matters because
    // render_all calls in from several threads.
    static const SineTable table;
    return table;
}

// The whole cycles below x, without a call into libm on every sample.
double wrap_down(double x) {
    // The cast cuts towards zero, so a negative x that is not whole lands one too high: -0.3 gives
    // 0, corrected to -1.
    auto whole = static_cast<double>(static_cast<std::int64_t>(x));
    return whole > x ? whole - 1 : whole;
}

// Brings any phase back to one cycle, negative ones included: -0.3 becomes 0.7. A tiny negative
// phase can round to exactly 1.0, which the table's index mask allows for.
double wrap(double phase) {
    return phase - wrap_down(phase);
}

// Smooths the jumps of square and saw waves so high notes do not alias into hiss.
double poly_blep(double t, double dt) {
    // t is the phase since the jump and dt the phase step per sample, so only the samples within
    // one step of the jump change. At t = 0 the result is -1, which puts an upward jump from -1 to
    // 1 at its midpoint, 0. The two windows cannot overlap while dt stays below 0.5.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// A xorshift generator. Zero would map to zero for ever, so a zero seed is replaced; from any
// other state it never gets there.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) * (2.0f / 4294967296.0f) - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Depends only on the two indices, so a note gets the same noise in each render. Track and note
// sit in separate halves of z before the bits are mixed, so neighbouring notes do not start from
// similar states.
std::uint32_t voice_seed(std::size_t track, std::size_t note) {
    std::uint64_t z = (static_cast<std::uint64_t>(track) << 32) + note + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

double pitch_to_freq(double pitch) {
    // Pitch 69 is 440 Hz and 12 more doubles it: 81 gives 880 Hz.
    return 440.0 * std::exp2((pitch - 69.0) / 12.0);
}

// The state-variable filter (trapezoidal form): stable at any cutoff, cheap to retune.
class Svf {
public:
    void tune(double cutoff, double q) {
        // tan grows without limit towards half the sample rate, hence the cap at 0.45 of it. Only
        // the coefficients change here; ic1_ and ic2_ keep their values, so a sweep can retune in
        // the middle of a note without a break.
        double g = std::tan(std::numbers::pi * std::min(cutoff, sample_rate * 0.45) / sample_rate);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    // Returns low, band (peak 1) and high at once.
    void step(double v0, double& low, double& band, double& high) {
        double v3 = v0 - ic2_;
        double v1 = a1_ * ic1_ + a2_ * v3;
        double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        // The two integrator states carry the filter from sample to sample, so step must see each
        // sample once and in order.
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        low = v2;
        // Scaling by 1/q keeps the peak at 1 whatever q is. The three outputs add up to the input.
        band = k_ * v1;
        high = v0 - k_ * v1 - v2;
    }

private:
    double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// Keeps references to the track and note, so it must not outlive them. gate is the held part in
// samples and must be at least 1, since held_part divides by it. length counts the release too,
// but can be shorter than gate when the note dies away early or the mix ends.
class Voice {
public:
    Voice(const Track& track, const Note& note, std::int64_t gate, std::int64_t length, std::uint32_t seed)
        : t_(track), n_(note), gate_(gate), length_(length), random_(seed) {}

    void render(std::vector<float>& out) {
        out.resize(static_cast<std::size_t>(length_));  // the oscillator writes every sample
        oscillate(out);
        if (t_.filter.type != FilterType::none) filter(out);
        if (!t_.formants.empty()) formants(out);
        envelope(out);
    }

private:
    double seconds(std::int64_t sample) const { return static_cast<double>(sample) / sample_rate; }
    double held_part(std::int64_t sample) const {
        // Stays at 1 once the gate has passed, so slides and sweeps hold their end value through
        // the release.
        return std::min(1.0, static_cast<double>(sample) / static_cast<double>(gate_));
    }

    double pitch_at(std::int64_t sample) const {
        double t = seconds(sample);
        // A note from 60 to 67 with no track slide is at 63.5 halfway through its held part.
        double p = n_.pitch + t_.transpose + (n_.pitch_to - n_.pitch + t_.slide) * held_part(sample);
        if (t_.drop != 0) p += t_.drop * std::exp(-t / t_.drop_time);
        if (t_.vibrato_depth > 0) {
            // Vibrato takes 0.15 s to reach full depth after its delay: with a delay of 0.2 s it
            // is at half depth at 0.275 s.
            double fade_in = std::clamp((t - t_.vibrato_delay) / 0.15, 0.0, 1.0);
            p += t_.vibrato_depth * fade_in * std::sin(two_pi * t_.vibrato_rate * t);
        }
        if (!t_.arp.empty() && t_.arp_rate > 0) {
            // At 10 Hz, 0.25 s into the note is step 2, the third entry; a list of three starts
            // again at step 3.
            auto step = static_cast<std::size_t>(t * t_.arp_rate);
            p += t_.arp[step % t_.arp.size()];
        }
        return p;
    }

    void oscillate(std::vector<float>& out) {
        for (std::int64_t b = 0; b < length_; b += block) {
            std::int64_t end = std::min(length_, b + block);
            // The upper bound keeps dt at 0.45 or less. advance and poly_blep both depend on that.
            double dt = std::clamp(pitch_to_freq(pitch_at(b)), 1.0, sample_rate * 0.45) / sample_rate;
            float* o = out.data();
            switch (t_.wave) {
                case Wave::square:
                    square_block(o, b, end, dt);
                    break;
                case Wave::saw:
                    saw_block(o, b, end, dt);
                    break;
                case Wave::triangle:
                    triangle_block(o, b, end, dt);
                    break;
                case Wave::sine:
                    if (t_.fm_index > 0) {
                        fm_block(o, b, end, dt);
                    } else {
                        sine_block(o, b, end, dt);
                    }
                    break;
                case Wave::noise:
                    noise_block(o, b, end, dt);
                    break;
            }
        }
    }

    void advance(double dt) {
        phase_ += dt;
        // One subtraction is enough because dt is below 1.
        if (phase_ >= 1) phase_ -= 1;
    }

    void square_block(float* o, std::int64_t b, std::int64_t end, double dt) {
        double d = t_.duty;
        // With duty 0.25 the levels become 1.5 and -0.5, which average to zero over the cycle.
        double dc = 2 * d - 1;  // a narrow pulse is mostly low; keep it centred
        for (std::int64_t i = b; i < end; ++i) {
            // The phase since the falling edge at d, wrapped into the cycle, so that poly_blep can
            // smooth that jump as well as the one at phase 0.
            double fall = phase_ - d;
            if (fall < 0) fall += 1;
            double v = (phase_ < d ? 1.0 : -1.0) - dc + poly_blep(phase_, dt) - poly_blep(fall, dt);
            o[i] = static_cast<float>(v);
            advance(dt);
        }
    }

    void saw_block(float* o, std::int64_t b, std::int64_t end, double dt) {
        for (std::int64_t i = b; i < end; ++i) {
            // The saw jumps down where the phase wraps, so the correction is subtracted.
            o[i] = static_cast<float>(2 * phase_ - 1 - poly_blep(phase_, dt));
            advance(dt);
        }
    }

    void triangle_block(float* o, std::int64_t b, std::int64_t end, double dt) {
        for (std::int64_t i = b; i < end; ++i) {
            // A triangle has corners but no jumps, so it does without poly_blep.
            o[i] = static_cast<float>(4 * std::abs(phase_ - 0.5) - 1);
            advance(dt);
        }
    }

    void sine_block(float* o, std::int64_t b, std::int64_t end, double dt) {
        const SineTable& sine = sine_table();
        for (std::int64_t i = b; i < end; ++i) {
            o[i] = sine(phase_);
            advance(dt);
        }
    }

    void fm_block(float* o, std::int64_t b, std::int64_t end, double dt) {
        const SineTable& sine = sine_table();
        double index = t_.fm_index;
        if (t_.fm_decay > 0) index *= std::exp(-seconds(b) / t_.fm_decay);
        double depth = index / two_pi;  // the index is in radians, the phase in cycles
        // Whole cycles per sample make no difference to a sine, so they are dropped: 1.2 becomes
        // 0.2. That also lets the single subtraction below keep mod_phase_ in range.
        double mod_dt = wrap(dt * t_.fm_ratio);
        for (std::int64_t i = b; i < end; ++i) {
            o[i] = sine(wrap(phase_ + depth * sine(mod_phase_)));
            advance(dt);
            mod_phase_ += mod_dt;
            if (mod_phase_ >= 1) mod_phase_ -= 1;
        }
    }

    void noise_block(float* o, std::int64_t b, std::int64_t end, double dt) {
        double hold_dt = dt * noise_rate_factor;
        for (std::int64_t i = b; i < end; ++i) {
            hold_ += hold_dt;
            if (hold_ >= 1) {
                // hold_dt passes 1 above about 2756 Hz, so more than one whole cycle may have to
                // go; from there each sample draws a new value. Before the first draw the output
                // is held_'s initial 0.
                hold_ -= wrap_down(hold_);
                held_ = random_.next();
            }
            o[i] = held_;
        }
    }

    void filter(std::vector<float>& out) {
        switch (t_.filter.type) {
            case FilterType::lowpass:
                filter_with([](double low, double, double) { return low; }, out);
                break;
            case FilterType::highpass:
                filter_with([](double, double, double high) { return high; }, out);
                break;
            case FilterType::bandpass:
                filter_with([](double, double band, double) { return band; }, out);
                break;
            case FilterType::none:
                break;
        }
    }

    // The output is picked by a template argument, so the choice of type is made once per note and
    // not for each sample.
    template <class Pick>
    void filter_with(Pick pick, std::vector<float>& out) {
        const Filter& f = t_.filter;
        Svf svf;
        bool sweeps = f.to != f.cutoff;
        svf.tune(f.cutoff, f.q);
        for (std::int64_t b = 0; b < length_; b += block) {
            // The sweep moves by equal ratios, not equal steps in Hz: from 400 to 1600 it is at
            // 800 halfway. Both ends must be above zero for this.
            if (sweeps) svf.tune(f.cutoff * std::pow(f.to / f.cutoff, held_part(b)), f.q);
            std::int64_t end = std::min(length_, b + block);
            for (std::int64_t i = b; i < end; ++i) {
                double low, band, high;
                svf.step(out[i], low, band, high);
                out[i] = static_cast<float>(pick(low, band, high));
            }
        }
    }

    void formants(std::vector<float>& out) const {
        std::vector<Svf> bank(t_.formants.size());
        for (std::size_t k = 0; k < bank.size(); ++k) bank[k].tune(t_.formants[k].freq, t_.formants[k].q);
        for (float& x : out) {
            double sum = 0;
            for (std::size_t k = 0; k < bank.size(); ++k) {
                double low, band, high;
                // Each band reads the same dry x, which is overwritten only once the sum is
                // complete.
                bank[k].step(x, low, band, high);
                sum += t_.formants[k].gain * band;
            }
            x = static_cast<float>(sum);
        }
    }

    // Attack and decay over the held part, then a release from wherever the level got to.
    void envelope(std::vector<float>& out) const {
        const Envelope& e = t_.env;
        float* o = out.data();
        std::int64_t held = std::min(gate_, length_);
        // At least one sample of attack makes the first sample zero. A note held for less than its
        // attack gets a faster rise that fits the held part.
        auto attack = std::min(held, std::max<std::int64_t>(1, std::llround(e.attack * sample_rate)));
        double level = 0;
        for (std::int64_t i = 0; i < attack; ++i) {
            level = static_cast<double>(i) / static_cast<double>(attack);
            o[i] *= static_cast<float>(level);
        }
        // The step that leaves 1% after the decay time: 0.1 s is 4410 samples, after which a
        // sustain of 0.8 has been reached to within 0.002. A decay of 0 gives one sample at full
        // level, then sustain.
        double decay_step = e.decay > 0 ? std::exp(std::log(0.01) / (e.decay * sample_rate)) : 0.0;
        double m = 1;  // the part of the decay still to go
        for (std::int64_t i = attack; i < held; ++i) {
            level = e.sustain + (1 - e.sustain) * m;
            m *= decay_step;
            o[i] *= static_cast<float>(level);
        }
        auto release = static_cast<double>(length_ - held);
        for (std::int64_t i = held; i < length_; ++i) {
            // Squaring makes the fall quick at first and gentle at the end: halfway through, a
            // quarter of the level is left. When there is no release the loop does not run, so
            // nothing is divided by zero.
            double x = 1 - static_cast<double>(i - held) / release;
            o[i] *= static_cast<float>(level * x * x);
        }
    }

    const Track& t_;
    const Note& n_;
    std::int64_t gate_;
    std::int64_t length_;
    Random random_;
    double phase_ = 0;
    double mod_phase_ = 0;
    double hold_ = 0;
    float held_ = 0;
};

void add_echo(std::vector<float>& buf, const Track& t) {
    auto d = static_cast<std::size_t>(std::llround(t.echo_delay * sample_rate));
    auto fb = static_cast<float>(t.echo_feedback);
    // Runs forwards in place, so buf[i - d] already holds earlier echoes and each repeat feeds the
    // next: feedback 0.5 gives 0.5, 0.25, 0.125.
    for (std::size_t i = d; i < buf.size(); ++i) buf[i] += fb * buf[i - d];
}

void render_track(const Recipe& r, std::size_t index, std::vector<float>& mix) {
    const Track& t = r.tracks[index];
    // An echo needs a buffer of its own, or it would also repeat the tracks mixed before this one.
    bool echo = t.echo_feedback > 0;
    std::vector<float> own;
    if (echo) own.assign(mix.size(), 0.0f);
    std::vector<float>& target = echo ? own : mix;
    auto target_size = static_cast<std::int64_t>(target.size());
    // A note that dies away on its own is silent (-100 dB) long before its value ends.
    std::int64_t audible = std::numeric_limits<std::int64_t>::max();
    // After 2.5 decay times 0.01 to the power 2.5 is left, which is 0.00001 of full level.
    if (t.env.sustain == 0 && t.env.decay > 0)
        audible = std::llround((t.env.attack + 2.5 * t.env.decay) * sample_rate);
    std::vector<float> voice;
    for (std::size_t k = 0; k < t.notes.notes.size(); ++k) {
        const Note& n = t.notes.notes[k];
        std::int64_t start = r.beat_to_sample(n.start);
        // The seed uses k, so a skipped note does not change the noise of the notes after it.
        if (start >= target_size || n.velocity <= 0) continue;
        // Measured between two rounded positions, so with a gate of 1 the held part ends exactly
        // where a note on the next beat starts, and rounding does not add up along the track.
        std::int64_t gate = std::max<std::int64_t>(1, r.beat_to_sample(n.start + n.beats * t.gate) - start);
        // The last term keeps the additions through dst inside the buffer.
        std::int64_t length = std::min({gate + t.release_samples(), audible, target_size - start});
        Voice(t, n, gate, length, voice_seed(index, k)).render(voice);
        auto g = static_cast<float>(n.velocity * (echo ? 1.0 : t.gain));
        float* dst = target.data() + start;
        for (std::size_t i = 0; i < voice.size(); ++i) dst[i] += g * voice[i];
    }
    if (echo) {
        add_echo(own, t);
        auto g = static_cast<float>(t.gain);
        for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += g * own[i];
    }
}

// Removes what offset the voices leave (slow noise, unfinished cycles of low notes). A loop
// first runs over its last half second, so it starts in the state its end leaves and the wrap
// stays seamless.
void block_dc(std::vector<float>& mix, bool loop) {
    // A one-pole high-pass at about 12 Hz; r is about 0.9983.
    const double r = 1 - two_pi * 12.0 / sample_rate;
    double x1 = 0, y1 = 0;
    // x1 and y1 are captured by reference, so the state of the warm-up pass carries into the pass
    // that writes.
    auto pass = [&](std::size_t from, bool write) {
        for (std::size_t i = from; i < mix.size(); ++i) {
            double y = mix[i] - x1 + r * y1;
            x1 = mix[i];
            y1 = y;
            if (write) mix[i] = static_cast<float>(y);
        }
    };
    if (loop) pass(mix.size() - std::min<std::size_t>(mix.size(), sample_rate / 2), false);
    pass(0, true);
}

// Level above the knee bends smoothly towards the ceiling and never reaches it.
float soft_limit(double x) {
    double a = std::abs(x);
    if (a <= limiter_knee) return static_cast<float>(x);
    double room = limiter_ceiling - limiter_knee;
    // tanh has slope 1 at zero, so the curve leaves the knee without a kink. An input of 1.0 comes
    // out at about 0.908.
    double y = limiter_knee + room * std::tanh((a - limiter_knee) / room);
    return static_cast<float>(x < 0 ? -y : y);
}

}  // namespace

Pcm render_recipe(const Recipe& r) {
    std::int64_t overflow = 0;  // a loop's tails past its end, folded back onto its start
    if (r.loop)
        for (const Track& t : r.tracks)
            overflow = std::max(overflow, t.release_samples() + t.echo_tail_samples());
    std::vector<float> mix(static_cast<std::size_t>(r.total_samples + overflow), 0.0f);
    for (std::size_t k = 0; k < r.tracks.size(); ++k) render_track(r, k, mix);

    auto total = static_cast<std::size_t>(r.total_samples);
    // The remainder lets a tail longer than the loop wrap more than once: with a total of 1000,
    // sample 2300 lands on 300. This must come before block_dc, which needs the finished loop.
    for (std::size_t i = total; i < mix.size(); ++i) mix[i % total] += mix[i];
    mix.resize(total);
    block_dc(mix, r.loop);

    Pcm pcm;
    pcm.rate = sample_rate;
    pcm.samples.resize(total);
    // For a loop the fade starts past the last sample, so it never applies; a fade there would be
    // heard at each repeat.
    std::int64_t fade_from = r.loop ? r.total_samples : std::max<std::int64_t>(0, r.total_samples - end_fade);
    for (std::size_t i = 0; i < total; ++i) {
        double x = soft_limit(mix[i] * r.gain);
        auto si = static_cast<std::int64_t>(i);
        // The factor runs from 87/88 down to exactly 0 on the last sample.
        if (si >= fade_from)
            x *= static_cast<double>(r.total_samples - 1 - si) / static_cast<double>(end_fade);
        double scaled = x * 32767.0;
        // The cast cuts towards zero, so adding half with the same sign rounds to nearest. The
        // limiter keeps the value within about 31096, well inside 16 bits.
        pcm.samples[i] = static_cast<std::int16_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
    }
    return pcm;
}

}  // namespace synth
