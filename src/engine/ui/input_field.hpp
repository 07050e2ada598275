// One line of typed text inside its node's rectangle, with a caret, pasting and input-method composition. The node's
// own image, if any, is the frame.
#pragma once

#include "engine/input/handlers.hpp"
#include "engine/render/text_style.hpp"
#include "engine/scene/callback.hpp"
#include "engine/scene/component.hpp"

namespace orb {

class Image;
class Text;

class InputField : public Component, public PressHandler, public TypingHandler {
public:
    struct Options {
        std::string placeholder;
        bool password = false;
        std::size_t maxLength = 32;  // in characters
        TextStyle style;
    };

    explicit InputField(Options options) : options_(std::move(options)) {}

    Signal<> submitted;  // Enter

    std::string text() const;
    void setText(std::string_view text);

    void onPress(const PointerEvent& event) override;
    void onText(std::string_view text) override;
    void onComposition(std::string_view text) override;
    void onKey(Key key) override;

protected:
    void build() override;
    void update() override;

private:
    std::u32string shown() const;
    void refresh();
    void focusNext();

    Options options_;
    std::u32string value_;
    std::u32string composition_;
    std::size_t caret_ = 0;
    double blinkStart_ = 0;
    Node* window_ = nullptr;
    Text* label_ = nullptr;
    Text* placeholder_ = nullptr;
    Image* caretMark_ = nullptr;
    Image* underline_ = nullptr;
};

}  // namespace orb
