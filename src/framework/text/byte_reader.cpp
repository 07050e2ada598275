/*
 * Cuts a text held in memory into lines, and the lines into a map. ReadLine moves one shared
 * offset forward, and ReadDictionary calls it until nothing is left, so it sees just what earlier
 * calls have not consumed.
 */
#include "framework/text/byte_reader.hpp"

#include <algorithm>

#include "engine/strings.hpp"

namespace orb {
namespace {

// Besides ASCII white space, the no-break and the ideographic space, which Chinese input methods type.
constexpr std::string_view blanks[] = {" ", "\t", "\v", "\f", "\u00a0", "\u3000"};

std::string trimmed(std::string_view text) {
    // Repeats until a pass removes nothing, since kinds of blank can alternate: in "\t x" the
    // space comes free after its turn has passed.
    for (std::size_t before = 0; before != text.size();) {
        before = text.size();
        for (const auto blank : blanks) {
            if (text.starts_with(blank)) text.remove_prefix(blank.size());
            if (text.ends_with(blank)) text.remove_suffix(blank.size());
        }
    }
    return std::string(text);
}

}  // namespace

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
    while (skipEmptyLines && canRead() && static_cast<unsigned char>(mBuffer[mOffset]) < ' ') ++mOffset;
    if (!canRead()) return std::nullopt;
    const auto end = std::min(mBuffer.find_first_of("\r\n", mOffset), mBuffer.size());
    auto line = mBuffer.substr(mOffset, end - mOffset);
    // Steps over one break character. Of "\r\n" the "\n" remains, and the next call skips it as a
    // control character.
    mOffset = end + 1;
    return line;
}

TextMap ByteReader::ReadDictionary() {
    TextMap map;
    while (const auto read = ReadLine()) {
        const std::string_view line = *read;
        const auto equals = line.find('=');
        if (line.starts_with("//") || equals == line.npos || equals == 0 || equals + 1 == line.size()) continue;
        map[trimmed(line.substr(0, equals))] = replaceAll(trimmed(line.substr(equals + 1)), "\\n", "\n");
    }
    return map;
}

}  // namespace orb
