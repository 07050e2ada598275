/*
 * Checks the cipher, text encoding, hash and identifier helpers against published vectors and
 * malformed input. Expected bytes are compared as hex or text, and helpers that can fail hand back
 * an empty result, which the refusal tests look for.
 */
#include <gmock/gmock.h>

#include "engine/crypto/aes.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/crypto/guid.hpp"
#include "engine/crypto/md5.hpp"

namespace orb {
namespace {

// Builds the byte run 0, step, 2*step and so on. With 16 bytes and step 0x11 the last is 15*17 =
// 255, so it still fits in one byte.
std::string counting(int count, int step) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(i * step);
    return bytes;
}

TEST(Aes, MatchesTheVectorsOfFips197AndPadsWithAWholeBlock) {
    const std::string plain = counting(16, 0x11);
    const struct {
        int keySize;
        const char* firstBlock;
    } cases[] = {
        {16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {32, "8ea2b7ca516745bfeafc49904b496089"},
    };
    for (const auto& c : cases) {
        const std::string key = counting(c.keySize, 1);
        const std::string enciphered = aesEncrypt(key, plain).value();
        EXPECT_EQ(toHex(enciphered.substr(0, 16)), c.firstBlock);
        // Sixteen bytes of text fill a block, so a second block of sixteen 0x10 bytes follows. It
        // must equal that block enciphered alone, which holds only if blocks do not depend on
        // their position.
        EXPECT_EQ(enciphered.substr(16), aesEncrypt(key, std::string(16, '\x10'))->substr(0, 16));
        EXPECT_EQ(aesDecrypt(key, enciphered), plain);
    }
}

TEST(Aes, ReportsWhatItCannotDo) {
    const std::string key = counting(16, 1);
    const std::string enciphered = aesEncrypt(key, "{}").value();
    EXPECT_FALSE(aesEncrypt("short", "{}"));
    EXPECT_FALSE(aesDecrypt("", enciphered));
    EXPECT_FALSE(aesDecrypt(counting(16, 2), enciphered));
    // Fifteen bytes are left, not a whole number of blocks.
    EXPECT_FALSE(aesDecrypt(key, enciphered.substr(1)));
    EXPECT_FALSE(aesDecrypt(key, {}));
    EXPECT_EQ(aesDecrypt(key, aesEncrypt(key, {}).value()), "");
}

TEST(Base64, MatchesTheVectorsOfRfc4648) {
    // The length 3 is explicit because the zero byte would otherwise end the literal.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    // Line breaks are skipped, even between groups: "foo" plus "ba".
    EXPECT_EQ(fromBase64("Zm9v\r\nYmE=\n"), "fooba");
}

TEST(Base64, RefusesAnythingElse) {
    // In turn: padding left out, too much of it, nothing but padding, data after it, padding in
    // the middle, then characters outside the alphabet.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9*", "Zm9v----", "星珠对决"}) {
        EXPECT_FALSE(fromBase64(text)) << text;
    }
}

TEST(Md5, MatchesTheVectorsOfRfc1321) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Guid, IsFreshAndComesInTwoForms) {
    using testing::MatchesRegex;
    EXPECT_THAT(newGuid(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_THAT(newGuidDigits(), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(newGuid(), newGuid());
}

}  // namespace
}  // namespace orb
