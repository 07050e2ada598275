/*
 * Builds the children that a ball switches between and defines the clips that `playShake` starts
 * by name. `build` fills the pointers that the rest of the class uses without a null check, so it
 * has to run before `awake` or any redraw. The clip player sits on the ball's own node, so a clip
 * moves the icon and its overlays together.
 */
#include "battle/effects/field/frozen_frame.hpp"
#include "battle/effects/field/highlight_element.hpp"
#include "battle/screen/game_ball.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "cards/effects/chalice_effects.hpp"
#include "cards/effects/world_effects.hpp"
#include "engine/timing/clip_player.hpp"
#include "framework/look/widgets.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

// Swings that grow to `reach` and settle at the end.
std::vector<Keyframe> trembling(int swings, float reach) {
    // With 11 swings and a reach of 12, the first key is about 1.1 at time 0.09 and the last swing
    // about -10.9 at 0.91, before the closing 0. One swing or fewer gives no movement.
    std::vector<Keyframe> keys{{0, 0}};
    for (int i = 1; i < swings; ++i) {
        const float time = static_cast<float>(i) / swings;
        keys.push_back({time, (i % 2 ? reach : -reach) * time, Ease::InOutSine});
    }
    keys.push_back({1, 0});
    return keys;
}

// The list is static, so all balls share one copy. Key times run from 0 to 1 in each clip,
// whatever its length.
const std::vector<Clip>& ballClips() {
    static const std::vector<Clip> clips{
        {"shake",
         0.3f,
         {{Clip::ScaleX, {{0, 1}, {0.25f, 1.12f, Ease::OutQuad}, {0.6f, 0.95f, Ease::InOutSine}, {1, 1}}},
          {Clip::ScaleY, {{0, 1}, {0.25f, 0.84f, Ease::OutQuad}, {0.6f, 1.07f, Ease::InOutSine}, {1, 1}}},
          {Clip::Y, {{0, 0}, {0.25f, -7, Ease::OutQuad}, {0.6f, 4, Ease::InOutSine}, {1, 0}}}}},
        {"changTemp", 0.45f, {{Clip::Scale, {{0, 0.55f}, {0.4f, 1.25f, Ease::OutQuad}, {1, 1, Ease::OutBack}}}}},
        {"color", 0.4f, {{Clip::ScaleX, {{0, 0.1f}, {1, 1, Ease::OutBack}}}, {Clip::Y, {{0, 12}, {1, 0}}}}},
        {"strength",
         CardEffView::strengthShakeTime,
         {{Clip::Y, trembling(16, 9)}, {Clip::Rotation, trembling(11, 12)}}},
    };
    return clips;
}

}  // namespace

void GameBall::build() {
    node().size = Vec2(100);
    // The sprite stays empty until `freshIcon` picks one.
    icon = &look::picture(node(), "icon", "");
    cowboy = &SkeletonPlay::create(node(), "cowboy", "effect/Board/ball/cowboy_SkeletonData");
    worldEff = &node().spawn<WorldIcon>("worldEff");
    invalidAni = &SkeletonPlay::create(node(), "invalidAni", "effect/Board/ball/invalid_SkeletonData");
    highlightEff = &node().spawn<HighlightElement>("highlightEff");
    chaliceEff = &node().spawn<ChaliceEffect>("chaliceEff");
    frozenEff = &node().spawn<FrozenFrame>("frozenEff");
    ptExtra = &look::label(node(), "ptExtra", "", {22, -29}, look::title(30));
    shake = &node().add<ClipPlayer>(ballClips());
}

}  // namespace orb
