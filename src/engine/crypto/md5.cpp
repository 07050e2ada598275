/*
 * Computes the digest with a single OpenSSL call and returns it as hexadecimal text.
 */
#include "engine/crypto/md5.hpp"

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/crypto/bytes.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/log.hpp"

namespace orb {

std::string md5Hex(std::string_view bytes) {
    std::string digest(16, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), writableBytesOf(digest), nullptr, EVP_md5(), nullptr)) {
        // The error queue belongs to the thread, so an entry left here could be taken for a later
        // call's failure.
        ERR_clear_error();
        Log::error("MD5 is not available on this system");
        return {};
    }
    return toHex(digest);
}

}  // namespace orb
