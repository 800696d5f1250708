// The byte level of the save file: the 64-byte header and the three body encodings
// (plain, base64, deflated and scrambled). Failures throw SaveError with a reason for the log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr std::size_t kSaveHeaderSize = 64;
// Neither a body on disk nor what it inflates to may pass this; a real save is a few kB.
constexpr std::size_t kMaxSaveBody = std::size_t{1} << 20;

enum SaveMode : std::uint8_t { kPlainMode = 0, kBase64Mode = 1, kScrambledMode = 2 };

// "SSAVE\0", "1.4.0\0", the mode byte, then zeros up to 64 bytes.
std::string make_save_header(std::uint8_t mode);
// The mode byte of a whole file; the texts are only looked for inside the header.
std::uint8_t read_save_mode(std::string_view file);

std::string base64_encode(std::string_view bytes);
std::string base64_decode(std::string_view text);

// XORs every byte with the key stream that starts at the seed; applying it twice restores.
void apply_key_stream(std::string& bytes, std::int64_t seed);

std::string deflate_bytes(std::string_view bytes);
std::string inflate_capped(std::string_view stream, std::size_t cap);

// Mode 1 is base64, mode 2 deflate + key stream, any other mode the text as it is.
std::string encode_save_body(std::string_view text, std::uint8_t mode, std::int64_t seed);
std::string decode_save_body(std::string_view body, std::uint8_t mode, std::int64_t seed);

}  // namespace game
