/*
 * Checks the building blocks of a save file one by one: the header with its mode byte, the base64
 * text and the key stream. Results are held against bytes fixed in advance, so an error that
 * encoding and decoding share cannot cancel itself out.
 */
#include "shell/save_codec.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "save_test_support.hpp"

namespace {

using namespace game;

TEST(SaveHeader, IsMagicVersionModeAndZeros) {
    for (std::uint8_t mode : {0, 1, 2}) {
        EXPECT_EQ(make_save_header(mode), save_test::expected_header(mode)) << int(mode);
        EXPECT_EQ(read_save_mode(make_save_header(mode)), mode);
    }
}

TEST(SaveHeader, ModeByteFollowsTheVersionTerminator) {
    std::string header(64, '\0');
    // The length is given because the literal contains zeros. Six bytes for the magic and seven
    // for this version put the mode at byte 13, one further than with a five-character version, so
    // a fixed offset would fail.
    header.replace(0, 13,
                   std::string("SSAVE\0"
                               "1.10.0\0",
                               13));
    header[13] = 2;
    EXPECT_EQ(read_save_mode(header), 2);
}

struct Base64Case {
    std::string plain;
    std::string encoded;
};

TEST(SaveBase64, StandardVectors) {
    const std::vector<Base64Case> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64_encode(c.plain), c.encoded);
        EXPECT_EQ(base64_decode(c.encoded), c.plain) << c.encoded;
    }
}

TEST(SaveBase64, RejectsMalformedText) {
    for (const char* bad : {"Zg=", "Zm9v!A==", "====", "Z===", "Zg==Zg==", "Zm 9v", "Zm9v\n"})
        EXPECT_THROW(base64_decode(bad), SaveError) << bad;
}

// The right shift copies the sign bit in. From byte 9 on this seed's state is negative where it
// matters: a logical shift would give 97, 37, 211 for the last three bytes.
TEST(SaveKeyStream, KnownAnswerWithArithmeticShift) {
    // With zeros as input the result depends on the seed alone.
    std::string bytes(12, '\0');
    apply_key_stream(bytes, -1234567890123456789);
    const std::vector<int> expected = {206, 94, 207, 230, 112, 65, 55, 210, 70, 128, 216, 239};
    ASSERT_EQ(bytes.size(), expected.size());
    // Plain char may be signed, in which case 206 would compare as -50 without the cast.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(std::uint8_t(bytes[i]), expected[i]) << i;
}

}  // namespace
