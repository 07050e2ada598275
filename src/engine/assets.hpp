// The files that the build packages with the game, by resource path ("Config/Card.json").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orb {

struct TextAsset {
    std::string name;  // the file's, without its extension
    std::string text;
};

class Assets {
public:
    // The folder "assets" beside the one that holds the running program.
    static std::filesystem::path packagedDir();

    explicit Assets(std::filesystem::path dir = packagedDir()) : dir_(std::move(dir)) {}

    const std::filesystem::path& dir() const { return dir_; }

    // Resource paths are filled in from the server's tables, so one that leads out of the package finds nothing.
    std::optional<TextAsset> text(std::string_view path) const;

    // Every file directly in the folder, by name.
    std::vector<TextAsset> texts(std::string_view folder) const;

private:
    std::filesystem::path dir_;
};

}  // namespace orb
