/*
 * Builds the lobby's decorated widgets out of pictures, captions, skeleton effects and looping
 * clips. rays and glints differ in their effect and share light for size and place; hover and
 * pulse differ in channel and range and share swing. banner puts several of these together on a
 * tile, and fittedRow relies on ShrinkToWidth to stay within its width.
 */
#include "lobby/showcase.hpp"

#include "engine/skeleton/skeleton.hpp"
#include "engine/timing/clip_player.hpp"
#include "engine/ui/layout.hpp"

namespace orb::look {
namespace {

Node& light(Node& parent, std::string name, std::string_view path, Vec2 at, float diameter) {
    // The width that the scale takes the effects to be drawn at: a diameter of 300 gives 300 / 200
    // = 1.5.
    constexpr float drawnDiameter = 200;
    Node& node = parent.spawn<Skeleton>(std::move(name), path).node();
    node.position = at;
    node.scale = Vec2(diameter / drawnDiameter);
    return node;
}

void swing(Node& node, Clip::Channel channel, float from, float to, float period) {
    // The last key returns to `from`, so the end of a loop meets its start without a jump.
    const Clip::Track track{channel, {{0, from}, {0.5f, to, Ease::InOutSine}, {1, from, Ease::InOutSine}}, ""};
    node.add<ClipPlayer>(std::vector<Clip>{{"swing", period, {track}, true}}, "swing");
}

class ShrinkToWidth : public Component {
public:
    explicit ShrinkToWidth(float width) : width_(width) {}

protected:
    // The larger of the two widths divides, so the scale never passes 1: with a limit of 400, a
    // row 500 wide gets 0.8 and one 300 wide stays at 1. Being worked out anew at each late
    // update, it follows changes in the row's size.
    void lateUpdate() override { node().scale = Vec2(width_ / std::max(width_, node().size.x)); }

private:
    float width_;
};

}  // namespace

Node& tile(Node& parent, std::string name, Vec2 at, Vec2 size, Jewel jewel) {
    // Indexed by the value of Jewel, so the order here must match the enum's.
    constexpr std::string_view sprites[] = {"ui/tile_blue", "ui/tile_violet", "ui/tile_amber", "ui/tile_red"};
    return picture(parent, std::move(name), sprites[static_cast<std::size_t>(jewel)], at, size).node();
}

Node& sectionHeading(Node& parent, std::string name, std::string key) {
    Node& row = parent.addChild(std::move(name), {}, {680, 60});
    caption(row, "Title", std::move(key), {}, title(34), {200, 52});
    // The side also serves as the x scale, so -1 mirrors the left flourish.
    for (const float side : {-1.f, 1.f}) picture(row, "Flourish", "ui/flourish", {side * 210, 0}).node().scale.x = side;
    return row;
}

Node& banner(Node& parent, std::string name, Vec2 at, const Banner& options) {
    const Vec2 size = options.size;
    Node& plate = tile(parent, std::move(name), at, size, options.jewel);
    const Vec2 pictureAt{size.x / 2 - 116, 4};
    rays(plate, "Rays", pictureAt, size.y * 1.3f);
    hover(icon(plate, "Picture", options.sprite, pictureAt, size.y * 1.2f).node());
    glints(plate, pictureAt, size.y * 1.2f);

    const float wordsWidth = size.x - 250;
    // Puts the left edge of the words 32 inside the plate. At a width of 680 the words are 430
    // wide and centred at 32 - 125 = -93, so they begin at -93 - 215 = -308, against the plate's
    // edge at -340.
    const float wordsX = 32 + (wordsWidth - size.x) / 2;
    caption(plate, "Title", options.titleKey, {wordsX, size.y / 2 - 46}, left(title(42)), {wordsWidth, 58});
    caption(plate, "Note", options.noteKey, {wordsX, size.y / 2 - 95}, left(plain(23)), {wordsWidth, 34});
    return plate;
}

Node& rays(Node& parent, std::string name, Vec2 at, float diameter) {
    return light(parent, std::move(name), "effect/UI/Showcase/rays_SkeletonData", at, diameter);
}

Node& glints(Node& parent, Vec2 at, float diameter) {
    return light(parent, "Glints", "effect/UI/Showcase/glints_SkeletonData", at, diameter);
}

void hover(Node& node, float height, float period) {
    swing(node, Clip::Y, -height, height, period);
}

void pulse(Node& node, float growth) {
    swing(node, Clip::Scale, 1, 1 + growth, 1.1f);
}

Node& fittedRow(Node& parent, std::string name, Vec2 at, float width, float gap) {
    Node& row = parent.addChild(std::move(name), at);
    row.add<RowLayout>(gap);
    row.add<SizeFitter>();
    row.add<ShrinkToWidth>(width);
    return row;
}

}  // namespace orb::look
