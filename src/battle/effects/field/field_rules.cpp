#include "battle/effects/field/field_rules.hpp"

#include "battle/board/global_def.hpp"
#include "battle/effects/field/field_frames.hpp"
#include "battle/effects/field/flash_frame.hpp"
#include "battle/screen/game_core_view.hpp"

namespace orb {
namespace {

BallBoard& board() {
    return GameCoreView::Instance()->board();
}

}  // namespace

FlashFrameRule::FlashFrameRule(FlashFrame& frame)
    : FieldRule(
          {.introduced = true, .beforeChange = breath, .afterChange = breath, .removal = RemoveWaitTime::flashTime}),
      frame_(frame) {}

void FlashFrameRule::introduce(const FieldData& start) {
    if (!start.cells.empty()) frame_.setData(start.cells.front());
}

void FlashFrameRule::change(const FieldData& update) {
    frame_.changeData(update.cells.front());
}

void FlashFrameRule::remove(const std::vector<Cell>&) {
    frame_.playEffect();
}

void BallsChangeRule::change(const FieldData& update) {
    (board().*change_)(update.cells);
}

template <class Frame>
void FramesRule<Frame>::remove(const std::vector<Cell>& frames) {
    for (const Cell& cell : frames) {
        Frame* frame = frameOn(cell.coordinate());
        if (!frame) continue;
        frame->playEffect();
        if (onRemoval_) onRemoval_();
    }
}

// A cell whose frame is leaving gets it back, resting again.
template <class Frame>
void FramesRule<Frame>::addFrames(const std::vector<FieldCellInfo>& list) {
    for (const FieldCellInfo& info : list) {
        Frame* frame = frameOn(info.cell.coordinate());
        if (frame && !frame->leaving()) continue;
        (frame ? *frame : take_()).setData(info.cell);
    }
}

template <class Frame>
Frame* FramesRule<Frame>::frameOn(CellCoordinate cell) const {
    for (Frame* frame : pool_.out()) {
        if (frame->key() == cell) return frame;
    }
    return nullptr;
}

template class FramesRule<DynamicBorder>;
template class FramesRule<HighEnergyFrame>;
template class FramesRule<BurstFrame>;

void HighlightRule::introduce(const FieldData& start) {
    if (start.high) board().initHighLightElement(*start.high);
}

void HighlightRule::change(const FieldData& update) {
    const HighLightInfo& high = *update.high;
    const BallColor oldColor = current_.value_or(high).highLightColor;
    current_ = high;
    board().changeHighLightElement(oldColor, high);
}

}  // namespace orb
