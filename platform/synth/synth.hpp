// The sound synthesizer: every sound of the game is a recipe in assets/sounds.json that is turned
// into mono 16-bit PCM at start-up. No device, no SDL: the window build hands the buffers to its
// mixer, headless runs only ask for lengths.
//
// Recipe format (sounds.json)
// ---------------------------
//   { "instruments": { NAME: TRACK-FIELDS, ... },
//     "sounds":      { NAME: SOUND, ... } }
//
// SOUND fields:
//   "tempo"  beats (quarter notes) per minute, default 120
//   "gain"   overall gain, default 1; the mix then passes a soft limiter that never exceeds 0.95
//   "loop"   true for sounds meant to loop (music): release tails wrap round to the start
//   "beats"  length in beats; default the longest track
//   "tail"   seconds added after the last beat of a one-shot; default the longest release/echo
//   "tracks" list of TRACK-FIELDS, mixed
//
// TRACK-FIELDS (all optional except "notes"; an instrument is the same fields without "notes"
// and "inst"):
//   "inst"      name of an instrument to start from; the track's own fields override it
//   "wave"      "square" | "triangle" | "sine" | "saw" | "noise"       (default "square")
//   "duty"      square duty cycle, 0.05..0.95                              (default 0.5)
//   "env"       [attack s, decay s, sustain 0..1, release s]; decay is the time to fall 99%
//               of the way to sustain. Attack and release have a floor of a few ms, so every
//               note starts and ends at zero.
//   "gate"      part of each note value held before the release, 0..1    (default 1)
//   "gain"      track gain                                                 (default 1)
//   "transpose" semitones added to every note
//   "slide"     semitones the pitch moves, linearly, over each note's held part
//   "drop"      [semitones, seconds]: each note starts that much higher and falls back
//               exponentially with that time constant (kicks, plops)
//   "vibrato"   [rate Hz, depth semitones, delay s]
//   "arp"       [semitones, ...] cycled at "arp_rate" Hz over each note
//   "fm"        [ratio, index, decay s]: sine carrier phase-modulated by a sine at ratio x the
//               pitch; the index falls exponentially (decay 0 keeps it) (bells, coins)
//   "filter"    {"type": "lowpass"|"highpass"|"bandpass", "cutoff": Hz, "to": Hz, "q": Q}:
//               a state-variable filter per note; "to" sweeps the cutoff over the note
//   "formants"  [[Hz, Q, gain], ...]: parallel band-passes replacing the dry sound (voices)
//   "echo"      [delay s, feedback 0..0.9]
//   "notes"     a string, or a list of strings read one after the other
//
// Noise changes value at 16 x the note frequency, so the pitch sets its colour (C7 and up is
// white); it comes from a fixed-seed generator, so every render gives the same bytes.
//
// Notes, separated by spaces:
//   C5/8      pitch (C..B, # or b, octave; C4 is middle C) and note value (/1 whole, /4 beat,
//             /8, /16, ...), optionally followed by . (dotted), t (triplet), *k (times k)
//             and @v (velocity, default 1), in that order: "E5/4.", "G4/8t", "C3/4*3@0.6"
//   C4+E4+G4/2  a chord
//   C5~G5/4   a slide from C5 to G5 over the note
//   r/8       a rest
//   ( ... )x4 a group played four times; groups nest
//   |         a bar line, ignored
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

struct Pcm {
    int rate = 44100;
    std::vector<std::int16_t> samples;
};

// One sounding pitch of a parsed note string. Times are in beats.
struct Note {
    double start = 0;
    double beats = 0;
    double pitch = 60;     // MIDI number, C4 = 60
    double pitch_to = 60;  // the pitch at the end of the note (a slide), else == pitch
    double velocity = 1;
};

struct NoteList {
    std::vector<Note> notes;
    double beats = 0;  // total length, rests included
};

// Parses the note text above; throws std::invalid_argument quoting the bad part.
NoteList parse_notes(std::string_view text);

struct Recipe;

class SoundBook {
public:
    // Throws std::runtime_error naming the file or the sound and what is wrong with it.
    static SoundBook load(const std::filesystem::path& sounds_json);
    static SoundBook parse(std::string_view json_text);

    bool has(std::string_view name) const;
    std::vector<std::string> names() const;  // sorted
    // From the recipe alone; equals render(name).samples.size() / rate exactly.
    double length_seconds(std::string_view name) const;
    bool loops(std::string_view name) const;
    // Deterministic: the same bytes on every run. Unknown names throw std::out_of_range.
    Pcm render(std::string_view name) const;
    // Every sound, in the order of names(), rendered on all cores: what start-up wants.
    std::vector<Pcm> render_all() const;

    SoundBook(SoundBook&&) noexcept;
    SoundBook& operator=(SoundBook&&) noexcept;
    ~SoundBook();

private:
    SoundBook();
    const Recipe& recipe(std::string_view name) const;

    std::map<std::string, std::unique_ptr<Recipe>, std::less<>> recipes_;
};

}  // namespace synth
