/*
 * Searches the packaged tables for picture names and asks the sprite store for each one. A
 * pattern's captured part is put into one or more name templates, because a single table value can
 * stand for several pictures.
 */
#include <regex>

#include <gmock/gmock.h>

#include "engine/assets.hpp"
#include "engine/render/sprites.hpp"

namespace orb {
namespace {

TEST(BakedSprites, HoldEveryPictureThatTheTablesName) {
    const Assets assets;
    Sprites sprites(assets);
    const struct {
        const char *table, *pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"Item", R"x("iconName": "(ui_\w+)")x", {"ui/$1"}},
        {"Item", R"x("iconName": "(card_\w+)")x", {"card/$1"}},
        {"Card", R"x("res": "kp_(\w+)")x", {"ui/ui_icon_dj_$1", "card/emblem_kp_$1"}},
        {"Card", R"x("ID": (\d{4}))x", {"ui/$1_enemy"}},
        {"Segment", R"x("segmentIcon": "(\w+)")x", {"ui/$1"}},
        {"Achievement", R"x("icon": "(\w+)")x", {"bg/$1"}},
        {"Ad", R"x("icon": "(\w+)")x", {"ui/$1"}},
    };
    for (const auto& c : cases) {
        const std::string rows = assets.text(std::string("Config/") + c.table + ".json").value().text;
        const std::regex pattern(c.pattern);
        std::sregex_iterator match(rows.begin(), rows.end(), pattern), end;
        // A pattern that matches nothing would otherwise check nothing and pass, for example after
        // a column is renamed.
        EXPECT_NE(match, end) << c.pattern;
        // format replaces $1 with the captured text: "kp_x" in a Card row asks for ui/ui_icon_dj_x
        // and card/emblem_kp_x.
        for (; match != end; ++match)
            for (const std::string& name : c.names)
                EXPECT_TRUE(sprites.get(match->format(name))) << match->format(name);
    }
}

}  // namespace
}  // namespace orb
