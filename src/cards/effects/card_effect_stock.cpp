/*
 * Builds the fixed part of the card effects' scene and puts all of it away again. The constructor
 * hangs the banner layers, anchors and single objects from the view and ends with recoverAll, so a
 * new stock starts hidden. The single objects are listed in one place, singleNodes, which both the
 * recovery and the check for a finished recovery read.
 */
#include "cards/effects/card_effect_stock.hpp"

#include <algorithm>

#include "engine/timing/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

// The banner fills the screen above the board, and its backdrop darkens nothing else.
constexpr Vec2 bannerCentre{0, 500};
constexpr Vec2 bannerSize{screenWidth, 280};

Node& addBackdrop(Node& view) {
    Node& backdrop = view.addChild("bgObj", bannerCentre, bannerSize);
    backdrop.add<Image>("other/skill_backdrop");
    return backdrop;
}

// A layer is cut off at the banner's edges, so that nothing in it reaches the board.
SkeletonPlay& addLayer(Node& view, std::string name, std::string_view path = {}) {
    Node& window = view.addChild(name + "Window", bannerCentre, bannerSize);
    window.clipsChildren = true;
    return SkeletonPlay::create(window, std::move(name), path);
}

Node& addAnchor(Node& view, std::string name, Vec2 onBanner = Vec2(0)) {
    return view.addChild(std::move(name), bannerCentre + onBanner);
}

}  // namespace

// Members are initialised in the order the struct declares them, whatever the order here. That
// order decides when each node joins the view, and so which layer lies in front; keep the two
// lists alike.
CardEffectStock::CardEffectStock(Node& view, Node& bottom)
    : bgObj(addBackdrop(view)),
      upBgAni(addLayer(view, "upBgAni")),
      leangUpBg(addLayer(view, "leangUpBg", skillSkeleton("wand_light"))),
      upAni(addLayer(view, "upAni")),
      leangleLeaf(addAnchor(view, "leangleLeaf").add<LeangleLeaf>()),
      starPos(addAnchor(view, "starPos")),
      devilPos(addAnchor(view, "devilPos")),
      judgeLeftPos(addAnchor(view, "judgeLeftPos", {-250, -50})),
      judgeRightPos(addAnchor(view, "judgeRightPos", {250, -50})),
      artPos(addAnchor(view, "artPos", {0, -40})),
      garrenPos(addAnchor(view, "garrenPos")),
      aeonPos(view.addChild("aeonPos")),
      bottomContent(bottom),
      aeonEff(view.spawn<AeonEffect>("aeonEff")),
      content(view.addChild("content")),
      foolEff(view.spawn<FoolEffect>("foolEff")),
      artLight(view.spawn<ArtLight>("artLight")),
      bombEff(view.spawn<BombEffect>("bombEff")),
      perkEff(view.spawn<PerkEffect>("perkEff")),
      devilAni(SkeletonPlay::create(view, "devilAni", skillSkeleton("devil_ball"))) {
    for (const Vec2 place : {Vec2(-200, -20), Vec2(200, -20), Vec2(0, -90), Vec2(0, 90)}) {
        // The four anchors share a name and are told apart by their index: left, right, then the
        // two on the middle line.
        worldPos.push_back(&addAnchor(view, "worldPos", place));
    }
    recoverAll();
}

// Every line starts at the art anchor, above the objects taken before it.
ArtLine& CardEffectStock::getArtLine() {
    ArtLine& line = drawnLast(artLPool.take());
    line.node().position = artPos.position;
    return line;
}

void CardEffectStock::destroyAll(SingleUse& list) {
    // The list is emptied before its effects are recovered, so nothing that happens during a
    // recovery can disturb the loop. A handle is empty when its object has already gone, for
    // instance with its ball.
    for (const auto& effect : std::exchange(list, {})) {
        if (effect) effect->recoverEff();
    }
}

// Anchors and the content nodes are left out, because recoverAll switches off whatever stands
// here, and an inactive content node would hide every pooled object under it. A new single object
// has to be added.
std::vector<Node*> CardEffectStock::singleNodes() const {
    return {&bgObj,          &upBgAni.node(),  &leangUpBg.node(), &upAni.node(),   &leangleLeaf.node(), &aeonEff.node(),
            &foolEff.node(), &artLight.node(), &bombEff.node(),   &perkEff.node(), &devilAni.node()};
}

void CardEffectStock::recoverAll() {
    pools.recoverAll();
    // These point at pooled objects that have just gone back and may be handed out for another
    // use.
    judgeSwords.clear();
    judgeLights.clear();
    for (SingleUse* list : {&moons, &leangleEffs, &foolBgs, &soldiers, &blessings}) destroyAll(*list);
    aeonEff.recoverEff();
    for (Node* single : singleNodes()) {
        // A move still under way, such as the devil ball's flight, must not go on into the
        // object's next use.
        tween::stop(*single);
        single->setActive(false);
    }
}

// Handles whose objects have died may remain in a list; only a live one counts as not recovered.
bool CardEffectStock::allRecovered() const {
    for (const SingleUse* list : {&moons, &leangleEffs, &foolBgs, &soldiers, &blessings}) {
        if (std::ranges::any_of(*list, &Handle<BoardEffect>::get)) return false;
    }
    return pools.outCount() == 0 && std::ranges::none_of(singleNodes(), &Node::activeSelf);
}

}  // namespace orb
