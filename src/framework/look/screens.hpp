// What a screen is built on: the night sky, a full page, or a pop-up dialog.
#pragma once

#include "engine/timing/clip_player.hpp"
#include "framework/look/widgets.hpp"

namespace orb::look {

// The twinkling backdrop, as large as the screen. Nothing behind it takes input.
Node& nightSky(Node& parent);

// The height of the line that carries a page's title, and where its content may begin.
inline constexpr float titleLine = 580;
inline constexpr float pageTop = 520;

struct Page {
    Button* back = nullptr;
    Text* title = nullptr;
};
// Fills `view` with the sky, a title and a back button of that name. The top right corner is left free for a counter.
Page page(Node& view, std::string titleKey, std::string backName = "CloseBtn");

inline constexpr float popupCloseTime = 0.5f;
// Makes the node spring up whenever it is shown, and shrink away in the clip "PopupClose".
ClipPlayer& popUp(Node& node);

// A gold-trimmed panel with a title ribbon and a close button over the dimmed screen. It springs up whenever it is
// shown. Its two buttons do nothing until they are bound.
class Dialog : public Component {
public:
    struct Options {
        std::string titleKey;
        Vec2 size{600, 520};
        std::string closeName = "CloseBtn";  // empty for no close button
        std::string shadowName = "Shadow";
    };

    explicit Dialog(Options options) : options_(std::move(options)) {}

    Node* body = nullptr;  // the panel, for the content; the ribbon covers its top 50 units
    Text* title = nullptr;
    Button* closeButton = nullptr;
    Button* shadow = nullptr;
    ClipPlayer* clips = nullptr;

    // For a dialog that comes and goes inside a view. `close` plays "PopupClose" and hides it `popupCloseTime` later;
    // meanwhile its content takes no clicks.
    void open();
    void close();
    // Binds the close button and the shadow alike.
    void onDismiss(const Object& owner, const std::function<void()>& dismissed);

protected:
    void build() override;
    void onDisable() override;

private:
    Options options_;
};

// look::dialog(node(), "NameObj", {.titleKey = "rename_title", .size = {600, 420}}); it starts shown.
Dialog& dialog(Node& parent, std::string name, Dialog::Options options);

}  // namespace orb::look
