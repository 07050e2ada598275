// orbduel-bake: turns the sources in assets/ into what the game loads. The build runs it; see assets/README.md.
#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "baker/atlas_page.hpp"
#include "baker/files.hpp"
#include "baker/mixdown.hpp"

namespace orb::baker {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view usage = R"(usage: orbduel-bake atlas OUT_WITHOUT_SUFFIX CACHE_DIR [SVG...]
       orbduel-bake sheet OUT.png SVG...
       orbduel-bake sounds OUT_DIR VOICES RECIPES
)";

std::vector<Element> parseAll(const std::vector<fs::path>& files) {
    std::vector<Element> roots;
    for (const fs::path& file : files) roots.push_back(parseXml(readFile(file), file.string()));
    return roots;
}

// The shared definitions lie in the folder "shared" beside each atlas's folder.
std::vector<SpriteSource> readSprites(std::span<char*> names) {
    const std::vector<fs::path> files(names.begin(), names.end());
    // An atlas may have no sprites, and packAtlas then makes a page of one pixel. Without this
    // return, files[0] below would not exist.
    if (files.empty()) return {};
    std::vector<fs::path> shared;
    for (const fs::path& file : fs::directory_iterator(fs::absolute(files[0]).parent_path().parent_path() / "shared"))
        if (file.extension() == ".svg") shared.push_back(file);
    // A folder is listed in no fixed order, so sorting gives ArtLibrary the same input on each
    // run.
    std::ranges::sort(shared);
    return ArtLibrary(parseAll(shared)).sprites(parseAll(files));
}

void bakeAtlas(const std::string& out, const fs::path& cacheDir, std::span<char*> files) {
    const auto sprites = readSprites(files);
    // The cache folder must serve this atlas alone, since rasteriseCached deletes whatever these
    // sprites do not use.
    const AtlasPage page = packAtlas(sprites, rasteriseCached(sprites, cacheDir));
    writeFile(out + ".rgba", page.pixels);
    writeFile(out + ".json", page.index);
}

// Writes one WAV file per score, named after it; readScores refuses a name used twice, so none
// overwrites another.
void bakeSounds(const fs::path& outDir, const fs::path& voices, const fs::path& recipes) {
    const auto files = parseAll({voices, recipes});
    for (const Score& score : readScores(files[0], files[1]))
        writeFile(outDir / (score.name + ".wav"), wavFile(mixDown(score)));
}

int run(std::span<char*> args) {
    // With fewer than two arguments after the command, the empty name falls through to the usage
    // text. "atlas OUT CACHE" passes with no SVG, while "sounds" needs exactly three.
    const std::string_view command = args.size() >= 3 ? args[0] : "";
    if (command == "atlas") {
        bakeAtlas(args[1], args[2], args.subspan(3));
    } else if (command == "sheet") {
        writeContactSheet(readSprites(args.subspan(2)), args[1]);
    } else if (command == "sounds" && args.size() == 4) {
        bakeSounds(args[1], args[2], args[3]);
    } else {
        fmt::print(stderr, "{}", usage);
        return 2;
    }
    return 0;
}

}  // namespace
}  // namespace orb::baker

// The exit code is 0 when the work is done, 2 for a wrong command line and 1 when a step threw.
int main(int argc, char** argv) {
    try {
        return orb::baker::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
