/*
 * Builds the node trees of the reward pop-up: a card, a gold and an item screen, and a layer of
 * battle-end marks. Each branch starts inactive, and members keep the parts that are filled in
 * later. The gold and item screens each run on one timed clip whose tracks pick their targets by
 * node name, so the names given to the nodes must match those in the tracks. The card screen has
 * buttons instead, and placeTiles arranges its tiles from their current number.
 */
#include <cmath>

#include <fmt/format.h>

#include "framework/look/screens.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/reward/reward_times.hpp"

namespace orb {
namespace {

constexpr Vec2 prizeAt{0, 70};
constexpr float buttonLine = -400;

SkeletonPlay& effect(Node& parent, std::string name, std::string_view file, Vec2 at = {}) {
    // The file name is only the middle of the path: halo becomes effect/UI/Get/halo_SkeletonData.
    return SkeletonPlay::create(parent, std::move(name), fmt::format("effect/UI/Get/{}_SkeletonData", file), at);
}

Node& hiddenLayer(Node& parent, std::string name) {
    Node& layer = parent.addChild(std::move(name), {}, screenSize);
    layer.setActive(false);
    return layer;
}

// The dimmed screen, and the banner over the prize.
Node& stage(Node& parent, std::string name) {
    Node& root = hiddenLayer(parent, std::move(name));
    look::picture(root, "Dim", "ui/white", {}, screenSize).color = look::night.withAlpha(0.92f);
    Node& ribbon = look::picture(root, "Ribbon", "ui/ribbon", {0, 410}, {480, 96}).node();
    look::caption(ribbon, "Title", "get_title", {0, 8}, look::title(42), {320, 60});
    look::popUp(ribbon);
    return root;
}

// The prize springs up and, from the fraction `fadeFrom` of the display's time, all but the effects fades away.
void playOnShow(Node& root, float fadeFrom, std::vector<Clip::Track> tracks = {}) {
    tracks.push_back({Clip::Scale, {{0, 0}, {0.22f, 1, Ease::OutBack}}, "Prize"});
    for (const char* part : {"Dim", "Ribbon", "Prize"}) {
        // Keys are fractions of the 1.6 s clip. With fadeFrom at 0.72 the fade runs from about
        // 1.15 s to 1.34 s; a value above 0.88 would put the last key past the clip's end.
        tracks.push_back({Clip::Alpha, {{0, 0}, {0.1f, 1}, {fadeFrom, 1}, {fadeFrom + 0.12f, 0}}, part});
    }
    root.add<ClipPlayer>(std::vector<Clip>{{"show", RewardTimes::display, std::move(tracks)}}, "show");
}

}  // namespace

void GetManager::build() {
    buildCards();
    buildGold();
    buildItem();
    buildBattleEnd();
    setActive(false);
}

void GetManager::buildGold() {
    GoldRoot = &stage(node(), "GoldRoot");
    Node& prize = GoldRoot->addChild("Prize", prizeAt);
    effect(prize, "Halo", "halo");
    look::icon(prize, "Gold", "other/get_gold_pile", {}, 320);
    goldLabel_ = &look::label(prize, "GoldLabel", "", {0, -200}, look::title(68), {560, 90});
    // Hangs from the root and not from Prize, so the clip's scale and fade tracks do not name it
    // or its parent.
    goldBurst_ = &effect(*GoldRoot, "Burst", "gold");
    // Fades early enough for the player to see the top bar count up.
    playOnShow(*GoldRoot, 0.72f);
}

void GetManager::buildItem() {
    ItemRoot = &stage(node(), "ItemRoot");
    Node& prize = ItemRoot->addChild("Prize", prizeAt);
    effect(prize, "Halo", "halo");
    // The second icon lies exactly over the first and serves as its flash, so both need the same
    // sprite.
    ItemIcons = {&look::icon(prize, "ItemIcon", "", {}, 240), &look::icon(prize, "Flash", "", {}, 240)};
    ItemIcons[1]->additive = true;
    itemLabel_ = &look::label(prize, "ItemLabel", "", {0, -200}, look::title(48), {600, 70});
    // The flash grows to 1.9 times its size while it fades, from 0.24 s to 0.8 s. The screen's own
    // fade starts at 0.88 and so ends exactly with the clip.
    playOnShow(*ItemRoot, 0.88f,
               {{Clip::Scale, {{0.15f, 1}, {0.5f, 1.9f, Ease::OutCubic}}, "Flash"},
                {Clip::Alpha, {{0.15f, 1}, {0.5f, 0, Ease::OutQuad}}, "Flash"}});
}

void GetManager::buildCards() {
    CardRoot = &stage(node(), "CardRoot");
    // Only a fade-in: this clip has no closing track, unlike those of gold and items.
    CardRoot->add<ClipPlayer>(std::vector<Clip>{{"show", 0.16f, {{Clip::Alpha, {{0, 0}, {1, 1}}}}}}, "show");

    // This layer and MoreCardRoot are hidden on their own, so activating CardRoot alone shows
    // neither.
    OneCardRoot = &hiddenLayer(*CardRoot, "OneCardRoot");
    effect(*OneCardRoot, "Halo", "halo", prizeAt).node().scale = Vec2(1.35f);
    BigItem = &OneCardRoot->addChild("BigItem", prizeAt).add<GetCardItem>();
    BigItem->node().scale = Vec2(1.5f);
    CardCount = &look::label(*OneCardRoot, "CardCount", "", {165, -125}, look::left(look::title(56)));
    CardCount->setActive(false);
    cardDesc_ = &look::label(*OneCardRoot, "CardDesc", "", {0, -240}, look::wrapped(look::plain(28)), {560, 100});

    MoreCardRoot = &hiddenLayer(*CardRoot, "MoreCardRoot");
    effect(*MoreCardRoot, "Halo", "halo", prizeAt).node().scale = Vec2(1.35f);
    BoxSkeleton = &effect(*MoreCardRoot, "BoxSkeleton", "box", prizeAt);
    MoreItems = {MoreCardRoot->addChild("MoreItems", prizeAt), templateOf<GetCardItem>("GetCardItem")};
    // The stage added the ribbon before the card layers, so it has to move behind them in child
    // order to be drawn on top.
    CardRoot->find("Ribbon")->moveToLast();

    RefreshBtn = &look::buttonWithIcon(*CardRoot, "RefreshBtn", "ui/icon_video", "get_refresh", {-150, buttonLine},
                                       {260, 92}, look::Tone::Blue);
    RefreshLabel = look::badge(RefreshBtn->node(), "RefreshBadge", {116, 40}, "RefreshLabel").label;
    GetBtn = &look::button(*CardRoot, "GetBtn", "get_take", {150, buttonLine}, {260, 92}, look::Tone::Green);
    // Spans -140 to 140 and would overlap both other buttons, which cover -280 to -20 and 20 to
    // 280, so it stands in for them and not beside them.
    SureBtn = &look::button(*CardRoot, "SureBtn", "common_sure", {0, buttonLine}, {280, 96});
}

// Nothing here takes input: the lobby stays in use while the gains fly home.
void GetManager::buildBattleEnd() {
    BattleEndRoot = &hiddenLayer(node(), "BattleEndRoot");
    BattleEndObj[GoldMark] = &effect(*BattleEndRoot, "GoldMark", "gain_gold");
    BattleEndObj[CupMark] = &effect(*BattleEndRoot, "CupMark", "gain_cup");
    BattleEndObj[ActiveMark] = &effect(*BattleEndRoot, "ActiveMark", "gain_active");
}

// Centred rows, in as square a block as the room between the banner and the buttons needs.
void GetManager::placeTiles() {
    constexpr Vec2 room{680, 580};
    constexpr Vec2 cell = GetCardItem::size + Vec2(22);
    const int count = static_cast<int>(MoreItems.size());
    // Up to three tiles share one row. Beyond that the root is rounded up: 5 tiles give 3 columns,
    // and the next line gives 2 rows.
    const int columns = count <= 3 ? count : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const int rows = (count + columns - 1) / columns;
    const Vec2 fit = room / (cell * Vec2(columns, rows));
    // The tighter direction decides, so the block keeps its proportions; the cap stops a few tiles
    // from growing too large.
    const float scale = std::min({fit.x, fit.y, 1.2f});
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The last row may be short: with 5 tiles in 3 columns it holds 2.
        const int inRow = std::min(columns, count - row * columns);
        Node& tile = MoreItems[i].node();
        // Counts in half cells so that rows of odd and even length both centre. For 5 tiles the
        // first row has x at -2, 0, 2 and y at 1, the second x at -1, 1 and y at -1.
        tile.position = Vec2(2 * (i % columns) - (inRow - 1), (rows - 1) - 2 * row) * cell * (scale / 2);
        tile.scale = Vec2(scale);
    }
}

}  // namespace orb
