/*
 * Converts between raw bytes and text, with OpenSSL doing the Base64 and fmt the hexadecimal.
 * Decoding checks the padding itself before it calls the library, then cuts off the bytes that the
 * padding stood for.
 */
#include "engine/crypto/encoding.hpp"

#include <algorithm>
#include <climits>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/crypto/bytes.hpp"

namespace orb {

std::string toBase64(std::string_view bytes) {
    // Four bytes need 8 characters. The library also writes a closing zero, which falls on the
    // string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(writableBytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library decodes a padding sign as zero bits wherever it stands, and counts the bytes that it pads.
    const std::size_t end = std::min(digits.find('='), digits.size());
    // "QQ==" has its end at 2 and a padding of 2, so one of the three decoded bytes remains.
    const std::size_t padding = digits.size() - end;
    if (digits.size() % 4 != 0 || digits.size() > INT_MAX || padding > 2) return std::nullopt;
    // Refuses text such as "AB=C", where a digit follows the padding.
    if (digits.find_first_not_of('=', end) != std::string::npos) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int decoded = EVP_DecodeBlock(writableBytesOf(bytes), bytesOf(digits), static_cast<int>(digits.size()));
    if (decoded != static_cast<int>(bytes.size())) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string toHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(bytesOf(bytes), bytesOf(bytes) + bytes.size(), ""));
}

}  // namespace orb
