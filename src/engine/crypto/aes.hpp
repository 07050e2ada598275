// AES in ECB mode with PKCS7 padding, which is what the game's servers speak. Strings hold raw bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orb {

// A key is 16, 24 or 32 bytes long.
bool isAesKey(std::string_view key);

// Empty if the key is unusable.
std::optional<std::string> aesEncrypt(std::string_view key, std::string_view plain);

// Empty if the key is unusable, or the bytes are not whole blocks that end in valid padding under it.
std::optional<std::string> aesDecrypt(std::string_view key, std::string_view enciphered);

}  // namespace orb
