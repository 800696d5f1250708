/*
 * Turns save text into the bytes of a file body and back, and builds and checks the fixed header
 * that stands in front of them. Writing picks an encoding by mode: the text as it is, base64, or
 * deflate followed by an XOR key stream; reading undoes those steps in reverse order. The decoder
 * therefore needs the mode byte from the header and the seed used for writing. No state is kept
 * between calls, and failed checks throw SaveError.
 */
#include "shell/save_codec.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#define ZLIB_CONST
#include <zlib.h>

namespace game {

namespace {

constexpr char kMagic[] = "SSAVE";
constexpr char kVersion[] = "1.4.0";
constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives a digit's position in the alphabet, 'A' as 0 and '/' as 63. strchr also matches the
// terminator, so without the test for '\0' a zero byte in the text would pass as 64.
int sextet_of(char c) {
    const char* at = std::strchr(kBase64Alphabet, c);
    return c != '\0' && at ? int(at - kBase64Alphabet) : -1;
}

// Stops at two, the most base64 can need; a third '=' stays among the digits and fails there as a
// bad character.
std::size_t padding_of(std::string_view text) {
    std::size_t pad = 0;
    while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
    return pad;
}

// One step of the scrambler's state. The right shift must copy the sign bit in (C++20 defines
// >> on negative values that way); the left shifts run unsigned so the dropped bits are defined.
std::int64_t next_key_state(std::int64_t state) {
    // From state 1 the first shift gives 8193, the right shift changes nothing and the last gives
    // 270369, whose low byte 33 is XORed into the data.
    state = std::int64_t(std::uint64_t(state) ^ (std::uint64_t(state) << 13));
    state ^= state >> 17;
    state = std::int64_t(std::uint64_t(state) ^ (std::uint64_t(state) << 5));
    return state;
}

// Ends the zlib stream however the inflate loop is left.
struct InflateGuard {
    z_stream& stream;
    ~InflateGuard() { inflateEnd(&stream); }
};

}  // namespace

std::string make_save_header(std::uint8_t mode) {
    std::string header(kSaveHeaderSize, '\0');
    header.replace(0, sizeof kMagic - 1, kMagic);
    // sizeof counts the terminator, so the zero fill supplies both NULs: magic at 0 to 4, version
    // at 6 to 10, mode byte at 12.
    header.replace(sizeof kMagic, sizeof kVersion - 1, kVersion);
    header[sizeof kMagic + sizeof kVersion] = char(mode);
    return header;
}

std::uint8_t read_save_mode(std::string_view file) {
    if (file.size() < kSaveHeaderSize) throw SaveError("file is shorter than its header");
    const std::string_view header = file.substr(0, kSaveHeaderSize);
    const std::size_t magic_end = header.find('\0');
    if (magic_end == std::string_view::npos) throw SaveError("magic has no terminator in the header");
    if (header.substr(0, magic_end) != kMagic) throw SaveError("bad magic");
    // The version text is not compared; only its end matters, since the mode byte follows it.
    const std::size_t version_end = header.find('\0', magic_end + 1);
    if (version_end == std::string_view::npos) throw SaveError("version has no terminator in the header");
    if (version_end + 1 >= kSaveHeaderSize) throw SaveError("mode byte lies past the header");
    return std::uint8_t(header[version_end + 1]);
}

std::string base64_encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        // Missing bytes count as zero bits, and n bytes yield n + 1 digits: a lone "M" (77)
        // becomes TQ==. The unsigned cast keeps a negative char from spreading ones over the
        // group.
        for (std::size_t k = 0; k < 3; ++k) group = group << 8 | (k < n ? std::uint8_t(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kBase64Alphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::string base64_decode(std::string_view text) {
    if (text.size() % 4 != 0) throw SaveError("base64 length is not a multiple of 4");
    const std::string_view digits = text.substr(0, text.size() - padding_of(text));
    std::string out;
    out.reserve(digits.size() * 3 / 4);
    std::uint32_t bits = 0;
    // For TQ== the two digits bring 12 bits: 8 leave as "M" and the last 4, mere filler, are
    // dropped when the loop ends.
    int bit_count = 0;
    for (char c : digits) {
        const int value = sextet_of(c);
        if (value < 0) throw SaveError("bad base64 character");
        bits = (bits << 6 | std::uint32_t(value)) & 0xFFFFFF;
        bit_count += 6;
        if (bit_count >= 8) {
            bit_count -= 8;
            out += char((bits >> bit_count) & 0xFF);
        }
    }
    return out;
}

void apply_key_stream(std::string& bytes, std::int64_t seed) {
    std::int64_t state = seed;
    for (char& byte : bytes) {
        state = next_key_state(state);
        byte = char(std::uint8_t(byte) ^ std::uint8_t(state & 255));
    }
}

std::string deflate_bytes(std::string_view bytes) {
    uLongf size = compressBound(uLong(bytes.size()));
    std::string out(size, '\0');
    const int rc =
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  uLong(bytes.size()), Z_BEST_COMPRESSION);
    if (rc != Z_OK) throw SaveError("deflate failed");
    out.resize(size);
    return out;
}

std::string inflate_capped(std::string_view stream, std::size_t cap) {
    if (stream.size() > kMaxSaveBody) throw SaveError("zlib stream is too large");
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw SaveError("zlib could not start");
    const InflateGuard guard{zs};
    zs.next_in = reinterpret_cast<const Bytef*>(stream.data());
    zs.avail_in = uInt(stream.size());
    std::string out;
    std::array<char, 16384> chunk;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk.data());
        zs.avail_out = uInt(chunk.size());
        // A cut-off stream fails here too: with no input left and nothing to produce, inflate
        // returns Z_BUF_ERROR, so the loop cannot spin.
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) throw SaveError("broken zlib stream");
        out.append(chunk.data(), chunk.size() - zs.avail_out);
        // Checked after each chunk, so a small stream that expands hugely is stopped at most 16
        // KiB past the cap.
        if (out.size() > cap) throw SaveError("zlib stream inflates past the limit");
    }
    if (zs.avail_in != 0) throw SaveError("bytes after the zlib stream");
    return out;
}

std::string encode_save_body(std::string_view text, std::uint8_t mode, std::int64_t seed) {
    switch (mode) {
        case kBase64Mode:
            return base64_encode(text);
        case kScrambledMode: {
            std::string body = deflate_bytes(text);
            apply_key_stream(body, seed);
            return body;
        }
        default:
            return std::string(text);
    }
}

std::string decode_save_body(std::string_view body, std::uint8_t mode, std::int64_t seed) {
    if (body.size() > kMaxSaveBody) throw SaveError("body is larger than 1 MiB");
    switch (mode) {
        case kBase64Mode:
            return base64_decode(body);
        case kScrambledMode: {
            std::string stream(body);
            // Unscrambling comes before inflating because the key stream was laid over the
            // deflated bytes.
            apply_key_stream(stream, seed);
            return inflate_capped(stream, kMaxSaveBody);
        }
        default:
            return std::string(body);
    }
}

}  // namespace game
