/*
 * Loads the keys of a data folder, or makes and saves them at the first run.
 */
#include "devserver/core/installation.hpp"

#include "devserver/core/record_file.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/crypto/guid.hpp"

namespace orb::dev {

Installation Installation::open(const std::filesystem::path& dataDir, std::int64_t now) {
    const auto file = dataDir / "keys.json";
    if (std::filesystem::exists(file)) return loadRecord<Installation>(file);

    std::string digits = randomBytes(32);
    // Byte 137 becomes the digit 7. Without the unsigned cast, a negative char would give a
    // negative remainder.
    for (char& digit : digits) digit = static_cast<char>('0' + static_cast<unsigned char>(digit) % 10);
    Installation made{toHex(randomBytes(8)), digits, toHex(randomBytes(16)), now};
    saveRecord(file, made);
    return made;
}

}  // namespace orb::dev
