/*
 * Enciphers and deciphers whole strings through one OpenSSL routine, with the direction as a
 * parameter. The key's length selects the AES variant, and every failure comes back as an empty
 * optional.
 */
#include "engine/crypto/aes.hpp"

#include <climits>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/crypto/bytes.hpp"

namespace orb {
namespace {

constexpr std::size_t blockSize = 16;

// The values are the ones that EVP_CipherInit_ex expects as its direction flag.
enum Direction { Decipher = 0, Encipher = 1 };

const EVP_CIPHER* cipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        default: return nullptr;
    }
}

std::optional<std::string> run(Direction direction, std::string_view key, std::string_view input) {
    const EVP_CIPHER* cipher = cipherFor(key);
    // OpenSSL takes lengths as int; leaving room for a block keeps the padded length within int
    // too.
    if (!cipher || input.size() > INT_MAX - blockSize) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input encipher to 32. One spare block is enough
    // in either direction.
    std::string output(input.size() + blockSize, '\0');
    int body = 0, tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, bytesOf(key), nullptr, direction) ||
        !EVP_CipherUpdate(context.get(), writableBytesOf(output), &body, bytesOf(input),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), writableBytesOf(output) + body, &tail)) {
        // Left in the thread's queue, the failure would be blamed on the next HTTPS request.
        ERR_clear_error();
        return std::nullopt;
    }
    // Cuts the spare room: 5 bytes encipher with body 0 and tail 16, leaving 16.
    output.resize(body + tail);
    return output;
}

}  // namespace

bool isAesKey(std::string_view key) {
    return cipherFor(key) != nullptr;
}

std::optional<std::string> aesEncrypt(std::string_view key, std::string_view plain) {
    return run(Encipher, key, plain);
}

std::optional<std::string> aesDecrypt(std::string_view key, std::string_view enciphered) {
    return run(Decipher, key, enciphered);
}

}  // namespace orb
