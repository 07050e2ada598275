/*
 * Builds the result screen from top to bottom: emblem and title, stars, the two players, the
 * rewards and the buttons. The widgets are made empty or with placeholder values, and showView
 * fills them for each match. Parts given to appearing spring up one after another, because each
 * has its own delay, and the constants at the top keep related parts in line.
 */
#include "battle/screen/result_view.hpp"
#include "framework/look/screens.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

// Height shared by the win and loss emblems, of which one is shown at a time; the result text
// hangs 116 below it, at 324.
constexpr float emblemLine = 440;
// Used for the reward cells and again for the flames, so that both move together when a column is
// changed.
constexpr float rewardColumns[] = {-210, 0, 210};

// The node springs up that long after the screen has opened.
Node& appearing(Node& node, float delay) {
    // Key times are fractions of the whole clip, so the delay has to be turned into one. A delay
    // of 0.1 gives a length of 0.45 and a start near 0.22; the node then grows for 0.35 seconds
    // and is fully opaque halfway through that, at a fraction of about 0.61.
    const float length = delay + 0.35f;
    const float start = delay / length;
    const Clip::Track scale{Clip::Scale, {{start, 0.4f}, {1, 1, Ease::OutBack}}};
    const Clip::Track alpha{Clip::Alpha, {{start, 0}, {(start + 1) / 2, 1}}};
    node.add<ClipPlayer>(std::vector<Clip>{{"appear", length, {scale, alpha}}}, "appear");
    return node;
}

Text& reward(Node& parent, std::string name, std::string_view sprite, std::string key, float x) {
    Node& cell = look::panel(parent, "cell", {x, 0}, {192, 186}, look::Panel::Sunken).node();
    look::icon(cell, "icon", sprite, {0, 44}, 72);
    look::caption(cell, "caption", std::move(key), {0, -66}, look::muted(22));
    return look::label(cell, std::move(name), "0", {0, -22}, look::plain(40), {120, 50});
}

}  // namespace

ResultView::PlayerPanel ResultView::PlayerPanel::create(Node& parent, bool own) {
    const std::string who = own ? "self" : "enemy";
    // The sign mirrors the panel about the middle. The local panel stands at -222 with its score
    // 140 to the right, at -82; the opponent's score ends up at 82, so the colon at 0 lies between
    // them. Crown and card are mirrored in the same way.
    const float side = own ? -1 : 1;
    Node& node = parent.addChild(who + "Panel", {side * 222, 0});

    PlayerPanel made;
    made.head = &look::head(node, who + "Head", {0, 22}, 136);
    made.crown = &look::picture(node, who + "Crown", "bg/result_crown", {side * 30, 100}).node();
    made.crown->rotation = -side * 20;
    made.card = &look::icon(node, who + "Card", "", {side * 62, -16}, 78);
    made.name = &look::label(node, who + "Name", "", {0, -80}, look::plain(26), {190, 36});
    made.score = &look::label(node, who + "Score", "", {-side * 140, 14},
                              look::plain(58, own ? look::ownBlue : look::rivalRed), {124, 72});
    return made;
}

void ResultView::buildRewards(Node& parent) {
    eardCup = &reward(parent, "eardCup", "ui/icon_cup", "result_cups", rewardColumns[0]);
    // A child of the cup amount, so its position is relative to that number and not to the panel.
    cupSymbol = &look::label(eardCup->node(), "cupSymbol", "", {-46, 0}, look::plain(40));
    eardMoney = &reward(parent, "eardMoney", "ui/icon_gold", "get_gold", rewardColumns[1]);
    eardActive = &reward(parent, "eardActive", "ui/ui_icon_activity", "result_activity", rewardColumns[2]);

    fireObj = &parent.addChild("fireObj");
    // Only cups and gold get a flame, the two amounts that doubleRewards raises. The flames are 62
    // to the right of their columns, at -148 and 62, and show only while fireObj is active.
    for (const float x : {rewardColumns[0], rewardColumns[1]}) {
        auto& flame = SkeletonPlay::create(*fireObj, "flame", "effect/Battle/doubled_SkeletonData", {x + 62, 66});
        flame.PlayOriginal();
        look::popUp(flame.node());
    }
}

void ResultView::build() {
    node().size = screenSize;
    look::nightSky(node());
    winAni1 = &SkeletonPlay::create(node(), "winAni1", "effect/Battle/victory_SkeletonData", {0, emblemLine});
    loseAni1 = &SkeletonPlay::create(node(), "loseAni1", "effect/Battle/defeat_SkeletonData", {0, emblemLine});
    resultText = &look::label(node(), "resultText", "", {0, emblemLine - 116}, look::title(60), {360, 76});
    appearing(resultText->node(), 0.1f);

    // The stars stand at x = -112, 0 and 112 and appear after 0.25, 0.43 and 0.61 seconds. The
    // middle one is larger and sits 14 lower.
    for (int i = 0; i < std::ssize(stars); ++i) {
        const bool middle = i == 1;
        stars[i] = &look::icon(node(), "stars", "", {(i - 1) * 112, middle ? 200 : 214}, middle ? 112 : 92);
        appearing(stars[i]->node(), 0.25f + 0.18f * i);
    }

    Node& players = appearing(look::panel(node(), "players", {0, -4}, {670, 240}, look::Panel::GoldTrim).node(), 0);
    self_ = PlayerPanel::create(players, true);
    enemy_ = PlayerPanel::create(players, false);
    look::label(players, "colon", ":", {0, 18}, look::title(52));

    buildRewards(appearing(look::panel(node(), "rewards", {0, -262}, {670, 230}).node(), 0.05f));

    btnDouble = &look::buttonWithIcon(node(), "btnDouble", "ui/icon_video", "result_double", {-166, -490},
                                      look::bigButton, look::Tone::Green);
    btnSure = &look::button(node(), "btnSure", "common_sure", {166, -490}, look::bigButton);
    winAni2 = &SkeletonPlay::create(node(), "winAni2", "effect/Battle/confetti_SkeletonData");
}

}  // namespace orb
