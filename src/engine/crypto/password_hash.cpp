/*
 * Makes and checks password records that carry their own round count and salt. A check repeats the
 * derivation with the stored values and compares the complete records, so old records still match
 * if the count for new ones changes.
 */
#include "engine/crypto/password_hash.hpp"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/crypto/bytes.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/crypto/guid.hpp"

namespace orb {
namespace {

// The salt goes in as the text it is stored as, not decoded from hexadecimal, so a check can pass
// the field unchanged.
std::string hashWith(std::string_view password, int rounds, std::string_view salt) {
    std::string digest(32, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                           static_cast<int>(salt.size()), rounds, EVP_sha256(), static_cast<int>(digest.size()),
                           writableBytesOf(digest))) {
        throw std::runtime_error("PBKDF2 is not available on this system");
    }
    return fmt::format("{}:{}:{}", rounds, salt, toHex(digest));
}

}  // namespace

std::string hashPassword(std::string_view password) {
    return hashWith(password, 100'000, toHex(randomBytes(16)));
}

bool passwordMatches(std::string_view password, std::string_view hash) {
    const auto first = hash.find(':'), last = hash.rfind(':');
    int rounds = 0;
    std::from_chars(hash.data(), hash.data() + hash.size(), rounds);
    // The positions are equal with one colon and also with none, when both are npos.
    if (first == last || rounds <= 0) return false;
    const std::string again = hashWith(password, rounds, hash.substr(first + 1, last - first - 1));
    // The sizes must agree first, as CRYPTO_memcmp reads the same length from both. Its time does
    // not reveal where they differ.
    return again.size() == hash.size() && CRYPTO_memcmp(again.data(), hash.data(), hash.size()) == 0;
}

}  // namespace orb
