/*
 * Grows a chain by giving each link a delay that depends on its index. The links and their bubbles
 * share lookOf, which turns a direction into a clip, a mirroring and the way back to the previous
 * cell.
 */
#include "cards/effects/devil_effects.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "framework/utils/utils.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

// A link is drawn coming from above or from the right; the other two ways are mirror images.
struct LinkLook {
    std::string_view clip;
    Vec2 mirror;
    Vec2 back;  // towards the cell before
};

LinkLook lookOf(DevilData::Dir dir) {
    switch (dir) {
        case DevilData::Dir::Below: return {"shang", {1, 1}, {0, 1}};
        case DevilData::Dir::Above: return {"shang", {1, -1}, {0, -1}};
        case DevilData::Dir::Right: return {"zuoce", {-1, 1}, {-1, 0}};
        case DevilData::Dir::Left: return {"zuoce", {1, 1}, {1, 0}};
        default: return {"zhongjian", {1, 1}, {0, 0}};
    }
}

}  // namespace

void DevilEffect::setData(const DevilData& data) {
    const LinkLook look = lookOf(data.dir);
    _state = State::Wait;
    node().position = data.pos;
    node().scale = look.mirror * boardScale();
    hold(*ani, look.clip);
    // The link stays hidden until its turn: index 3 waits 2.4 s before stageOver reveals it.
    ani->setActive(false);
    countDown(enterLoopTime * data.index);
}

void DevilEffect::stageOver() {
    if (_state == State::Wait) {
        _state = State::Start;
        revealAni();
        countDown(enterLoopTime);
    } else {
        _state = State::Loop;
        // No countdown follows, so the loop runs until something outside recovers the link.
        ani->Play("loop", true);
    }
}

void DevilBubble::setData(const DevilData& data) {
    ani->Play(std::to_string(Utils::RandomRange(1, 6)), true);
    ani->setActive(false);
    scaleToBoard();
    // Shifts the bubble up to 50 units back along the link; the default direction has a zero
    // vector and so no shift.
    node().position = data.pos + lookOf(data.dir).back * Utils::RandomRange(0.f, 50.f);
    // The extra 0.1 s lets the link appear first: for index 2, at 1.6 s against 1.7 s.
    countDown(DevilEffect::enterLoopTime * data.index + 0.1f);
}

}  // namespace orb
