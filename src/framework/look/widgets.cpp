/*
 * Builds widgets by layering small functions: `picture` adds a child node with an image, `label`
 * one with text, and buttons, bars, badges and card faces are put together from these. What comes
 * back is a reference to the main component, or a small struct of pointers into the new nodes, so
 * it is good only as long as those nodes exist.
 */
#include "framework/look/widgets.hpp"

#include "framework/resources/atlas_manager.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/text/ui_localize.hpp"

namespace orb::look {
namespace {

// A button's face sits this far above its middle, on the lip that makes it chunky.
constexpr float faceLift = 4;

std::string toned(std::string_view prefix, Tone tone) {
    // Stands in the order of `Tone`, whose value is the index, so a new tone needs its name at the
    // same place. `Tone::Green` after "ui/btn_" gives "ui/btn_green".
    constexpr std::string_view names[] = {"amber", "blue", "green", "red"};
    return std::string(prefix).append(names[static_cast<std::size_t>(tone)]);
}

TextStyle buttonStyle(Vec2 size) {
    // A button 84 high gets text of about 35. The limits take over below a height of about 57 and
    // above about 110.
    return plain(std::clamp(size.y * 0.42f, 24.f, 46.f));
}

// Keeps a button's icon and words together in its middle, however long the words become.
class IconBesideWords : public Component {
public:
    IconBesideWords(Node& icon, Text& words) : icon_(icon), words_(words) {}

protected:
    // Worked out anew each time, because the words and the icon's visibility can change. With an
    // icon 50 wide and words 100 wide, the words are centred on 28 and the icon on -53: together
    // they span -78 to 78, with the gap of 6 between them. With the icon hidden the words return
    // to the middle.
    void lateUpdate() override {
        const float iconWidth = icon_.activeSelf() ? icon_.size.x + gap : 0;
        words_.node().position.x = iconWidth / 2;
        icon_.position.x = -(words_.extent().x + gap) / 2;
    }

private:
    static constexpr float gap = 6;

    // Both are children of the button that carries this component.
    Node& icon_;
    Text& words_;
};

ScrollView& scroller(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return parent.addChild(std::move(name), at, size).add<ScrollView>();
}

void fitContent(ScrollView& view, Layout& layout) {
    layout.padding = {.top = 12, .bottom = 24};
    view.content().add<SizeFitter>();
}

}  // namespace

Image& picture(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size) {
    Node& node = parent.addChild(std::move(name), at, size);
    return sprite.empty() ? node.add<Image>() : node.add<Image>(sprite);
}

Image& icon(Node& parent, std::string name, std::string_view sprite, Vec2 at, float side) {
    Image& image = picture(parent, std::move(name), sprite, at, Vec2(side));
    image.keepsAspect = true;
    return image;
}

Image& glow(Node& parent, std::string name, Vec2 at, Vec2 size, Color color) {
    Image& image = picture(parent, std::move(name), "other/fx_glow", at, size);
    image.color = color;
    image.additive = true;
    image.node().ignoresInput = true;
    return image;
}

Text& label(Node& parent, std::string name, std::string text, Vec2 at, const TextStyle& style, Vec2 box) {
    return parent.addChild(std::move(name), at, box).add<Text>(std::move(text), style);
}

Text& caption(Node& parent, std::string name, std::string key, Vec2 at, const TextStyle& style, Vec2 box) {
    Text& text = label(parent, std::move(name), "", at, style, box);
    // Without a key no `UILocalize` is attached, and the text is left to whoever sets it.
    if (!key.empty()) text.node().add<UILocalize>(std::move(key));
    return text;
}

Image& panel(Node& parent, std::string name, Vec2 at, Vec2 size, Panel kind) {
    // In the order of `Panel`, whose value is the index.
    constexpr std::string_view sprites[] = {"ui/panel", "ui/panel_gold", "ui/panel_dark"};
    return picture(parent, std::move(name), sprites[static_cast<std::size_t>(kind)], at, size);
}

Button& button(Node& parent, std::string name, std::string key, Vec2 at, Vec2 size, Tone tone) {
    Node& node = picture(parent, std::move(name), toned("ui/btn_", tone), at, size).node();
    // The box is 8 lower than the button and raised by 4, so it reaches the top edge and leaves
    // all 8 units free at the bottom, over the lip. At the sides it leaves 14 each.
    caption(node, "Label", std::move(key), {0, faceLift}, buttonStyle(size), size - Vec2(28, 8));
    return node.add<Button>();
}

Button& buttonWithIcon(Node& parent, std::string name, std::string_view sprite, std::string key, Vec2 at, Vec2 size,
                       Tone tone) {
    Button& made = button(parent, std::move(name), std::move(key), at, size, tone);
    const float side = size.y * 0.58f;
    Text& text = labelOf(made);
    // The label gives up the icon's width so that both fit however long the words are. On a button
    // of 240 by 84 the icon takes 48.72 of the label's 212, leaving 163.28.
    text.node().size.x -= side;
    made.node().add<IconBesideWords>(icon(made.node(), "Icon", sprite, {0, faceLift}, side).node(), text);
    return made;
}

// Searches the direct children only and takes the first that has a text, whatever its name. A
// button made by `iconButton` has none, so asking for its label throws.
Text& labelOf(const Button& button) {
    for (const auto& child : button.node().children()) {
        if (auto* text = child->get<Text>()) return *text;
    }
    throw std::logic_error("no label on the button " + button.node().name());
}

Button& iconButton(Node& parent, std::string name, std::string_view sprite, Vec2 at, float side) {
    return icon(parent, std::move(name), sprite, at, side).node().add<Button>();
}

Image& imageOf(const Button& button) {
    // The picture is on the button's own node, not on a child as the label is.
    if (auto* image = button.node().get<Image>()) return *image;
    throw std::logic_error("no picture on the button " + button.node().name());
}

Button& shadow(Node& parent, std::string name, float opacity) {
    Image& dim = picture(parent, std::move(name), "ui/white", {}, screenSize);
    dim.color = Color::rgb(0x070418, opacity);
    auto& catcher = dim.node().add<Button>();
    // Shrinking under a press would bare the edges of the screen.
    catcher.pressedScale = 1;
    return catcher;
}

void Bar::show(int value, int total) const {
    // A total of 0 or less counts as full, which also avoids dividing by zero: 0 of 0 fills the
    // bar and reads "0/0". The share is not limited here, so 15 of 10 hands the slider 1.5.
    slider->setValue(total > 0 ? static_cast<float>(value) / static_cast<float>(total) : 1);
    label->setText(std::to_string(value) + "/" + std::to_string(total));
}

Bar bar(Node& parent, std::string name, Vec2 at, Vec2 size, Tone tone, std::string labelName) {
    Node& track = picture(parent, std::move(name), "ui/bar_track", at, size).node();
    // Smaller by 6 each way, which leaves a rim of 3 units of the track around a full bar.
    Image& fill = picture(track, "Fill", toned("ui/bar_", tone), {}, size - Vec2(6));
    auto& slider = track.add<Slider>(fill);
    slider.setValue(0);
    const float textSize = std::clamp(size.y * 0.66f, 19.f, 28.f);
    return {&slider, &label(track, std::move(labelName), "", {}, plain(textSize), {size.x - 16, 0})};
}

Text& counter(Node& parent, std::string name, std::string_view sprite, Vec2 at, float width) {
    Node& capsule = picture(parent, name + "Bg", "ui/pill", at, {width, 52}).node();
    // At a width of 200 the icon spans -95 to -49 and the number's box -46 to 82, so they never
    // overlap; both keep their distance from the left end's icon when the width changes.
    icon(capsule, "Icon", sprite, {28 - width / 2, 0}, 46);
    return label(capsule, std::move(name), "0", {18, 0}, plain(28), {width - 72, 44});
}

void Badge::show(int count) const {
    // A negative count shows the badge too.
    node->setActive(count != 0);
    label->setNumber(count);
}

Badge badge(Node& parent, std::string name, Vec2 at, std::string labelName) {
    Node& node = picture(parent, std::move(name), "ui/badge", at, {48, 36}).node();
    node.ignoresInput = true;
    return {&node, &label(node, std::move(labelName), "", {}, plain(22), {40, 32})};
}

Toggle& toggle(Node& parent, std::string name, Vec2 at, bool on) {
    Node& node = parent.addChild(std::move(name), at, {112, 56});
    Node& onLook = picture(node, "On", "ui/toggle_on").node();
    Node& offLook = picture(node, "Off", "ui/toggle_off").node();
    return node.add<Toggle>(onLook, offLook, on);
}

InputField& textField(Node& parent, std::string name, std::string_view placeholderKey, Vec2 at, Vec2 size,
                      bool password, std::size_t maxLength) {
    // The placeholder's words are looked up once, here, whereas a caption carries its key along in
    // a `UILocalize`.
    InputField::Options options{placeholderKey.empty() ? "" : localized(placeholderKey), password, maxLength,
                                left(plain(30))};
    return picture(parent, std::move(name), "ui/field", at, size).node().add<InputField>(std::move(options));
}

Image& head(Node& parent, std::string name, Vec2 at, float diameter) {
    // `name` is still needed for the face below, so it is copied here and moved only there.
    Node& whole = parent.addChild(name + "Frame", at, Vec2(diameter));
    picture(whole, "Back", "ui/btn_round", {}, Vec2(diameter));
    Image& face = icon(whole, std::move(name), "", {}, diameter * 0.92f);
    // The ring is as large as the whole head and would otherwise take the input meant for the
    // face.
    picture(whole, "Ring", "ui/ring_gold", {}, Vec2(diameter)).node().ignoresInput = true;
    return face;
}

void CardFace::show(std::string_view itemId) const {
    const auto item = findItem(itemId);
    // An unknown id clears both picture and name, so a card used again keeps nothing of its former
    // item. For a known one the `AtlasManager` must already exist, as its instance is used
    // unchecked.
    picture->sprite = item ? AtlasManager::Instance()->GetCardSprite(item->iconName) : nullptr;
    name->setText(item ? item->itemName : "");
}

CardFace cardFace(Node& parent, std::string name, Vec2 at, float width, std::string labelName) {
    const float height = width * cardHeightPerWidth;
    Image& face = picture(parent, std::move(name), "", at, {width, height});
    // All measures follow the width: at 160 the card is 240 high, and its name sits 90 below the
    // middle in a box 128 wide, at text size 23.2.
    return {&face, &label(face.node(), std::move(labelName), "", {0, -height * 0.375f}, plain(width * 0.145f),
                          {width * 0.8f, 0})};
}

ScrollView& scrollList(Node& parent, std::string name, Vec2 at, Vec2 size, float gap) {
    ScrollView& view = scroller(parent, std::move(name), at, size);
    // The layout is on the content node, not on the view, so rows have to be added to `content()`
    // to be placed.
    fitContent(view, view.content().add<ColumnLayout>(gap));
    return view;
}

ScrollView& scrollGrid(Node& parent, std::string name, Vec2 at, Vec2 size, Vec2 cell, Vec2 gap) {
    ScrollView& view = scroller(parent, std::move(name), at, size);
    fitContent(view, view.content().add<GridLayout>(cell, gap));
    return view;
}

}  // namespace orb::look
