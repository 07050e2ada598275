/*
 * Reads packaged text files below one folder. Both lookups check the requested path by its text
 * alone, then share a reader that gives nothing unless the file is regular and readable.
 */
#include "engine/assets.hpp"

#include <algorithm>

#include "engine/storage/files.hpp"

namespace orb {
namespace {

namespace fs = std::filesystem;

// An absolute path must be refused because `dir_ / path` would then discard `dir_`. Any ".." is
// refused, even in "a/../b", which would stay inside.
bool staysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::find(path, fs::path("..")) == path.end() &&
           path.native().find('\0') == std::string::npos;
}

std::optional<TextAsset> readAsset(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    auto text = readWholeFile(file);
    if (!text) return std::nullopt;
    return TextAsset{file.stem().string(), std::move(*text)};
}

}  // namespace

fs::path Assets::packagedDir() {
    // A program at /opt/game/bin/orb gives /opt/game/assets.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::optional<TextAsset> Assets::text(std::string_view path) const {
    if (!staysInside(path)) return std::nullopt;
    return readAsset(dir_ / path);
}

std::vector<TextAsset> Assets::texts(std::string_view folder) const {
    std::vector<TextAsset> found;
    if (!staysInside(folder)) return found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir_ / folder, error)) {
        if (auto asset = readAsset(entry.path())) found.push_back(std::move(*asset));
    }
    // Directory iteration has no defined order, so sorting makes the result repeatable.
    std::ranges::sort(found, {}, &TextAsset::name);
    return found;
}

}  // namespace orb
