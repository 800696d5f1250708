// The compact note text of the recipes: "C5/8 E5/8 (G5/16 r/16)x2 C4+E4+G4/2".
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

#include "platform/synth/synth.hpp"

namespace synth {
namespace {

// Counted in notes, 262144 of them, and held as a double to match the sum it is compared with in
// group().
constexpr double max_notes = 1 << 18;  // keeps nested repeats from eating the memory

// Recursive descent over the text, with pos_ as the one read position. sequence() reads a level
// and passes each item to group() or note(); both append to the list they are given and move its
// beats on, so beats is also the start time of the next note.
class NoteParser {
public:
    explicit NoteParser(std::string_view text) : text_(text) {}

    NoteList run() {
        NoteList out;
        sequence(out, 0);
        if (pos_ < text_.size()) fail("unmatched ')'");
        return out;
    }

private:
    // Quotes up to 24 characters from the start of the current token, so token_start_ has to be
    // set before a token is parsed.
    [[noreturn]] void fail(const std::string& what) const {
        std::string near(text_.substr(token_start_, 24));
        throw std::invalid_argument(what + " at '" + near + "'");
    }

    bool at_end() const { return pos_ >= text_.size(); }
    // The '\0' at the end matches none of the characters tested for, so callers can compare
    // without asking at_end() first.
    char peek() const { return at_end() ? '\0' : text_[pos_]; }
    // A '|' counts as space, so bar lines can be written anywhere between notes.
    static bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) || c == '|'; }

    void skip_space() {
        while (!at_end() && is_space(peek())) ++pos_;
    }

    // Reads until the closing ')' of this level (or the end at the top level).
    void sequence(NoteList& out, int depth) {
        for (;;) {
            skip_space();
            if (at_end()) {
                if (depth > 0) fail("missing ')'");
                return;
            }
            token_start_ = pos_;
            if (peek() == ')') {
                if (depth == 0) fail("unmatched ')'");
                // The ')' is left unread for group() to step over.
                return;
            }
            if (peek() == '(') {
                group(out, depth);
            } else {
                note(out);
            }
        }
    }

    // Parses the content once with times counted from 0, then appends it shifted for each repeat.
    // (G5/16 r/16)x2 has 0.5 beats inside, so its note lands at 0 and 0.5 and the list grows by 1
    // beat.
    void group(NoteList& out, int depth) {
        std::size_t open = pos_++;
        NoteList inner;
        sequence(inner, depth + 1);
        ++pos_;  // ')'
        int times = 1;
        if (peek() == 'x') {
            ++pos_;
            times = static_cast<int>(integer());
            if (times < 1) fail("bad repeat count");
        }
        if (!at_end() && !is_space(peek()) && peek() != ')' && peek() != '(') {
            // The inner items moved token_start_, so it goes back to the opening bracket for the
            // message.
            token_start_ = open;
            fail("bad group");
        }
        // Checked before copying and for each nested level, in doubles so that the product cannot
        // overflow.
        if (static_cast<double>(out.notes.size()) + static_cast<double>(inner.notes.size()) * times >
            max_notes)
            fail("too many notes");
        for (int i = 0; i < times; ++i) {
            for (Note n : inner.notes) {
                n.start += out.beats;
                out.notes.push_back(n);
            }
            out.beats += inner.beats;
        }
    }

    // Suffixes are read in a fixed order: value, '.', 't', '*', '@'. The pitches of a chord share
    // one start and length; a rest has no pitches and only moves beats on.
    void note(NoteList& out) {
        std::vector<std::pair<double, double>> pitches;  // from, to
        if (peek() == 'r') {
            ++pos_;
        } else {
            for (;;) {
                double from = pitch();
                double to = from;
                if (peek() == '~') {
                    ++pos_;
                    to = pitch();
                }
                pitches.emplace_back(from, to);
                if (peek() != '+') break;
                ++pos_;
            }
        }
        if (peek() != '/') fail("expected '/' and a note value");
        ++pos_;
        long value = integer();
        if (value < 1) fail("bad note value");
        // A beat is a quarter note: /4 gives 1, /8 gives 0.5, /8. gives 0.75 and /8t gives a
        // third.
        double beats = 4.0 / static_cast<double>(value);
        if (peek() == '.') {
            ++pos_;
            beats *= 1.5;
        }
        if (peek() == 't') {
            ++pos_;
            beats *= 2.0 / 3.0;
        }
        if (peek() == '*') {
            ++pos_;
            beats *= positive_number();
        }
        double velocity = 1;
        if (peek() == '@') {
            ++pos_;
            velocity = number();
            if (velocity < 0 || velocity > 4) fail("bad velocity");
        }
        if (!at_end() && !is_space(peek()) && peek() != ')' && peek() != '(') fail("bad note");
        for (auto [from, to] : pitches) out.notes.push_back({out.beats, beats, from, to, velocity});
        out.beats += beats;
    }

    // Returns semitones with C4 at 60, as in MIDI: A4 is 12 * 5 + 9 = 69, and Bb4 is 60 + 11 - 1 =
    // 70. The octave is a single digit.
    double pitch() {
        static constexpr int offsets[] = {9, 11, 0, 2, 4, 5, 7};  // A..G from C
        char letter = peek();
        if (letter < 'A' || letter > 'G') fail("bad pitch");
        ++pos_;
        int semitone = offsets[letter - 'A'];
        if (peek() == '#') {
            ++semitone;
            ++pos_;
        } else if (peek() == 'b') {
            --semitone;
            ++pos_;
        }
        if (!std::isdigit(static_cast<unsigned char>(peek()))) fail("missing octave");
        int octave = peek() - '0';
        ++pos_;
        return 12.0 * (octave + 1) + semitone;
    }

    // Caps the value at 1024 but lets a minus sign through, so callers test the lower bound
    // themselves.
    long integer() {
        long value = 0;
        auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), value);
        if (ec != std::errc() || value > 1024) fail("bad number");
        pos_ = static_cast<std::size_t>(end - text_.data());
        return value;
    }

    // The fixed format takes no exponent: from 1e3 it reads 1 and leaves e3 for the caller to
    // reject.
    double number() {
        double value = 0;
        auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), value,
                                         std::chars_format::fixed);
        if (ec != std::errc()) fail("bad number");
        pos_ = static_cast<std::size_t>(end - text_.data());
        return value;
    }

    double positive_number() {
        double value = number();
        // Written as a negated test so that NaN is refused as well.
        if (!(value > 0) || value > 1024) fail("bad length factor");
        return value;
    }

    // Only a view: the caller's text has to outlive the parser, which it does within
    // parse_notes().
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t token_start_ = 0;
};

}  // namespace

NoteList parse_notes(std::string_view text) {
    return NoteParser(text).run();
}

}  // namespace synth
