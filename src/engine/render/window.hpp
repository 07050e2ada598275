// The window: the engine's eyes and hands. It feeds the system's events to the input and shows the scene.
#pragma once

#include <string>

#include "engine/render/renderer.hpp"

union SDL_Event;

namespace orb {

class Window {
public:
    // Resizable, and at first as tall as the screen allows. Throws if there is no display.
    static std::unique_ptr<Window> open(const std::string& title);
    // Needs no display.
    static std::unique_ptr<Window> offscreen(Vec2 pixels = screenSize);

    ~Window();

    // Steps the engine in real time, at its target frame rate, until it quits.
    void run();

    void pollEvents();
    // Does nothing while the window is minimised or the picture has not changed.
    void draw();
    void screenshot(const std::filesystem::path& file);

    Renderer& renderer() { return *renderer_; }

private:
    Window(SDL_Window* window, bool waitsForDisplay);

    void handle(const SDL_Event& event);
    Vec2 toLayout(int x, int y) const;
    void followTypingFocus();

    SDL_Window* window_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace orb
