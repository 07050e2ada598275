/*
 * Lays out the two halves of the matching overlay, the search and the opponent found, of which
 * showView and showOpponent show one at a time. Both use the same plate, mirrored by side, and
 * texts that depend on the match stay empty until then.
 */
#include "battle/screen/matching_view.hpp"
#include "framework/look/screens.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

// A banner that slides in from the player's side: the local player's below the search, the opponent's above the
// crossed swords, the two screens' centres of weight.
MatchingView::PlayerPlate MatchingView::PlayerPlate::create(Node& parent, bool own) {
    const std::string who = own ? "s" : "e";
    // The sign mirrors the plate. For the local player it is -1: the banner slides in from one
    // screen width to the left, the head stands at x = -236 and the rank icon at 232. The opponent
    // gets the opposite signs.
    const float side = own ? -1 : 1;
    Node& plate = parent.addChild(who + "Plate", {0, own ? -270.0f : 200.0f});
    plate.add<ClipPlayer>(
        std::vector<Clip>{{"enter", 0.4f, {{Clip::X, {{0, side * screenWidth}, {1, 0, Ease::OutCubic}}}}}}, "enter");
    look::picture(plate, "banner", own ? "bg/versus_banner_1" : "bg/versus_banner_2", {}, {screenWidth, 220});

    PlayerPlate made;
    made.head = &look::head(plate, who + "Head", {side * 236, 0}, 168);
    made.name = &look::label(plate, who + "Name", "", {0, 38}, look::plain(38), {270, 52});
    made.cups = &look::counter(plate, who + "Score", "ui/icon_cup", {6, -36}, 190);
    made.segIcon = &look::picture(plate, who + "SegIcon", "", {-side * 232, 0});
    return made;
}

void MatchingView::build() {
    node().size = screenSize;
    look::nightSky(node());

    findPart = &node().addChild("findPart");
    look::caption(*findPart, "title", "match_searching", {0, 540}, look::title(52));
    SkeletonPlay::create(*findPart, "search", "effect/Battle/search_SkeletonData", {0, 220}).PlayOriginal();
    elapsed = &look::label(*findPart, "elapsed", "", {0, -66}, look::heading(32));
    estlmated = &look::label(*findPart, "estlmated", "", {0, -114}, look::muted(26));
    btnCancel = &look::button(*findPart, "btnCancel", "match_cancel", {0, -500}, look::bigButton, look::Tone::Red);
    // The local player's plate is a child of findPart, so it disappears with the search once an
    // opponent is shown.
    self_ = PlayerPlate::create(*findPart, true);

    enemyPart = &node().addChild("enemyPart");
    look::caption(*enemyPart, "title", "match_found", {0, 540}, look::title(52));
    enemy_ = PlayerPlate::create(*enemyPart, false);
    versus = &SkeletonPlay::create(*enemyPart, "versus", "effect/Battle/versus_SkeletonData", {0, -170});
}

}  // namespace orb
