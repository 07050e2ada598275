/*
 * Draws bytes from OpenSSL's generator and shapes 16 of them into a GUID, first as plain digits
 * and then with hyphens.
 */
#include "engine/crypto/guid.hpp"

#include <stdexcept>

#include <openssl/rand.h>

#include "engine/crypto/bytes.hpp"
#include "engine/crypto/encoding.hpp"

namespace orb {

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes_ex(nullptr, writableBytesOf(bytes), count, 0) != 1) throw std::runtime_error("no random bytes");
    return bytes;
}

std::string newGuidDigits() {
    std::string bytes = randomBytes(16);
    // The upper half becomes 4, so 0xab turns into 0x4b.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // version
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // variant
    return toHex(bytes);
}

std::string newGuid() {
    std::string guid = newGuidDigits();
    // Positions ascend and count the hyphens already inserted: 13 is twelve digits and one hyphen.
    for (const int position : {8, 13, 18, 23}) guid.insert(position, 1, '-');
    return guid;
}

}  // namespace orb
