// Reading recipes: every field is checked here, so rendering never meets bad data.
#include "platform/synth/recipe.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

namespace synth {
namespace {

using nlohmann::json;

// The "env" reader raises shorter times to these floors instead of refusing them, so an attack of
// 0 in a recipe is accepted and played as 0.002 s.
constexpr double min_attack = 0.002;   // long enough that no note starts with a click
constexpr double min_release = 0.004;  // and none ends with one
// Limits the body only: fix_length tests it before the tail is added.
constexpr double max_seconds = 600;

// Thrown inside and turned into a message naming the sound.
struct BadField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Both bounds are allowed. The range test is written as a negation so that NaN, which fails every
// comparison, is refused as well.
double number(const json& v, const std::string& what, double lo, double hi) {
    if (!v.is_number()) throw BadField(what + " must be a number");
    double x = v.get<double>();
    if (!(x >= lo && x <= hi))
        throw BadField(what + " must be from " + std::to_string(lo) + " to " + std::to_string(hi));
    return x;
}

// A count of 0 accepts a list of any length, even an empty one. The entries share one range, so a
// caller whose entries differ passes a range wide enough for them all and narrows single entries
// afterwards.
std::vector<double> numbers(const json& v, const std::string& what, std::size_t count, double lo, double hi) {
    if (!v.is_array() || (count && v.size() != count))
        throw BadField(what + " must be a list of " + (count ? std::to_string(count) + " " : "") + "numbers");
    std::vector<double> out;
    for (const json& x : v) out.push_back(number(x, what, lo, hi));
    return out;
}

Wave wave_named(const json& v) {
    static const std::pair<const char*, Wave> waves[] = {{"square", Wave::square},
                                                         {"triangle", Wave::triangle},
                                                         {"sine", Wave::sine},
                                                         {"saw", Wave::saw},
                                                         {"noise", Wave::noise}};
    // A value that isn't a string skips the search and ends in the same error as an unknown name.
    if (v.is_string())
        for (auto& [name, wave] : waves)
            if (v.get<std::string>() == name) return wave;
    throw BadField("wave must be square, triangle, sine, saw or noise");
}

// Starts from a fresh Filter, so a track's filter replaces its instrument's as a whole: a track
// can't change just the cutoff, it has to give the type again.
Filter read_filter(const json& v) {
    static const std::pair<const char*, FilterType> types[] = {{"lowpass", FilterType::lowpass},
                                                               {"highpass", FilterType::highpass},
                                                               {"bandpass", FilterType::bandpass}};
    if (!v.is_object()) throw BadField("filter must be an object");
    Filter f;
    for (auto& [key, value] : v.items()) {
        if (key == "type") {
            // FilterType::none doubles as "no match". It isn't in the table, so a recipe can't ask
            // for it by name.
            f.type = FilterType::none;
            for (auto& [name, type] : types)
                if (value.is_string() && value.get<std::string>() == name) f.type = type;
            if (f.type == FilterType::none)
                throw BadField("filter type must be lowpass, highpass or bandpass");
        } else if (key == "cutoff") {
            f.cutoff = number(value, "filter cutoff", 20, 20000);
        } else if (key == "to") {
            f.to = number(value, "filter to", 20, 20000);
        } else if (key == "q") {
            f.q = number(value, "filter q", 0.3, 40);
        } else {
            throw BadField("unknown filter field '" + key + "'");
        }
    }
    // Still none after the loop means there was no "type" key; a wrong type has already thrown.
    if (f.type == FilterType::none) throw BadField("filter needs a type");
    // Without "to" the cutoff stays put. This has to wait until the whole object is read: a cutoff
    // of 400 alone gives to = 400, not the default 1000, which would be a sweep.
    if (!v.contains("to")) f.to = f.cutoff;
    return f;
}

std::string note_text(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (!v.is_array()) throw BadField("notes must be a string or a list of strings");
    std::string text;
    for (const json& line : v) {
        if (!line.is_string()) throw BadField("notes must be a string or a list of strings");
        // The space keeps the last note of one string apart from the first of the next: "C4/4" and
        // "E4/4" become "C4/4 E4/4 ". As the strings are joined before parsing, a group may open
        // in one and close in another.
        text += line.get<std::string>() + ' ';
    }
    return text;
}

using FieldReader = std::function<void(Track&, const json&)>;

// Maps each field name to the reader that checks it and stores it in the track. A reader replaces
// the old value completely, which is what lets a track override its instrument. The table is built
// on the first call and lives on, so the returned reference stays valid.
const std::vector<std::pair<std::string, FieldReader>>& track_fields() {
    static const std::vector<std::pair<std::string, FieldReader>> fields = {
        {"wave", [](Track& t, const json& v) { t.wave = wave_named(v); }},
        {"duty", [](Track& t, const json& v) { t.duty = number(v, "duty", 0.05, 0.95); }},
        {"env",
         [](Track& t, const json& v) {
             // The 0 to 30 range suits the three times; sustain is a level and gets its own limit
             // next.
             auto e = numbers(v, "env", 4, 0, 30);
             if (e[2] > 1) throw BadField("env sustain must be from 0 to 1");
             t.env = {std::max(e[0], min_attack), e[1], e[2], std::max(e[3], min_release)};
         }},
        {"gate", [](Track& t, const json& v) { t.gate = number(v, "gate", 0.01, 1); }},
        {"gain", [](Track& t, const json& v) { t.gain = number(v, "gain", 0, 8); }},
        {"transpose", [](Track& t, const json& v) { t.transpose = number(v, "transpose", -48, 48); }},
        {"slide", [](Track& t, const json& v) { t.slide = number(v, "slide", -60, 60); }},
        {"drop",
         [](Track& t, const json& v) {
             auto d = numbers(v, "drop", 2, -60, 60);
             // The lower bound of -60 is there for the semitones. The time must be above 0 because
             // it serves as a time constant.
             if (d[1] <= 0 || d[1] > 10) throw BadField("drop time must be above 0 and at most 10");
             t.drop = d[0];
             t.drop_time = d[1];
         }},
        {"vibrato",
         [](Track& t, const json& v) {
             auto d = numbers(v, "vibrato", 3, 0, 40);
             t.vibrato_rate = d[0];
             t.vibrato_depth = d[1];
             t.vibrato_delay = d[2];
         }},
        {"arp",
         [](Track& t, const json& v) {
             t.arp = numbers(v, "arp", 0, -48, 48);
             // The count of 0 above lets an empty list through, so it is refused here.
             if (t.arp.empty()) throw BadField("arp must not be empty");
         }},
        {"arp_rate", [](Track& t, const json& v) { t.arp_rate = number(v, "arp_rate", 0.1, 200); }},
        {"fm",
         [](Track& t, const json& v) {
             auto d = numbers(v, "fm", 3, 0, 30);
             t.fm_ratio = d[0];
             t.fm_index = d[1];
             t.fm_decay = d[2];
         }},
        {"filter", [](Track& t, const json& v) { t.filter = read_filter(v); }},
        {"formants",
         [](Track& t, const json& v) {
             if (!v.is_array() || v.empty()) throw BadField("formants must be a list of [Hz, Q, gain]");
             // Drops the formants an instrument may have set; otherwise the track's would be added
             // to them.
             t.formants.clear();
             for (const json& f : v) {
                 auto d = numbers(f, "formant", 3, 0, 20000);
                 // The shared range only bounds the gain properly; frequency and Q need these
                 // tighter limits.
                 if (d[0] < 20 || d[1] < 0.3 || d[1] > 40) throw BadField("formant out of range");
                 t.formants.push_back({d[0], d[1], d[2]});
             }
         }},
        {"echo",
         [](Track& t, const json& v) {
             auto d = numbers(v, "echo", 2, 0, 2);
             // Feedback stays well below 1, so the echo dies away and the logarithm in
             // echo_tail_samples() is never zero.
             if (d[0] < 0.01 || d[1] > 0.9) throw BadField("echo must be [0.01..2 s, 0..0.9]");
             t.echo_delay = d[0];
             t.echo_feedback = d[1];
         }},
        {"notes",
         [](Track& t, const json& v) {
             try {
                 t.notes = parse_notes(note_text(v));
             } catch (const std::invalid_argument& e) {
                 // Turned into a BadField so that the callers' handlers can put the track and
                 // sound in front. A BadField from note_text() isn't an invalid_argument and
                 // passes through unchanged.
                 throw BadField(std::string("notes: ") + e.what());
             }
         }},
    };
    return fields;
}

// Writes only the fields present and leaves the rest of the track alone, so it can be applied in
// layers. With allow_inst false, "inst" is reported as an unknown field, which keeps instruments
// from building on one another.
void apply_fields(Track& track, const json& fields, bool allow_inst) {
    if (!fields.is_object()) throw BadField("a track must be an object");
    for (const auto& field : fields.items()) {
        const std::string& key = field.key();
        if (key == "inst" && allow_inst) continue;
        auto& table = track_fields();
        auto it = std::find_if(table.begin(), table.end(), [&](auto& f) { return f.first == key; });
        if (it == table.end()) throw BadField("unknown field '" + key + "'");
        it->second(track, field.value());
    }
}

Track read_track(const json& fields, const json& instruments) {
    Track track;
    if (fields.is_object() && fields.contains("inst")) {
        const json& inst = fields["inst"];
        // The string test must come first, since get<std::string>() on another type throws json's
        // own error, not a BadField. The contains() test guards the lookup below: operator[] on a
        // const json must not be given a missing key.
        if (!inst.is_string() || !instruments.contains(inst.get<std::string>()))
            throw BadField("unknown instrument " + inst.dump());
        std::string name = inst.get<std::string>();
        try {
            apply_fields(track, instruments[name], false);
        } catch (const BadField& e) {
            throw BadField("instrument '" + name + "': " + e.what());
        }
    }
    // Applied after the instrument so the track's own values win. It also refuses fields that
    // aren't an object, so contains() below has one to search.
    apply_fields(track, fields, true);
    if (!fields.contains("notes")) throw BadField("a track needs notes");
    return track;
}

// Leaves beats and tail untouched when the sound doesn't give them. The caller passes in -1, which
// neither accepted range includes, so fix_length can tell "not given" from a tail of 0.
void read_sound_fields(Recipe& r, const json& sound, const json& instruments, double& beats, double& tail) {
    for (auto& [key, value] : sound.items()) {
        if (key == "tempo") {
            r.tempo = number(value, "tempo", 10, 1000);
        } else if (key == "gain") {
            r.gain = number(value, "gain", 0, 8);
        } else if (key == "loop") {
            if (!value.is_boolean()) throw BadField("loop must be true or false");
            r.loop = value.get<bool>();
        } else if (key == "beats") {
            beats = number(value, "beats", 0.01, 10000);
        } else if (key == "tail") {
            tail = number(value, "tail", 0, 30);
        } else if (key == "tracks") {
            if (!value.is_array() || value.empty()) throw BadField("tracks must be a non-empty list");
            for (std::size_t i = 0; i < value.size(); ++i) {
                try {
                    r.tracks.push_back(read_track(value[i], instruments));
                } catch (const BadField& e) {
                    // Each level adds its own prefix, counting tracks from 1, so a message can
                    // read "sound jump: track 2: instrument 'bell': gate must be ...".
                    throw BadField("track " + std::to_string(i + 1) + ": " + e.what());
                }
            }
        } else {
            throw BadField("unknown field '" + key + "'");
        }
    }
    // Catches a sound with no "tracks" key; an empty list was refused above.
    if (r.tracks.empty()) throw BadField("no tracks");
}

// The body ends at the last beat; a one-shot then keeps ringing for its tail.
void fix_length(Recipe& r, double beats, double tail) {
    // Only when no length was given. An explicit one stands even if a track is longer.
    if (beats < 0)
        for (const Track& t : r.tracks) beats = std::max(beats, t.notes.beats);
    if (!(beats > 0)) throw BadField("the sound has no length");
    // Tested before the conversion to samples, so the body is at most 600 x 44100 = 26,460,000
    // samples.
    if (beats * 60 / r.tempo > max_seconds) throw BadField("the sound is too long");
    // At tempo 120 a beat is 22,050 samples, so 8 beats give 176,400.
    r.body_samples = r.beat_to_sample(beats);
    std::int64_t tail_samples = 0;
    if (tail >= 0) {
        tail_samples = std::llround(tail * sample_rate);
    } else {
        // Release and echo are added per track before the longest is taken, since both belong to
        // the same sound.
        for (const Track& t : r.tracks)
            tail_samples = std::max(tail_samples, t.release_samples() + t.echo_tail_samples());
    }
    // A loop gets no tail in its length, even if the recipe gives one.
    r.total_samples = r.body_samples + (r.loop ? 0 : tail_samples);
    if (r.total_samples < 1) throw BadField("the sound has no length");
}

}  // namespace

std::int64_t Track::release_samples() const {
    return std::llround(env.release * sample_rate);
}

std::int64_t Track::echo_tail_samples() const {
    if (echo_feedback <= 0) return 0;
    // Repeats until they are 40 dB down.
    double repeats = std::ceil(std::log(0.01) / std::log(echo_feedback));
    // Feedback 0.5 needs 6.64 repeats to fall to 0.01, rounded up to 7; with a delay of 0.25 s
    // that is 1.75 s, or 77,175 samples.
    return std::llround(repeats * echo_delay * sample_rate);
}

std::int64_t Recipe::beat_to_sample(double beat) const {
    // Rounds the position itself, so converting each beat from the start keeps rounding errors
    // from adding up: at tempo 130, beat 4 is sample 81,415, while four rounded beats of 20,354
    // would give 81,416.
    return std::llround(beat * samples_per_beat());
}

// Fills a scratch track that is thrown away; only the exceptions matter.
void check_instrument(const std::string& name, const json& fields) {
    Track track;
    try {
        // Needs its own test because apply_fields would accept "notes" as an ordinary track field.
        if (fields.is_object() && fields.contains("notes"))
            throw BadField("notes belong in the track, not the instrument");
        apply_fields(track, fields, false);
    } catch (const BadField& e) {
        throw std::runtime_error("instrument " + name + ": " + e.what());
    }
}

Recipe read_recipe(const std::string& name, const json& sound, const json& instruments) {
    Recipe r;
    r.name = name;
    try {
        if (!sound.is_object()) throw BadField("a sound must be an object");
        double beats = -1;
        double tail = -1;
        // Must run before fix_length, which works from the tempo, loop flag and tracks read here.
        read_sound_fields(r, sound, instruments, beats, tail);
        fix_length(r, beats, tail);
    } catch (const BadField& e) {
        throw std::runtime_error("sound " + name + ": " + e.what());
    }
    return r;
}

}  // namespace synth
