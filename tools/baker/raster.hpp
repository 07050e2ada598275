// Draws sprites into pixels, and keeps the pixels between builds.
#pragma once

#include <filesystem>

#include "baker/sprite_source.hpp"

namespace orb::baker {

// Premultiplied RGBA, a byte a channel, rows from the top.
using Pixels = std::string;
constexpr int bytesPerPixel = 4;

Pixels rasterise(const SpriteSource& sprite);

// Draws only the sprites that the folder does not hold yet, and drops from it what is no longer asked for.
std::vector<Pixels> rasteriseCached(const std::vector<SpriteSource>& sprites, const std::filesystem::path& cacheDir);

// A PNG of the sprites side by side with their names, for an artist to look at.
void writeContactSheet(const std::vector<SpriteSource>& sprites, const std::filesystem::path& png);

}  // namespace orb::baker
