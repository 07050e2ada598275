/*
 * Edits one line of text held as code points, so that caret_ counts characters and not bytes.
 * Typing, keys and presses change value_, composition_ or caret_ and then call refresh(), which
 * rebuilds the label and places the caret and underline from them. The caret stays within 0 to
 * value_.size(); the unfinished composition is never part of value_, only of what shown() returns.
 */
#include "engine/ui/input_field.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/font.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/timing/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/utf8.hpp"

namespace orb {
namespace {

constexpr float inset = 20;
constexpr float caretWidth = 3;

}  // namespace

void InputField::build() {
    window_ = &node().addChild("window", node().rect().centre(), node().size - Vec2(2 * inset, 0));
    window_->clipsChildren = true;
    TextStyle style = options_.style;
    style.align = Align::Left;
    label_ = &window_->addChild("value").add<Text>("", style);
    style.outline.a = 0;
    placeholder_ = &window_->addChild("placeholder", Vec2(0), window_->size - Vec2(4 * caretWidth, 0))
                        .add<Text>(options_.placeholder, style);
    placeholder_->color.a = 0.4f;
    // Caret and underline are the label's children, so they slide along with a long text.
    caretMark_ = &label_->node().addChild("caret", Vec2(0), {caretWidth, style.size * 1.15f}).add<Image>("ui/white");
    underline_ = &label_->node().addChild("underline", {0, -style.size * 0.6f}, {0, 2}).add<Image>("ui/white");
    // With its pivot at the right end, the underline grows leftward from the caret, under the
    // composition.
    underline_->node().pivot.x = 1;
    caretMark_->setActive(false);
    // Comes last because refresh() uses the nodes made above.
    refresh();
}

std::string InputField::text() const {
    return encodeUtf8(value_);
}

void InputField::setText(std::string_view text) {
    value_.clear();
    caret_ = 0;
    // Goes the way of typed text, so the same filter and length limit apply.
    onText(text);
}

std::u32string InputField::shown() const {
    std::u32string codes = std::u32string(value_).insert(caret_, composition_);
    // One dot for each code point, composition included, so caret positions still match.
    if (options_.password) std::ranges::fill(codes, U'•');
    return codes;
}

void InputField::refresh() {
    const std::u32string codes = shown();
    label_->setText(encodeUtf8(codes));
    placeholder_->setActive(codes.empty());

    const auto widthTo = [&](std::size_t count) {
        return engine().font().width(codes.substr(0, count)) * options_.style.size;
    };
    const float caretX = widthTo(caret_ + composition_.size());
    caretMark_->node().position.x = underline_->node().position.x = caretX;
    underline_->node().size.x = caretX - widthTo(caret_);
    // A long text slides left to keep the caret in sight.
    const Rect window = window_->rect();
    // In a window from -100 to 100, a caret at 50 leaves the label at -97. At 250 the label moves
    // to -153, which puts the caret at 97, just inside the right edge.
    label_->node().position.x = std::min(window.min.x + caretWidth, window.max.x - caretWidth - caretX);
    // Restarts the blink, so the caret shows at once after each change.
    blinkStart_ = Time::now();
}

void InputField::update() {
    const bool focused = engine().input().focused() == this;
    // A composition left behind when the focus goes elsewhere is dropped, not committed.
    if (!focused && !composition_.empty()) onComposition("");
    caretMark_->setActive(focused && std::fmod(Time::now() - blinkStart_, 1.0) < 0.6);
}

void InputField::onPress(const PointerEvent& event) {
    engine().input().focus(this);
    // Cleared before shown() is called, so that an index into `codes` is also one into value_.
    composition_.clear();
    const std::u32string codes = shown();
    float rest = label_->node().toWorld().undo(event.position).x / options_.style.size;
    for (caret_ = 0; caret_ < codes.size(); ++caret_) {
        const float advance = engine().font().advance(codes[caret_]);
        // The caret goes to the nearer side of the character pressed. With advances of 0.6, a
        // press at 0.8 passes the first, leaving 0.2, and stops before the second, as 0.2 < 0.3.
        if (rest < advance / 2) break;
        rest -= advance;
    }
    refresh();
}

void InputField::onText(std::string_view text) {
    composition_.clear();
    for (const char32_t code : decodeUtf8(text)) {
        // Control characters, line breaks among them, are left out, and so is what exceeds
        // maxLength.
        if (code >= U' ' && code != 0x7f && value_.size() < options_.maxLength) value_.insert(caret_++, 1, code);
    }
    refresh();
}

void InputField::onComposition(std::string_view text) {
    composition_ = decodeUtf8(text);
    refresh();
}

void InputField::onKey(Key key) {
    if (!composition_.empty()) return;  // the keys are the input method's
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) value_.erase(--caret_, 1);
            break;
        // At the end of the text this erases nothing.
        case Key::Delete: value_.erase(caret_, 1); break;
        // caret_ is unsigned, so at 0 it must subtract 0 and not wrap round.
        case Key::Left: caret_ -= std::min<std::size_t>(caret_, 1); break;
        case Key::Right: caret_ = std::min(caret_ + 1, value_.size()); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = value_.size(); break;
        case Key::Enter: submitted(); break;
        case Key::Tab: focusNext(); break;
        case Key::Escape: engine().input().focus(nullptr); break;
    }
    refresh();
}

void InputField::focusNext() {
    const auto& all = engine().scenes().components();
    const std::size_t self = std::ranges::find(all, this) - all.begin();
    for (std::size_t step = 1; step < all.size(); ++step) {
        // Starts after this field and wraps round: of 5 components, number 3 tries 4, 0, 1, 2. If
        // no other field runs, the focus stays.
        Component* other = all[(self + step) % all.size()];
        if (other->running() && dynamic_cast<InputField*>(other)) return engine().input().focus(other);
    }
}

}  // namespace orb
