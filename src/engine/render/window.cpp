/*
 * Runs an SDL window around the engine: it turns SDL's events into engine input, steps the engine
 * once per turn of a loop, and presents what the renderer has prepared. open and offscreen both
 * start SDL's video before they make the window, and the destructor undoes this in reverse. Mouse
 * positions pass through toLayout, which moves the origin to the middle of the window and turns y
 * upwards; followTypingFocus goes the opposite way for the typing area.
 */
#include "engine/render/window.hpp"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/skeleton/skeleton_library.hpp"

namespace orb {
namespace {

void startVideo() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
}

SDL_Window* createWindow(const std::string& title, Vec2 size, Uint32 flags) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y), flags);
    if (!window) throw std::runtime_error(SDL_GetError());
    return window;
}

Vec2 sizeOf(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {width, height};
}

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

std::string clipboardText() {
    // SDL allocates the text, so SDL_free must release it; the returned string is a copy made
    // before that.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title) {
    startVideo();
    // SDL can fall back to its offscreen driver when it finds no display. That only counts as a
    // failure if the environment did not name a driver.
    if (!SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw std::runtime_error("there is no display to open a window on");
    }
    constexpr int roomForTitleBar = 56;
    SDL_Rect usable{0, 0, static_cast<int>(screenWidth), static_cast<int>(screenHeight)};
    SDL_GetDisplayUsableBounds(0, &usable);
    SDL_Window* window = createWindow(title, screenSize * fitScale({usable.w, usable.h - roomForTitleBar}),
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, 180, 320);
    return std::unique_ptr<Window>(new Window(window, true));
}

std::unique_ptr<Window> Window::offscreen(Vec2 pixels) {
    // The override priority beats an SDL_VIDEODRIVER in the environment. The hint must be set
    // before startVideo, where SDL picks its driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    return std::unique_ptr<Window>(new Window(createWindow("", pixels, 0), false));
}

Window::Window(SDL_Window* window, bool waitsForDisplay)
    : window_(window), renderer_(std::make_unique<Renderer>(window, waitsForDisplay)) {
    // SDL turns text input on by itself on systems without a screen keyboard, so it is stopped
    // until followTypingFocus finds a focused field.
    SDL_StopTextInput();
}

Window::~Window() {
    // The renderer draws to the window, so it must go first; left to the member's own destructor
    // it would outlive the window.
    renderer_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run() {
    using Clock = std::chrono::steady_clock;
    const std::function<void()> drawFrame = [this] { draw(); };
    draw();
    Log::info("The window is open, {} by {}", sizeOf(window_).x, sizeOf(window_).y);
    renderer_->loadAtlases();
    // The clock starts after the atlases have loaded, so that the first step does not include that
    // time.
    auto last = Clock::now();
    auto due = last;
    while (!engine().quitting()) {
        pollEvents();
        const auto now = Clock::now();
        engine().frame(std::chrono::duration<double>(now - std::exchange(last, now)).count(), drawFrame);
        followTypingFocus();
        engine().skeletons().readAhead();
        // Waiting for a deadline, not for a fixed time, takes the work out of the pause: at 60
        // frames a second and 5 ms of work, about 11.7 ms remain. A late frame moves the deadline
        // to now, so the loop does not rush through frames to catch up.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / engine().targetFrameRate, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Window::draw() {
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) && renderer_->prepare()) renderer_->present();
}

void Window::screenshot(const std::filesystem::path& file) {
    renderer_->prepare();
    renderer_->savePng(file);
}

Vec2 Window::toLayout(int x, int y) const {
    const Vec2 size = sizeOf(window_);
    // In a window of 800 by 600 the top left corner (0, 0) becomes (-400, 300) before the division
    // by the scale.
    return (Vec2(x, y) - size / 2.f) * Vec2(1, -1) / fitScale(size);
}

// The input method is only on while a field has the keyboard, and shows its candidates beside that field.
void Window::followTypingFocus() {
    const Component* focused = engine().input().focused();
    if (!focused) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    const Vec2 size = sizeOf(window_);
    const Rect field = Transform::of(size / 2.f, 0, Vec2(1, -1) * fitScale(size)).bounds(focused->node().worldRect());
    SDL_Rect area{static_cast<int>(field.min.x), static_cast<int>(field.min.y), static_cast<int>(field.size().x),
                  static_cast<int>(field.size().y)};
    SDL_SetTextInputRect(&area);
}

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::handle(const SDL_Event& event) {
    Input& input = engine().input();
    switch (event.type) {
        case SDL_QUIT: engine().quit(); break;
        // Resizing or uncovering can spoil the shown picture while the scene stays the same, so
        // the next draw must not skip it.
        case SDL_WINDOWEVENT: renderer_->invalidate(); break;
        // SDL reports the first finger on a touch screen as the mouse.
        case SDL_MOUSEMOTION: input.feed(PointerMove{toLayout(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const Vec2 point = toLayout(event.button.x, event.button.y);
                input.feed(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent(PointerDown{point}) : PointerUp{point});
            }
            break;
        case SDL_MOUSEWHEEL: input.feed(WheelTurn{event.wheel.preciseY}); break;
        case SDL_TEXTINPUT: input.feed(TextTyped{event.text.text}); break;
        case SDL_TEXTEDITING: input.feed(TextComposed{event.edit.text}); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
                input.feed(TextTyped{clipboardText()});
            } else if (const auto key = keyOf(event.key.keysym.sym)) {
                input.feed(*key);
            }
            break;
        default: break;
    }
}

}  // namespace orb
