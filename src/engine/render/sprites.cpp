/*
 * Reads the atlas indexes into tables by name and supplies pixels when asked. At start only the
 * indexes are read; `readPixels` later fetches a sprite's rows from the raw page file. Decoded
 * pictures carry their own pixels instead. Callers hold plain pointers to sprites, which works
 * because neither the maps nor the deque move their elements as they grow.
 */
#include "engine/render/sprites.hpp"

#include <fstream>

#include <SDL_image.h>

#include "engine/assets.hpp"
#include "engine/json/record.hpp"
#include "engine/log.hpp"

namespace orb {
namespace {

// The order must match the Atlas enum, because positions here are cast to it and also index
// `pages_`.
constexpr std::array<std::string_view, atlasCount> atlasNames = {"ui", "bg", "ball", "card", "other", "art"};

struct IndexEntry {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<float> size, border;
    ORB_FIELDS(x, y, w, h, size, border)
};

struct AtlasIndex {
    int width = 0, height = 0;
    std::map<std::string, IndexEntry> sprites;
    ORB_FIELDS(width, height, sprites)
};

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

}  // namespace

Sprites::Sprites(const Assets& assets) {
    for (std::size_t i = 0; i < atlasNames.size(); ++i) {
        const std::string path = fmt::format("atlas/{}", atlasNames[i]);
        const auto file = assets.text(path + ".json");
        auto index = file ? readRecord<AtlasIndex>(file->text, KeyMatch::Exact) : std::nullopt;
        if (!index) {
            Log::error("Missing atlas: {}", atlasNames[i]);
            // The page stays empty, so later lookups in this atlas find nothing, and loading goes
            // on with the next.
            continue;
        }
        Page& page = pages_[i] = {assets.dir() / (path + ".rgba"), index->width, index->height};
        for (auto& [name, entry] : index->sprites) {
            // Lists that are absent or short are filled up with zeros, so the indexing below stays
            // in range and a sprite without a border gets four zeros.
            entry.size.resize(2);
            entry.border.resize(4);
            page.sprites[name] = {name,
                                  {entry.size[0], entry.size[1]},
                                  {entry.border[0], entry.border[1], entry.border[2], entry.border[3]},
                                  static_cast<Atlas>(i),
                                  {entry.x, entry.y, entry.w, entry.h}};
        }
    }
}

const Sprite* Sprites::find(Atlas atlas, std::string_view name) const {
    const auto& sprites = page(atlas).sprites;
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

const Sprite* Sprites::get(std::string_view path) {
    // Only the first slash splits, so the name may contain more. Without one, npos + 1 wraps to 0
    // and the whole path is used both as atlas and as name.
    const std::size_t slash = path.find('/');
    const auto* atlas = std::ranges::find(atlasNames, path.substr(0, slash));
    const Sprite* sprite = nullptr;
    if (atlas != atlasNames.end())
        sprite = find(static_cast<Atlas>(atlas - atlasNames.begin()), path.substr(slash + 1));
    if (!sprite) reportMissing(path);
    return sprite;
}

void Sprites::reportMissing(std::string_view name) {
    // The insertion reports true only for a new name, which keeps a sprite requested every frame
    // from flooding the log.
    if (missing_.emplace(name).second) Log::error("Missing sprite: {}", name);
}

const Sprite* Sprites::decode(std::string_view file) {
    // The final 1 makes SDL_image close the stream, whether or not loading succeeds.
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                         SDL_FreeSurface);
    if (!loaded) return nullptr;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return nullptr;

    // Added only once both conversions have succeeded, so a failure leaves no half-made sprite
    // behind.
    Sprite& sprite = decoded_.emplace_back();
    sprite.size = {rgba->w, rgba->h};
    sprite.pixels = {0, 0, rgba->w, rgba->h};
    sprite.own = {rgba->w, rgba->h};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* pixel = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, pixel += 4) {
            // Colour is premultiplied, rounding down: 200 at alpha 128 becomes 100.
            for (int c = 0; c < 3; ++c) sprite.own.rgba.push_back(static_cast<std::uint8_t>(pixel[c] * pixel[3] / 255));
            sprite.own.rgba.push_back(pixel[3]);
        }
    }
    return &sprite;
}

Bitmap Sprites::readPixels(const Sprite& sprite) const {
    // This has to come first: a decoded sprite still has the default atlas value, which would lead
    // to an unrelated page.
    if (!sprite.own.rgba.empty()) return sprite.own;
    const Page& from = page(sprite.atlas);
    const PixelRect& area = sprite.pixels;
    // The pixels start as zeros, so rows that cannot be read stay transparent.
    Bitmap bitmap{area.w, area.h, std::vector<std::uint8_t>(std::size_t{4} * area.w * area.h)};
    std::ifstream file(from.file, std::ios::binary);
    for (std::streamoff y = 0; y < area.h; ++y) {
        // Rows of the page follow one another without padding, 4 bytes a pixel: in a page 100
        // wide, an area at (10, 5) starts at byte 2040.
        file.seekg(((area.y + y) * from.width + area.x) * 4);
        file.read(reinterpret_cast<char*>(bitmap.rgba.data()) + y * area.w * 4, std::streamsize{4} * area.w);
    }
    return bitmap;
}

}  // namespace orb
