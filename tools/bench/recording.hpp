// The file in which the benchmark hands frames to the floor: the textures, then each frame's batches.
#pragma once

#include <cstdint>
#include <fstream>
#include <iomanip>
#include <optional>
#include <vector>

namespace orb::bench {

struct RecordedTexture {
    int width = 0, height = 0;
    std::string file;  // raw RGBA; empty for a blank one
};

// The bytes of this struct are the file format: five members of four bytes, 20 to a vertex. A
// change here makes older recordings unreadable.
struct RecordedVertex {
    float x, y;  // in pixels
    std::uint32_t color;
    float u, v;
};

struct RecordedBatch {
    int texture = 0;
    std::vector<RecordedVertex> vertices;
};

using RecordedFrame = std::vector<RecordedBatch>;

// Quoting keeps an empty file name, or one with spaces, readable as one word.
inline void writeTextures(std::ostream& out, const std::vector<RecordedTexture>& textures) {
    out << textures.size() << '\n';
    for (const auto& [width, height, file] : textures)
        out << width << ' ' << height << ' ' << std::quoted(file) << '\n';
}

inline std::vector<RecordedTexture> readTextures(std::istream& in) {
    std::size_t count = 0;
    in >> count;
    std::vector<RecordedTexture> textures(count);
    for (auto& [width, height, file] : textures) in >> width >> height >> std::quoted(file);
    return textures;
}

inline void writeFrame(std::ostream& out, const RecordedFrame& frame) {
    out << frame.size() << '\n';
    for (const auto& [texture, vertices] : frame) {
        // The counts are text and the vertices raw bytes. A frame of one batch with three vertices
        // of texture 2 is "1", "2 3", then 60 bytes.
        out << texture << ' ' << vertices.size() << '\n';
        out.write(reinterpret_cast<const char*>(vertices.data()),
                  std::ssize(vertices) * std::streamsize{sizeof(RecordedVertex)});
    }
}

inline std::optional<RecordedFrame> readFrame(std::istream& in) {
    std::size_t count = 0;
    // The end of the file gives nothing, whereas a frame without batches gives an empty vector.
    if (!(in >> count)) return std::nullopt;
    RecordedFrame frame(count);
    // After the two numbers exactly one character, the line break, is dropped. Skipping all white
    // space could swallow vertex bytes that look like it.
    for (auto& [texture, vertices] : frame) {
        (in >> texture >> count).ignore();
        vertices.resize(count);
        in.read(reinterpret_cast<char*>(vertices.data()),
                std::ssize(vertices) * std::streamsize{sizeof(RecordedVertex)});
    }
    return frame;
}

}  // namespace orb::bench
