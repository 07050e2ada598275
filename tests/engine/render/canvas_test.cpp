/*
 * Checks what the canvas puts in its draw list and what a window finally shows. Most tests build
 * nodes under the root, paint the stage into a shared list through textures(), and then inspect
 * batches and vertices. The last test renders off screen, reads the picture back from a PNG and
 * compares single pixels.
 */
#include "engine/render/canvas.hpp"

#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

#include "engine/render/window.hpp"
#include "engine/storage/files.hpp"
#include "engine/ui/backdrop.hpp"
#include "engine/ui/text.hpp"
#include "engine/utf8.hpp"
#include "support/engine_test.hpp"
#include "support/temp_dir.hpp"

namespace orb {
namespace {

class Drawing : public EngineTest {
protected:
    Image& plate(Vec2 at, Color color = {}) {
        auto& image = root().addChild("plate", at, Vec2(100)).add<Image>("ui/white");
        image.color = color;
        return image;
    }
    // Paints afresh and returns the texture of each batch in drawing order. Call it before looking
    // at list, which otherwise still holds the previous paint.
    std::vector<int> textures() {
        canvas.paint(game.scenes().stage(), 1, list);
        std::vector<int> used;
        for (const auto& batch : list.batches()) used.push_back(batch.texture);
        return used;
    }

    Canvas canvas;
    DrawList list;
};

TEST_F(Drawing, BatchesMergeUnlessSomethingLiesBetween) {
    // The plates lie 300 apart and are 100 high, so no label touches another plate. All plates can
    // therefore be drawn first and all labels after them, in two batches instead of six.
    for (const int y : {-300, 0, 300}) plate({0, y}).node().spawn<Text>("label", "星");
    EXPECT_THAT(textures(), testing::ElementsAre(0, cacheTexture));
    // This plate covers the middle label, so it must be drawn after the text and cannot join the
    // first batch.
    plate({0, 0});
    EXPECT_THAT(textures(), testing::ElementsAre(0, cacheTexture, 0));
}

TEST_F(Drawing, NothingIsDrawnUnderASolidBackdrop) {
    root().spawn<Text>("label", "星");
    auto& sky = root().addChild("sky", Vec2(0), screenSize).add<Backdrop>("bg/sky");
    // Going back and forth shows that the present alpha decides. At 1 the label below is left out;
    // at any lower value it is drawn first.
    for (const float alpha : {1.f, 1.f, 0.5f, 1.f, 0.f}) {
        sky.node().alpha = alpha;
        EXPECT_EQ(textures().front() == cacheTexture, alpha < 1) << alpha;
    }
}

TEST_F(Drawing, AMaskCutsRotatedChildren) {
    Node& mask = plate({0, 0}).node();
    mask.clipsChildren = true;
    mask.addChild("child", {40, 0}, Vec2(100)).add<Image>("ui/white").node().rotation = 30;
    ASSERT_EQ(textures().size(), 1U);
    // Two uncut rectangles take 12 vertices. More than that means the tilted child was cut into a
    // shape with extra corners.
    EXPECT_GT(list.batches()[0].triangles.size(), 12U);
    for (const Vertex& vertex : list.batches()[0].triangles) {
        // The extra hundredth allows for rounding on the mask's edge.
        EXPECT_TRUE(Rect::around(Vec2(0), Vec2(100.01f)).contains(vertex.position));
    }
}

TEST_F(Drawing, AFullCacheIsEmptiedAndTheFrameStillComplete) {
    // Each frame needs one large glyph not used before, so room has to be made along the way. The
    // constant vertex count shows that no frame loses its glyph then.
    auto& label = root().spawn<Text>("label", "", TextStyle{.size = 250});
    for (char32_t code = U'一'; code < U'一' + 120; ++code) {
        label.setText(encodeUtf8({&code, 1}));
        ASSERT_EQ(textures().size(), 1U);
        ASSERT_EQ(list.batches()[0].triangles.size(), 12U);
    }
}

TEST_F(Drawing, TheWindowBlendsGreysLetterboxesAndSkipsUnchangedFrames) {
    plate({-200, 0}, Color::rgb(0xff0000));
    plate({-200, 0}, Color::rgb(0x0000ff, 0.5f));
    plate({0, 0}, Color::rgb(0xff0000));
    plate({0, 0}, Color::rgb(0x00ff00)).additive = true;
    Image& gray = plate({200, 0}, Color::rgb(0xff0000));
    gray.gray = true;
    plate({400, 0});

#ifdef __SANITIZE_ADDRESS__
    // Lives until the test ends, so it has to be created before the window whose driver
    // allocations it covers.
    const __lsan::ScopedDisabler graphicsDriverLeaks;
#endif
    const TempDir folder;
    const auto window = Window::offscreen({160, 128});
    window->screenshot(folder / "shot.png");
    const Bitmap& picture = game.sprites().decode(readWholeFile(folder / "shot.png").value())->own;
    // Plates 200 units apart land 20 pixels apart, with 0 at x = 80. Half blue over red gives 128,
    // 0, 128; red plus green gives yellow; gray red is about 0.3 * 255 = 77. The last plate would
    // span 115 to 125, but the scene ends before 117, where the bar's colour shows.
    const struct {
        int x;
        std::array<int, 3> rgb;
    } expected[] = {
        {60, {128, 0, 128}}, {80, {255, 255, 0}}, {100, {77, 77, 77}}, {115, {255, 255, 255}}, {117, {6, 4, 18}}};
    for (const auto& [x, rgb] : expected) {
        // Row 64 is the middle of the 128 rows, and a pixel takes four bytes.
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(picture.rgba[(64 * 160 + x) * 4 + c], rgb[c], 2) << x;
    }

    window->draw();
    // Nothing has changed since the draw, so there is no new frame to prepare; moving one node by
    // a unit is enough to need one.
    EXPECT_FALSE(window->renderer().prepare());
    gray.node().position.y += 1;
    EXPECT_TRUE(window->renderer().prepare());
}

}  // namespace
}  // namespace orb
