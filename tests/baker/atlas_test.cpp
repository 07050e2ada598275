/*
 * Tests the baker's way from drawing to atlas: markup is expanded into sprites, these are
 * rasterised, and the pictures are packed into a page with an index. Most checks go through
 * spritesOf, which puts shared definitions and the drawing into separate documents. Pictures are
 * compared by their pixels, so different markup may count as equal. The last test adds the cache
 * on disk.
 */
#include <gmock/gmock.h>

#include "baker/atlas_page.hpp"
#include "baker/files.hpp"
#include "support/temp_dir.hpp"

namespace orb::baker {
namespace {

using testing::HasSubstr;

// The name "drawing.svg" matters: the test of mistakes expects it in each message.
std::vector<SpriteSource> spritesOf(const std::string& drawing, const std::string& shared = "") {
    const ArtLibrary library({parseXml("<svg>" + shared + "</svg>", "shared.svg")});
    return library.sprites({parseXml("<svg>" + drawing + "</svg>", "drawing.svg")});
}

// As 0xRRGGBBAA.
uint32_t pixelAt(const Pixels& pixels, int width, int x, int y) {
    // The first byte ends up highest: ff 00 00 ff becomes 0xff0000ff. The bytes are read as
    // unsigned, since a negative char would fill the upper bits with ones.
    uint32_t value = 0;
    for (const unsigned char byte : pixels.substr(static_cast<size_t>(y * width + x) * bytesPerPixel, bytesPerPixel))
        value = value << 8 | byte;
    return value;
}

TEST(Atlas, APageIsPremultipliedTopDownAndPaddedWithEachSpritesEdge) {
    const auto sprites = spritesOf(R"(
        <sprite name="flag" size="4 8" density=".5" border="1 2">
          <box y="-2" size="4" fill="#f00"/><box y="2" size="4" fill="#00f" opacity=".4"/>
        </sprite>)");
    // A size of 4 by 8 at density .5 gives 2 by 4 pixels. Two pixels of padding on each side make
    // the page 6 by 8 and put the sprite at 2, 2.
    const AtlasPage page = packAtlas(sprites, {rasterise(sprites[0])});

    EXPECT_THAT(page.index, HasSubstr(R"("width":6,"height":8)"));
    EXPECT_THAT(page.index, HasSubstr(R"("flag":{"x":2,"y":2,"w":2,"h":4,"size":[4,8],"border":[1,2,1,2]})"));
    ASSERT_EQ(page.pixels.size(), 6u * 8 * bytesPerPixel);
    // Rows 2 and 3 are the red half and rows 4 and 5 the blue one; the padding repeats the nearest
    // edge. Blue at opacity .4 is premultiplied, 255 * .4 = 102 = 0x66, in both the colour and the
    // alpha.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(pixelAt(page.pixels, 6, x, y), y < 4 ? 0xff0000ffu : 0x00006666u);
}

TEST(Atlas, ShorthandDrawsWhatThePlainFormDraws) {
    const std::string shared = R"(
        <table id="dots" columns="x paint"> -5 red
                                             5 blue </table>
        <template id="dot" r="2"><circle cx="{x}" r="{r}" fill="{paint}"/></template>
        <linearGradient id="fade" stops="#f00 #0f0/.5@.2 #00f"/>)";
    // The plain forms are worked out by hand. In the scatter, "5 0 2 90" is a place, a scale and a
    // turn: the 4 by 2 box becomes 8 by 4, then 4 by 8 around x = 5, so it spans 3 to 7 and -4 to
    // 4. In the fade, "#0f0/.5@.2" is a colour, its opacity and its offset.
    const struct {
        const char *shorthand, *plain;
    } cases[] = {
        {R"(<each in="dots"><stamp of="dot"/></each>)",
         R"(<circle cx="-5" r="2" fill="red"/><circle cx="5" r="2" fill="blue"/>)"},
        {R"(<each x="3" paint="red"><stamp of="dot" r="4"/></each>)", R"(<circle cx="3" r="4" fill="red"/>)"},
        {R"(<ring n="2" step="90"><box y="-6" size="2 4"/></ring>)", R"(<path d="M-1-8h2v4h-2ZM4-1h4v2h-4Z"/>)"},
        {R"(<mirror><box at="4 2 2" size="2"/></mirror>)", R"(<path d="M2 0h4v4h-4ZM-6 0h4v4h-4Z"/>)"},
        {R"(<scatter places="-5 0, 5 0 2 90"><box size="4 2"/></scatter>)", R"(<path d="M-7-1h4v2h-4ZM3-4h4v8h-4Z"/>)"},
        {R"(<star n="2" r="8" inner="4"/>)", R"(<path d="M0-8L4 0L0 8L-4 0Z"/>)"},
        {R"(<box size="20" fill="@fade"/>)",
         R"x(<linearGradient id="g"><stop stop-color="#f00"/><stop offset=".2" stop-color="#0f0" stop-opacity=".5"/>
             <stop offset="1" stop-color="#00f"/></linearGradient><path d="M-10-10h20v20h-20Z" fill="url(#g)"/>)x"},
    };
    const auto draw = [&](const std::string& content) {
        return rasterise(spritesOf(R"(<sprite name="a" size="20" density="1">)" + content + "</sprite>", shared)[0]);
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(draw(c.shorthand) == draw(c.plain)) << c.shorthand;
        // Without this, two forms that both draw nothing would pass as equal.
        EXPECT_FALSE(draw(c.shorthand) == draw("")) << c.shorthand;
    }
}

TEST(Atlas, AMistakeIsReportedWithItsFile) {
    // Some faults need counting: n="1 1" makes the name a1 twice, a border of 3 on both sides
    // needs 6 of the 4 available, and lists of two and one values cannot be stepped through
    // together.
    const struct {
        const char *drawing, *problem;
    } cases[] = {
        {R"(<each n="1 1"><sprite name="a{n}" size="4"/></each>)", "\"a1\" is already"},
        {R"(<sprite name="a" size="4"><box size="2" fill="@golld"/></sprite>)", "nothing defines \"golld\""},
        {R"(<sprite name="a{c}" size="4"/>)", "nothing sets {c}"},
        {R"(<sprite name="a"/>)", "needs a size"},
        {R"(<sprite name="../a" size="4"/>)", "name is made of"},
        {R"(<sprite name="a" size="4" border="3"/>)", "borders are larger"},
        {R"(<each a="1 2" b="1"/>)", "differ in length"},
        {R"(<stamp of="nothing"/>)", "no template"},
        {R"(<sprite name="a" size="4">)", "sprite"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { spritesOf(c.drawing); }, testing::ThrowsMessage<std::runtime_error>(
                                                       testing::AllOf(HasSubstr("drawing.svg"), HasSubstr(c.problem))));
}

TEST(Atlas, OnlySpritesThatUseAChangedDefinitionAreDrawnAgain) {
    // "user" reaches the changed box through two references, outer and then inner, so the cache
    // has to follow definitions all the way down.
    const std::string drawing = R"(<sprite name="user" size="1" density="1"><use href="#outer"/></sprite>
                                   <sprite name="bystander" size="1" density="1"/>)";
    const auto sharedIn = [](const std::string& paint) {
        return R"(<g id="outer"><use href="#inner"/></g><box id="inner" size="2" fill=")" + paint + "\"/>";
    };
    const TempDir cache;
    rasteriseCached(spritesOf(drawing, sharedIn("#f00")), cache.path());
    // The paths are collected before any file is written, so the directory is not changed while it
    // is being listed.
    const std::vector<std::filesystem::path> kept(std::filesystem::directory_iterator(cache.path()), {});
    // Overwriting the cached pictures marks them: a result of "kept" can only have been read from
    // the cache, and real pixels can only have been drawn anew.
    for (const auto& file : kept) writeFile(file, "kept");

    const auto pictures = rasteriseCached(spritesOf(drawing, sharedIn("#0f0")), cache.path());
    EXPECT_EQ(pixelAt(pictures[0], 1, 0, 0), 0x00ff00ffu);
    EXPECT_EQ(pictures[1], "kept");
    // Still one file for each sprite, so the outdated picture of "user" has not stayed beside the
    // new one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache.path()), {}), 2);
}

}  // namespace
}  // namespace orb::baker
