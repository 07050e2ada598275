/*
 * Turns body text into Base64 of AES output and back, passing a failed stage on as an empty
 * optional. The static AES calls share one file-wide cipher, so setKey must run before the first
 * Encrypt or Decrypt.
 */
#include "online/requests/cryption.hpp"

#include "engine/crypto/aes.hpp"
#include "engine/crypto/encoding.hpp"

namespace orb {
namespace {

Cryption handshakeCipher;

}  // namespace

std::optional<std::string> Cryption::ConductEncryption(std::string_view input) const {
    const auto bytes = aesEncrypt(key_, input);
    if (!bytes) return std::nullopt;
    return toBase64(*bytes);
}

std::optional<std::string> Cryption::ConductDecrypt(std::string_view input) const {
    // Base64 comes off before the key is used, so malformed text ends here.
    const auto bytes = fromBase64(input);
    if (!bytes) return std::nullopt;
    return aesDecrypt(key_, *bytes);
}

void AES::setKey(std::string handshakeKey) {
    // Replaces the whole cipher; bodies made under the former key no longer decrypt through AES.
    handshakeCipher = Cryption(std::move(handshakeKey));
}

std::optional<std::string> AES::Encrypt(std::string_view input) {
    return handshakeCipher.ConductEncryption(input);
}

std::optional<std::string> AES::Decrypt(std::string_view input) {
    return handshakeCipher.ConductDecrypt(input);
}

}  // namespace orb
