/*
 * Draws the scene's batches through SDL's renderer and decides whether a new frame is needed.
 * `prepare` comes first: it paints into one of two lists and compares it with the other. `present`
 * or `savePng` then goes through `submit`, which brings the cache texture up to date before
 * drawing from it. Textures are created at first use unless the atlases are loaded ahead.
 */
#include "engine/render/renderer.hpp"

#include <fstream>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene/scenes.hpp"

namespace orb {
namespace {

// The result is the source plus the destination times one minus the source alpha. The fallback
// multiplies the source by its alpha, so anything drawn with alpha 0 disappears.
void usePremultipliedAlpha(SDL_Texture* texture) {
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetTextureBlendMode(texture, premultiplied) == 0) return;
    Log::error("Without OpenGL, glows are not drawn");
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// In bands, so that the page is never in memory twice.
void upload(SDL_Texture* texture, const Sprites::Page& page) {
    constexpr int bandRows = 128;
    const int pitch = page.width * 4;
    std::vector<char> band(static_cast<std::size_t>(pitch) * bandRows);
    std::ifstream file(page.file, std::ios::binary);
    for (int y = 0; y < page.height; y += bandRows) {
        // The last band may be shorter: a page of 300 rows goes up as 128, 128 and 44.
        const SDL_Rect area{0, y, page.width, std::min(bandRows, page.height - y)};
        file.read(band.data(), std::streamsize{pitch} * area.h);
        SDL_UpdateTexture(texture, &area, band.data(), pitch);
    }
}

}  // namespace

Renderer::Renderer(SDL_Window* window, bool waitsForDisplay)
    : renderer_(SDL_CreateRenderer(window, -1, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0), SDL_DestroyRenderer) {
    if (!renderer_) throw std::runtime_error(SDL_GetError());
    // One empty slot per atlas and one for the cache. `textures_` is declared after `renderer_`,
    // so the textures are destroyed while their renderer still exists.
    for (int i = 0; i <= cacheTexture; ++i) textures_.emplace_back(nullptr, SDL_DestroyTexture);
}

SDL_Texture* Renderer::texture(int index) {
    Texture& texture = textures_[index];
    if (texture) return texture.get();
    const Sprites::Page* page = index == cacheTexture ? nullptr : &engine().sprites().page(static_cast<Atlas>(index));
    texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    page ? page->width : PictureCache::side, page ? page->height : PictureCache::side));
    if (!texture) throw std::runtime_error(SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    usePremultipliedAlpha(texture.get());
    if (page) upload(texture.get(), *page);
    return texture.get();
}

void Renderer::loadAtlases() {
    for (int i = 0; i < atlasCount; ++i) texture(i);
}

bool Renderer::prepare() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // Triangles are in world space and may be equal at two window sizes, so a resize has to be
    // noticed separately.
    if (std::exchange(outputSize_, Vec2(width, height)) != Vec2(width, height)) stale_ = true;

    // Flips between 0 and 1, leaving the previously gathered list intact for the comparison.
    current_ ^= 1;
    canvas_.paint(engine().scenes().stage(), pixelsPerUnit().x, lists_[current_]);
    // Pending uploads change the texture even where the triangles are the same. `stale_` is only
    // raised here, so a change that was not presented still counts at the next call.
    if (!canvas_.cache().uploads().empty() || lists_[0] != lists_[1]) stale_ = true;
    return stale_;
}

void Renderer::submit() {
    // The exchange empties the queue, so each picture is uploaded once, and before the batches
    // that may sample it.
    for (const auto& [x, y, bitmap] : std::exchange(canvas_.cache().uploads(), {})) {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(texture(cacheTexture), &area, bitmap.rgba.data(), bitmap.width * 4);
    }

    SDL_SetRenderDrawColor(renderer_.get(), 6, 4, 18, 255);
    SDL_RenderClear(renderer_.get());
    // World space has its origin at the centre and y upwards, while the window's y runs down. At 2
    // pixels per unit in a 1000 by 800 output, the point (10, 20) lands on (520, 360).
    const Vec2 scale = Vec2(1, -1) * pixelsPerUnit();
    for (const auto& [index, triangles] : drawList().batches()) {
        positions_.clear();
        for (const Vertex& vertex : triangles) positions_.push_back(outputSize_ / 2.f + vertex.position * scale);
        const Vertex& first = triangles.front();
        // Positions come from their own tightly packed array, while colours and texture
        // coordinates are read in place, a whole Vertex apart.
        SDL_RenderGeometryRaw(renderer_.get(), texture(index), &positions_.front().x, sizeof(Vec2),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), static_cast<int>(triangles.size()), nullptr, 0, 0);
    }
}

void Renderer::present() {
    submit();
    SDL_RenderPresent(renderer_.get());
    stale_ = false;
}

// Reading back a pixel forces the queued drawing to be carried out first, and one is enough for
// that.
void Renderer::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

// The frame is drawn again and read before any present, after which the back buffer's content
// could not be relied on. `stale_` is left alone, as the window has not been updated.
void Renderer::savePng(const std::filesystem::path& file) {
    submit();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(outputSize_.x), static_cast<int>(outputSize_.y), 24,
                                       SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!picture ||
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0 ||
        IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
}

}  // namespace orb
