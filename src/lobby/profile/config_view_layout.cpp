/*
 * Builds the nodes of the profile page and stores the pointers through which the rest of
 * ConfigView fills and switches them. It has to run before awake, which connects handlers to the
 * buttons made here. Texts and pictures that depend on the player are left empty for the fill
 * methods, and both dialogs start hidden.
 */
#include "engine/ui/layout.hpp"
#include "framework/look/screens.hpp"
#include "framework/look/widgets.hpp"
#include "lobby/honour_light.hpp"
#include "lobby/profile/config_view.hpp"
#include "lobby/profile/record_item.hpp"
#include "lobby/showcase.hpp"
#include "online/requests/result_codes.hpp"

namespace orb {
namespace {

using namespace look;

// 720 wide and 826 high; the star levels and the records share it, one shown at a time.
constexpr Rect listArea{{-360, -640}, {360, 186}};

}  // namespace

void ConfigView::build() {
    btnClose = page(node(), "detail_title", "btnClose").back;
    buildLists();
    buildTop();
    buildTabs();
    // The dialogs are added last, so that they are drawn over the rest of the page.
    buildHeadChooser();
    buildRename();
}

void ConfigView::buildTop() {
    Node& card = panel(node(), "Top", {0, 408}, {680, 224}, Panel::GoldTrim).node();
    HeadBtn = &card.addChild("HeadBtn", {-230, 2}, Vec2(156)).add<Button>();
    HeadIcon = &head(HeadBtn->node(), "HeadIcon", {}, 156);
    icon(HeadBtn->node(), "Edit", "ui/btn_edit", {56, -56}, 52);

    picture(card, "NamePlate", "ui/pill", {14, 40}, {300, 60});
    NameLabel = &label(card, "NameLabel", "", {-8, 40}, wrapped(plain(30)), {224, 50});
    NameOpenBtn = &iconButton(card, "NameOpenBtn", "ui/btn_edit", {138, 40}, 64);
    caption(card, "Season", "detail_season", {-76, -38}, left(muted()), {112, 36});
    ScoreLabel = &counter(card, "ScoreLabel", "ui/icon_cup", {74, -38}, 180);

    honourLight(card, {250, 2}, 210);
    // Has no sprite or size yet: fillTop picks the sprite and sizes the node to it.
    RankIcon = &picture(card, "RankIcon", "", {250, 0});
    hover(RankIcon->node());
}

void ConfigView::buildTabs() {
    constexpr Vec2 size{332, 80};
    // Runs on across both calls of `tab`: the first fills entries 0 and 1, the second 2 and 3,
    // each lit and then unlit. ChangeTab relies on that order, so the calls below must not be
    // swapped.
    std::size_t looks = 0;
    const auto tab = [&](std::string name, float x, std::string_view sprite, std::string key) {
        Node& face = node().addChild(std::move(name), {x, 238}, size);
        TabObj[looks++] = &picture(face, "Lit", "ui/btn_amber", {}, size).node();
        TabObj[looks++] = &panel(face, "Unlit", {}, size).node();
        icon(face, "Icon", sprite, {-82, 4}, 50);
        caption(face, "Words", std::move(key), {26, 4}, plain(32), {160, 48});
        return &face.add<Button>();
    };
    StarsBtn = tab("StarsBtn", -174, "ui/icon_star", "detail_tab_levels");
    StarLVBtn = tab("StarLVBtn", 174, "ui/icon_cup", "detail_tab_records");
}

void ConfigView::buildLists() {
    // The gap of 24 and a row's height of 476 make up StarLevelItem::pitch, by which
    // FillStarsLVInfo scrolls.
    AchieveRoot = &scrollList(node(), "AchieveRoot", listArea.centre(), listArea.size(), StarLevelItem::gap);
    StarLvTrans = &AchieveRoot->content();
    starLvItems = {*StarLvTrans, templateOf<StarLevelItem>("StarLevelItem")};

    // 680 by 802 after the margins. Two cards of 332 with a gap of 16 fill the width exactly, and
    // three rows take 3 * 236 + 2 * 22 = 752 of the height.
    StarLvRoot = &node().addChild("StarLvRoot", listArea.centre(), listArea.size() - Vec2(40, 24));
    StarLvRoot->add<GridLayout>(RecordItem::size, Vec2(16, 22));
    for (const char* sprite : {"ui/tab_battle", "ui/tab_tour", "ui/ui_icon_activity", "ui/rule_highest", "ui/tour_3",
                               "ui/ui_icon_box_random"}) {
        // Taken before the card is added, so the numbers run from 1 to 6. The order also decides
        // which item of the reply a card shows.
        const int number = static_cast<int>(Records.size()) + 1;
        Records.push_back(&StarLvRoot->spawn<RecordItem>("Record" + std::to_string(number), number, sprite));
    }
}

void ConfigView::buildHeadChooser() {
    HeadObj =
        &dialog(node(), "HeadObj", {.titleKey = "detail_head_title", .size = {620, 540}, .shadowName = "HeadShadow"});
    HeadContent = &HeadObj->body->addChild("HeadContent", {0, -20}, {520, 384});
    HeadContent->add<GridLayout>(Vec2(HeadItem::diameter), Vec2(24));
    // No heads are made yet; openHeadChooser adds them when first needed.
    HeadItems = {*HeadContent, templateOf<HeadItem>("HeadItem")};
    HeadObj->setActive(false);
}

void ConfigView::buildRename() {
    NameObj =
        &dialog(node(), "NameObj", {.titleKey = "detail_name_title", .size = {600, 460}, .shadowName = "NameShadow"});
    Node& body = *NameObj->body;
    NameField = &textField(body, "NameField", "detail_name_field", {0, 96}, {500, 80});

    // Shared by the free caption and the price, since openRename shows only one of them.
    const Vec2 priceAt{0, -4};
    NameFreeOrCost = {&caption(body, "Free", "detail_name_free", priceAt, plain(28, green)).node(),
                      &body.addChild("Cost", priceAt)};
    caption(*NameFreeOrCost[1], "Words", "detail_name_cost", {-16, 0}, right(muted(26)));
    // Written once here; openRename only shows or hides it.
    counter(*NameFreeOrCost[1], "Price", "ui/icon_gold", {72, 0}, 150).setNumber(renamePrice);

    NameSureBtn = &button(body, "NameSureBtn", "common_sure", {0, -124}, mediumButton, Tone::Green);
    NameObj->setActive(false);
}

}  // namespace orb
