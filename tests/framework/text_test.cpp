/*
 * Follows a text from raw lines to what a player reads: splitting keys from values, filling
 * numbered placeholders, grouping digits and looking texts up by key. The first tests call the
 * reader and the free functions directly. The fixture tests go through the shared
 * LocalizationManager, where the order of calls matters: SwitchAudit changes the wording, and Init
 * brings the normal texts back.
 */
#include "engine/storage/stored_settings.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/look/widgets.hpp"
#include "framework/text/localization_manager.hpp"

namespace orb {
namespace {

TEST(ByteReader, ReadsKeysAndValues) {
    // Blanks include the wide space U+3000, and a lone carriage return ends a line just as a line
    // feed does.
    const struct {
        const char* what;
        const char* text;
        TextMap expected;
    } cases[] = {
        {"blanks are trimmed", "\t\t a  =  b c \t\n名\u3000=\u3000字", {{"a", "b c"}, {"名", "字"}}},
        {"every line end", "a=1\r\nb=2\rc=3\n\n\nd=4", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
        {"comments and halves add nothing", "// a=1\n=2\nb=\nc\n\x01\x02", {}},
        {"only the first sign splits", "a = 1 = 2", {{"a", "1 = 2"}}},
        {"a later key wins", "a=1\na=2", {{"a", "2"}}},
        {"escaped line breaks", "a=1\\n\\n2", {{"a", "1\n\n2"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ByteReader(c.text).ReadDictionary(), c.expected) << c.what;
}

TEST(ByteReader, KeepsEmptyLinesWhenAsked) {
    ByteReader reader("a\n\nb");
    for (const char* line : {"a", "", "b"}) EXPECT_EQ(reader.ReadLine(false), line);
    // The end is told by nullopt, so it can't be mistaken for an empty line, which comes back as
    // "".
    EXPECT_EQ(reader.ReadLine(false), std::nullopt);
}

TEST(FormatText, FillsPlaceholdersAndLeavesFaultyOnesOut) {
    // An argument that no placeholder asks for is no fault. With the format 0.# the value 30.0
    // loses its fraction and 0.25 becomes 0.3, so the half is rounded up.
    const struct {
        const char* text;
        FormatArgs args;
        const char* expected;
        bool faulty = false;
    } cases[] = {
        {"{1}/{0}/{1}", {7, "x", "unused"}, "x/7/x"},
        {"{0:00}:{1:00}:{2:00}", {5, 123, -4}, "05:123:-04"},
        {"{0:0.00} {1:0.#} {2:0.#} {3:0.#} {4}", {6, 1.5, 30.0, 0.25, 0.1f}, "6.00 1.5 30 0.3 0.1"},
        {"{{{0}}}", {"{0}"}, "{{0}}"},
        {"请等待{0}秒", {}, "请等待秒", true},
        {"a{x}b{}c{0:z}d{-1}e{99999999999999999999999}", {1}, "abcde", true},
        {"a}b{ {0}", {1}, "ab 1", true},
    };
    for (const auto& c : cases) {
        // A capture for each case, so that an error logged by one can't count for the next.
        const LogCapture log;
        EXPECT_EQ(formatText(c.text, c.args), c.expected);
        EXPECT_EQ(!log.errors().empty(), c.faulty) << c.text;
    }
}

TEST(FormatText, GroupsThousands) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-999, "-999"}, {-1234567, "-1,234,567"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(groupThousands(number), text);
}

using Localization = FrameworkTest;

TEST_F(Localization, AMissingOrEmptyTextIsLoggedAndShowsItsKey) {
    LocalizationManager::Instance()->RefreshDic("blank =  ");
    // The missing key serves as the template, so its placeholder is still filled, while the log
    // keeps the raw key.
    EXPECT_EQ(localized("no_{0}", {7}), "no_7");
    EXPECT_EQ(localized("blank"), "blank");
    EXPECT_EQ(log.errors(),
              "can not find key in zhhans.txt, key : no_{0}\ncan not find key in zhhans.txt, key : blank\n");
}

TEST_F(Localization, TheStoreReviewTextDiffersOnlyWhereItSays) {
    auto& texts = *LocalizationManager::Instance();
    texts.SwitchAudit();
    EXPECT_EQ(texts.GetString("get_title"), "获得物品");
    EXPECT_EQ(texts.GetString("common_sure"), "确定");
    texts.Init();
    EXPECT_EQ(texts.GetString("get_title"), "恭喜获得");
}

TEST_F(Localization, AStoredTextReplacesTheNormalOneOnly) {
    auto& texts = *LocalizationManager::Instance();
    engine().storage().setText("zhhans", "common_sure = 好");
    texts.Init();
    EXPECT_EQ(texts.GetString("common_sure"), "好");
    texts.SwitchAudit();
    EXPECT_EQ(texts.GetString("common_sure"), "确定");
}

TEST_F(Localization, ACaptionTakesTheTextsOfItsStartButKeepsAViewsOwnWords) {
    const Text& fixed = look::caption(root(), "Fixed", "get_title", {});
    Text& changed = look::caption(root(), "Changed", "get_title", {});
    changed.setText("100");
    LocalizationManager::Instance()->SwitchAudit();
    // The caption looks its key up in these frames and not when it is built, so it shows the
    // review text. The Init below comes too late to change it.
    frames();
    LocalizationManager::Instance()->Init();
    frames();
    EXPECT_EQ(fixed.text(), "获得物品");
    EXPECT_EQ(changed.text(), "100");
}

}  // namespace
}  // namespace orb
