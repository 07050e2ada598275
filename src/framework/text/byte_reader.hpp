// Reads the "key = value" lines of the localization texts and the tutorial script.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace orb {

using TextMap = std::map<std::string, std::string, std::less<>>;

class ByteReader {
public:
    explicit ByteReader(std::string bytes) : mBuffer(std::move(bytes)) {}

    bool canRead() const { return mOffset < mBuffer.size(); }
    std::optional<std::string> ReadLine(bool skipEmptyLines = true);
    // The rest of the text. Lines that start with "//" or lack a key or a value are skipped; a later key wins.
    TextMap ReadDictionary();

private:
    std::string mBuffer;
    std::size_t mOffset = 0;
};

}  // namespace orb
