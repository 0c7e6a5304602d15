/*
 * Compares the hashing and text encodings of Digest with fixed expected values. The HMAC tests
 * send raw digest bytes through HexEncode before comparing, so a mistake in HexEncode shows there
 * as well as in its own test. Base64 is checked in each direction on its own before the round
 * trip, because an encoder and a decoder that share a mistake would still agree with each other.
 * The tests share no state and can run in any order.
 */
#include "platform/io/Digest.h"

#include <gtest/gtest.h>

using engine::Digest;

namespace {

// Taking the byte unsigned lets callers write 0xaa or 0xdd directly; the cast keeps the bit
// pattern where char is signed.
std::string Repeat(unsigned char byte, std::size_t n) { return std::string(n, static_cast<char>(byte)); }

TEST(DigestTest, HmacMd5MatchesRfc2202) {
    std::string key4;
    // Gives the 25 bytes 0x01 to 0x19.
    for (int i = 1; i <= 25; ++i) key4.push_back(static_cast<char>(i));
    struct Case {
        std::string key, data, hex, base64;
    };
    // Base64 forms computed independently from the published hex digests.
    const Case cases[] = {
        {Repeat(0x0b, 16), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d", "kpRyejY4uxwT9I74FYv8nQ=="},
        {"Jefe", "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738", "dQx4PmqwtQPqqG4xCl23OA=="},
        {Repeat(0xaa, 16), Repeat(0xdd, 50), "56be34521d144c88dbb8c733f0e8b3f6", "Vr40Uh0UTIjbuMcz8Oiz9g=="},
        {key4, Repeat(0xcd, 50), "697eaf0aca3a3aea3a75164746ffaa79", "aX6vCso6Ouo6dRZHRv+qeQ=="},
        {Repeat(0x0c, 16), "Test With Truncation", "56461ef2342edc00f9bab995690efd4c", "VkYe8jQu3AD5urmVaQ79TA=="},
        {Repeat(0xaa, 80), "Test Using Larger Than Block-Size Key - Hash Key First",
         "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd", "axq3/kvXv48LYubOYbnQzQ=="},
        {Repeat(0xaa, 80), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
         "6f630fad67cda0ee1fb1f562db3aa53e", "b2MPrWfNoO4fsfVi2zqlPg=="},
        {"", "", "74e6f7298a9c2d168935f58c001bad88", "dOb3KYqcLRaJNfWMAButiA=="},  // empty key and data
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Digest::HexEncode(Digest::HmacMd5(c.key, c.data)), c.hex);
        EXPECT_EQ(Digest::HmacMd5Base64(c.key, c.data), c.base64);
    }
}

TEST(DigestTest, Sha256MatchesFips180Vectors) {
    EXPECT_EQ(Digest::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Digest::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Digest::Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(DigestTest, Sha256OfLongAndBlockEdgeMessages) {
    // 1,000,000 bytes are exactly 15625 blocks of 64, so the padding falls in a block of its own.
    EXPECT_EQ(Digest::Sha256Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // 55 and 56 bytes: the length still fits the last block, or needs one more.
    EXPECT_EQ(Digest::Sha256Hex(std::string(55, 'a')),
              "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318");
    // SHA-256 appends a 0x80 byte and an 8-byte length: 55 + 1 + 8 is exactly 64, while 56 + 1 + 8
    // is 65 and needs a second block.
    EXPECT_EQ(Digest::Sha256Hex(std::string(56, 'a')),
              "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a");
}

TEST(DigestTest, HmacSha256MatchesRfc4231) {
    struct Case {
        std::string key, data, hex;
    };
    // The 131-byte key is longer than the 64-byte block, so HMAC has to hash it first; the shorter
    // keys are padded instead.
    const Case cases[] = {
        {Repeat(0x0b, 20), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {Repeat(0xaa, 131), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& c : cases) EXPECT_EQ(Digest::HexEncode(Digest::HmacSha256(c.key, c.data)), c.hex);
}

TEST(DigestTest, HexEncodeCase) {
    // 0x01 must keep its leading zero, and the bytes above 0x7f would print wrongly if a signed
    // char were sign-extended.
    EXPECT_EQ(Digest::HexEncode("\x01\xab\xff"), "01abff");
    EXPECT_EQ(Digest::HexEncode("\x01\xab\xff", true), "01ABFF");
}

TEST(DigestTest, Base64MatchesRfc4648AndRoundTrips) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Digest::Base64Encode(bytes), text);
        // Base64Decode yields an optional, so this fails both when the text is refused and when
        // the bytes differ.
        EXPECT_EQ(Digest::Base64Decode(text), bytes) << text;
    }
    std::string all;
    // 256 leaves a remainder of 1 when divided by 3, so the encoded text also ends in padding.
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    EXPECT_EQ(Digest::Base64Decode(Digest::Base64Encode(all)), all);
}

TEST(DigestTest, Base64DecodeRefusesDamagedText) {
    for (const char* bad : {"Zm9", "Zm9v\n", " Zm9v", "Z===", "Zm=v", "Zm9v====", "Zm9*", "=m9v", "Zg==Zg=="})
        EXPECT_EQ(Digest::Base64Decode(bad), std::nullopt) << bad;
}

}  // namespace
