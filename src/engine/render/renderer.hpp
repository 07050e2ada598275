// Puts draw lists on a window, letterboxed, and keeps the textures they need.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/canvas.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace orb {

// Pixels per layout unit when the screen is fitted into an area.
inline float fitScale(Vec2 area) {
    return std::min(area.x / screenWidth, area.y / screenHeight);
}

class Renderer {
public:
    // Throws if nothing can draw on the window.
    Renderer(SDL_Window* window, bool waitsForDisplay);

    bool letterboxed = true;  // or else stretched over the window

    // Gathers the scene's triangles; true if they differ from those last presented.
    bool prepare();
    void present();
    // Waits until the graphics card has drawn what was presented.
    void finish();
    // The window's content has been lost, so the next frame counts as changed.
    void invalidate() { stale_ = true; }

    // Uploads every atlas now, so that none costs a frame at its first use.
    void loadAtlases();

    // Writes what `prepare` gathered as a PNG file; throws if it cannot.
    void savePng(const std::filesystem::path& file);

    const DrawList& drawList() const { return lists_[current_]; }

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    SDL_Texture* texture(int index);
    Vec2 pixelsPerUnit() const { return letterboxed ? Vec2(fitScale(outputSize_)) : outputSize_ / screenSize; }
    void submit();

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    std::vector<Texture> textures_;
    Canvas canvas_;
    std::array<DrawList, 2> lists_;
    std::size_t current_ = 0;
    std::vector<Vec2> positions_;  // of one batch, in pixels
    Vec2 outputSize_{0};
    bool stale_ = true;
};

}  // namespace orb
