/*
 * Reads a file in one call sized from its length on disk, and writes one through a draft beside it
 * that takes the real name only when complete.
 */
#include "baker/files.hpp"

#include <fstream>
#include <stdexcept>

namespace orb::baker {

std::string readFile(const std::filesystem::path& path) {
    std::string content(std::filesystem::file_size(path), '\0');
    std::ifstream in(path, std::ios::binary);
    if (!in.read(content.data(), std::ssize(content))) throw std::runtime_error("cannot read " + path.string());
    return content;
}

void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draft = path.string() + ".draft";
    std::ofstream out(draft, std::ios::binary);
    out.write(content.data(), std::ssize(content));
    // Closing flushes the last bytes, so the check after it also catches a failure there.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

}  // namespace orb::baker
