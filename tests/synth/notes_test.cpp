/*
 * Exercises synth::parse_notes from both sides. NotesParse gives it well-formed text and compares
 * the total length in beats, then each note's timing, pitches and velocity. NotesReject gives it
 * malformed text and expects std::invalid_argument. Both suites are parameterised, so new syntax
 * is covered by adding a row.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/synth/synth.hpp"

namespace {

struct Expected {
    // pitch_to equals pitch unless the note glides: C#5~F5 gives 73 and 77.
    double start, beats, pitch, pitch_to, velocity;
};

struct ParseCase {
    std::string text;
    // Rests count too: in the first case G5 ends at beat 2 and r/8 brings the total to 2.5.
    double total_beats;
    std::vector<Expected> notes;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class NotesParse : public testing::TestWithParam<ParseCase> {};

TEST_P(NotesParse, GivesTimesPitchesAndLength) {
    const ParseCase& c = GetParam();
    synth::NoteList list = synth::parse_notes(c.text);
    EXPECT_DOUBLE_EQ(list.beats, c.total_beats);
    // Fatal on a mismatch, because the loop would index past the end of a parsed list that came
    // back short.
    ASSERT_EQ(list.notes.size(), c.notes.size());
    for (std::size_t i = 0; i < c.notes.size(); ++i) {
        SCOPED_TRACE("note " + std::to_string(i));
        const synth::Note& n = list.notes[i];
        EXPECT_DOUBLE_EQ(n.start, c.notes[i].start);
        EXPECT_DOUBLE_EQ(n.beats, c.notes[i].beats);
        EXPECT_DOUBLE_EQ(n.pitch, c.notes[i].pitch);
        EXPECT_DOUBLE_EQ(n.pitch_to, c.notes[i].pitch_to);
        EXPECT_DOUBLE_EQ(n.velocity, c.notes[i].velocity);
    }
}

// A length of /n lasts 4/n beats; a dot stretches /4 to 1.5 and t shrinks /8 to 1/3. In the nested
// repeat the inner group fills one beat and r/4 the next, so the second pass starts at 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotesParse,
    testing::Values(
        ParseCase{"C5/8 E5/8 G5/4 r/8", 2.5, {{0, 0.5, 72, 72, 1}, {0.5, 0.5, 76, 76, 1}, {1, 1, 79, 79, 1}}},
        ParseCase{"C4+E4+G4/2", 2, {{0, 2, 60, 60, 1}, {0, 2, 64, 64, 1}, {0, 2, 67, 67, 1}}},
        ParseCase{"A4/4. Bb3/8t B0/1",
                  1.5 + 1.0 / 3 + 4,
                  {{0, 1.5, 69, 69, 1}, {1.5, 1.0 / 3, 58, 58, 1}, {1.5 + 1.0 / 3, 4, 23, 23, 1}}},
        ParseCase{"C#5~F5/4*3@0.5", 3, {{0, 3, 73, 77, 0.5}}},
        ParseCase{"(C4/16 r/16)x3 | D4/4",
                  2.5,
                  {{0, 0.25, 60, 60, 1}, {0.5, 0.25, 60, 60, 1}, {1, 0.25, 60, 60, 1}, {1.5, 1, 62, 62, 1}}},
        ParseCase{"((C4/8)x2 r/4)x2",
                  4,
                  {{0, 0.5, 60, 60, 1}, {0.5, 0.5, 60, 60, 1}, {2, 0.5, 60, 60, 1}, {2.5, 0.5, 60, 60, 1}}},
        ParseCase{"  \n ", 0, {}}));

class NotesReject : public testing::TestWithParam<std::string> {};

TEST_P(NotesReject, Throws) {
    EXPECT_THROW(synth::parse_notes(GetParam()), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotesReject,
                         testing::Values("H4/4", "C4", "C/4", "c4/4", "C4/0", "C4/4 )", "(C4/4", "(C4/4)x0",
                                         "(C4/4)y2", "C4/4@", "C4/4*0", "C4/4x", "C4~/4", "r+C4/4", "C4+/4",
                                         "C4/4.5", "((((C4/64)x1000)x1000)x1000)"));

}  // namespace
