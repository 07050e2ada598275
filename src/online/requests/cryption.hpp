// The ciphers of request and reply bodies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orb {

class ICryption {
public:
    virtual ~ICryption() = default;

    // Both are empty when the work cannot be done: an unusable key, or a text that was not made with this cipher.
    virtual std::optional<std::string> ConductEncryption(std::string_view input) const = 0;
    virtual std::optional<std::string> ConductDecrypt(std::string_view input) const = 0;
};

// AES-ECB with PKCS7 padding under the bytes of a key text, as Base64.
class Cryption final : public ICryption {
public:
    explicit Cryption(std::string key = {}) : key_(std::move(key)) {}

    std::optional<std::string> ConductEncryption(std::string_view input) const override;
    std::optional<std::string> ConductDecrypt(std::string_view input) const override;

private:
    std::string key_;
};

class NoCryption final : public ICryption {
public:
    std::optional<std::string> ConductEncryption(std::string_view input) const override { return std::string(input); }
    std::optional<std::string> ConductDecrypt(std::string_view input) const override { return std::string(input); }
};

// The cipher under the handshake key, which client and server share through their settings.
class AES {
public:
    static void setKey(std::string handshakeKey);
    static std::optional<std::string> Encrypt(std::string_view input);
    static std::optional<std::string> Decrypt(std::string_view input);
};

}  // namespace orb
