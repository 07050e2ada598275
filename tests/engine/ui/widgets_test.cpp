/*
 * Drives the interface widgets with fed input events and checks what they do with them. Events go
 * through the game's input queue and take effect when frames run, so the helpers feed one event
 * and then run a frame. Buttons made by the fixture share one click counter. Layout and text tests
 * compare positions and line breaks worked out from simple sizes.
 */
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/utf8.hpp"
#include "support/engine_test.hpp"

namespace orb {
namespace {

class Widgets : public EngineTest {
protected:
    static Node& plate(Node& parent, Vec2 at, Vec2 size) {
        return parent.addChild("plate", at, size).add<Image>("ui/white").node();
    }
    Button& button(Node& parent, Vec2 size) {
        auto& made = plate(parent, Vec2(0), size).add<Button>();
        made.clicked.add(made, [this] { ++clicks; });
        return made;
    }
    // Gives each event a frame of its own. Tests that need several events in one frame feed the
    // input directly.
    void feed(std::initializer_list<InputEvent> events) {
        for (const auto& event : events) {
            game.input().feed(event);
            frames();
        }
    }
    // Resets the counter and asks for exactly one click, so a doubled click fails as well.
    bool clickLands(Vec2 at = Vec2(0)) {
        clicks = 0;
        feed({PointerDown{at}, PointerUp{at}});
        return clicks == 1;
    }

    int clicks = 0;
};

TEST_F(Widgets, OnlyWhatShowsSomethingCoversAButton) {
    // The cover is 300 wide around x = 80 and so reaches over the button at 0. Its holder spans
    // only 55 to 105, so clipping to the holder uncovers the button.
    const struct {
        const char* what;
        std::function<void(Image&)> change;
        bool reached;
    } cases[] = {
        {"an image", [](Image&) {}, false},
        {"no sprite", [](Image& cover) { cover.sprite = nullptr; }, true},
        {"hidden", [](Image& cover) { cover.setActive(false); }, true},
        {"transparent", [](Image& cover) { cover.node().alpha = 0; }, true},
        {"destroyed", [](Image& cover) { cover.node().destroy(); }, true},
        {"ignoring input", [](Image& cover) { cover.node().ignoresInput = true; }, true},
        {"behind", [](Image& cover) { cover.node().parent()->moveToFirst(); }, true},
        {"masked away", [](Image& cover) { cover.node().parent()->clipsChildren = true; }, true},
    };
    for (const auto& c : cases) {
        root().destroyChildren();
        button(root(), Vec2(100));
        c.change(*plate(root().addChild("holder", {80, 0}, Vec2(50)), Vec2(0), Vec2(300)).get<Image>());
        EXPECT_EQ(clickLands(), c.reached) << c.what;
    }
}

TEST_F(Widgets, AButtonIgnoresAReleaseElsewhereAndWhenNotInteractable) {
    Button& target = button(root(), Vec2(100));
    // The button ends at x = 50, so the release at 90 lies outside it.
    feed({PointerDown{Vec2(0)}, PointerMove{{90, 0}}, PointerUp{{90, 0}}});
    EXPECT_EQ(clicks, 0);
    target.setInteractable(false);
    EXPECT_FALSE(clickLands());
}

TEST_F(Widgets, ATouchMovesAfterTwelveUnitsAndAFlickIsSeenBeforeItsRelease) {
    Input& input = game.input();
    feed({PointerDown{Vec2(0)}, PointerMove{{11, 0}}});
    EXPECT_FALSE(input.moved());
    feed({PointerMove{{13, 0}}});
    // The axes are the distance moved divided by 10.
    EXPECT_FLOAT_EQ(input.axes().x, 1.3f);
    feed({PointerUp{{13, 0}}});

    // The three events arrive before one frame. That frame shows the movement but not yet the
    // release, which waits for the next frame; otherwise a quick flick would be over before it
    // could be noticed.
    for (const InputEvent& event : {InputEvent(PointerDown{Vec2(0)}), {PointerMove{{0, 50}}}, {PointerUp{{0, 50}}}})
        input.feed(event);
    frames();
    EXPECT_EQ(input.axes(), Vec2(0, 5));
    EXPECT_FALSE(input.released());
    frames();
    EXPECT_TRUE(input.released());
}

TEST_F(Widgets, AListScrollsByDragGlidesAndComesToRestInsideItsEnds) {
    auto& list = root().addChild("list", Vec2(0), {300, 400}).add<ScrollView>();
    list.content().add<ColumnLayout>(10.f);
    list.content().add<SizeFitter>();
    for (int i = 0; i < 10; ++i) button(list.content(), {300, 91});
    // The layout has to run before the content has its height.
    frames();
    // Ten rows of 91 and nine gaps of 10 make 1000, less the 400 in view.
    EXPECT_EQ(list.maxOffset(), 600);
    EXPECT_TRUE(clickLands({0, 150}));
    EXPECT_FALSE(clickLands({0, -250})) << "a row outside the view";

    // The press at 110 falls on the first row, which spans 109 to 200. The counter is 0 here
    // because clickLands has just reset it.
    feed({PointerDown{{0, 110}}, PointerMove{{0, 150}}, PointerMove{{0, 190}}, PointerUp{{0, 190}}});
    EXPECT_EQ(clicks, 0) << "the drag takes the press from the row";
    const float atRelease = list.offset();
    run(0.1);
    // The list glides on after the release.
    EXPECT_GT(list.offset(), atRelease);

    // The pointer is first put over the list so that the wheel turn goes there. The turn is large
    // enough to reach the end, where the list has to settle at exactly 600.
    feed({PointerMove{Vec2(0)}, WheelTurn{-30}});
    run(3);
    EXPECT_EQ(list.offset(), 600);
}

TEST_F(Widgets, AGridWrapsItsShownChildrenAndFitsItsHeight) {
    Node& grid = root().addChild("grid", Vec2(0), {220, 0});
    auto& layout = grid.add<GridLayout>(Vec2(100, 50), Vec2(20, 10));
    grid.add<SizeFitter>();
    for (int i = 0; i < 4; ++i) grid.addChild("cell").setActive(i != 1);
    layout.arrange();
    // Two cells and a gap fill the width of 220. Three shown cells need two rows: 50 + 10 + 50.
    EXPECT_EQ(grid.size.y, 110);
    // The hidden cell takes no place, so the third child is second in the first row, at 110 - 50 =
    // 60 and 55 - 25 = 30 from the centre.
    EXPECT_EQ(grid.children()[2]->position, Vec2(60, 30));
    EXPECT_EQ(grid.children()[3]->position, Vec2(-60, -30));
}

TEST_F(Widgets, AFieldEditsAtItsCaretComposesAndMasks) {
    auto& field =
        plate(root(), Vec2(0), {400, 60}).add<InputField>(InputField::Options{.password = true, .maxLength = 5});
    const Text& shown = *field.node().find("value")->get<Text>();
    // "lost" comes before the field has focus and is dropped, as is the line break. Left puts the
    // caret before "c", Backspace removes the character before it, and "ac" remains. Text still
    // being composed is shown but does not count as the field's text.
    feed({TextTyped{"lost"}, PointerDown{Vec2(0)}, PointerUp{Vec2(0)}, TextTyped{"a星\nc"}, Key::Left, Key::Backspace,
          TextComposed{"zhu"}});
    EXPECT_EQ(field.text(), "ac");
    // The finished character lands at the caret, between "a" and "c". Of "defg" only "de" fits,
    // since the limit of 5 counts characters and not bytes.
    feed({TextTyped{"珠"}, Key::End, TextTyped{"defg"}});
    EXPECT_EQ(field.text(), "a珠cde");
    EXPECT_EQ(shown.text(), "•••••");

    // A click outside takes the focus away, so the key has no effect.
    feed({PointerDown{{0, 300}}, PointerUp{{0, 300}}, Key::Backspace});
    EXPECT_EQ(field.text(), "a珠cde");
}

TEST_F(Widgets, ATextWrapsThenShrinksThenIsCutShort) {
    // Characters are 20 wide, so four need 80. A box of 0 sets no limit. Without wrapping, a width
    // of 60 forces a smaller size; at 45 shrinking alone is not enough for eight characters, and
    // the rest gives way to an ellipsis.
    const struct {
        std::string text;
        bool wrap;
        Vec2 box;
        std::string firstLine;
        bool shrinks;
    } cases[] = {
        {"星珠对决", false, {0, 0}, "星珠对决", false},
        {"星珠对决，开始", true, {80, 0}, "星珠对", false},  // no line begins with a comma
        {"one two", true, {60, 0}, "one", false},
        {"星珠对决", false, {60, 0}, "星珠对决", true},
        {"星珠对决星珠对决", false, {45, 0}, "星珠对…", true},
    };
    for (const auto& c : cases) {
        TextLayout layout;
        layout.arrange(c.text, {.size = 20, .wrap = c.wrap}, Rect::around(Vec2(0), c.box));
        std::u32string line;
        for (const auto& glyph : layout.glyphs) {
            // Glyphs on the first line share the pen height of the first glyph.
            if (glyph.pen.y == layout.glyphs.front().pen.y) line += glyph.code;
        }
        EXPECT_EQ(encodeUtf8(line), c.firstLine);
        EXPECT_EQ(layout.size < 20, c.shrinks) << c.text;
    }
}

}  // namespace
}  // namespace orb
