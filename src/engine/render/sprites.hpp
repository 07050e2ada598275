// The pictures of the six baked atlases, by name.
#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/math.hpp"

namespace orb {

class Assets;

// The folders of assets/art/, in order.
enum class Atlas { Ui, Bg, Ball, Card, Other, Art };
inline constexpr int atlasCount = 6;

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Premultiplied RGBA, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Lives as long as the engine.
struct Sprite {
    std::string name;
    Vec2 size{0};                   // in layout units
    std::array<float, 4> border{};  // of a nine-slice: left, top, right, bottom
    Atlas atlas = Atlas::Ui;
    PixelRect pixels;
    Bitmap own;  // only for a picture that is in no atlas
};

class Sprites {
public:
    struct Page {
        std::filesystem::path file;
        int width = 0, height = 0;
        std::map<std::string, Sprite, std::less<>> sprites;
    };

    explicit Sprites(const Assets& assets);

    // Nothing if the atlas lacks it.
    const Sprite* find(Atlas atlas, std::string_view name) const;
    // By "atlas/name", as in "ui/panel". A missing one is logged.
    const Sprite* get(std::string_view path);
    // Logs "Missing sprite: " and the name, once for each.
    void reportMissing(std::string_view name);

    // A sprite of the bytes of a PNG or JPEG file; nothing if they are neither.
    const Sprite* decode(std::string_view file);

    const Page& page(Atlas atlas) const { return pages_[static_cast<std::size_t>(atlas)]; }
    Bitmap readPixels(const Sprite& sprite) const;

private:
    std::array<Page, atlasCount> pages_;
    std::deque<Sprite> decoded_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace orb
