/*
 * Builds the rule objects and turns field data into calls on the flash frame, the ball board or
 * pooled frames. The framing rules share FramesRule, which keeps no list of its own: it searches
 * the pool's objects in use for the one on a cell. The rules hold references into the stage, so
 * its layers, pools and highlight must outlive them.
 */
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

FieldRules fieldRules(FieldStage& stage) {
    FieldRules rules;
    rules[FieldType::flashFrame] = std::make_unique<FlashFrameRule>(stage);
    rules[FieldType::purpleSpecialCell] = std::make_unique<PurpleCellsRule>(stage);
    rules[FieldType::orangeCowboy] = std::make_unique<CowboyCellsRule>(stage);
    rules[FieldType::dynamicBorder] = std::make_unique<DynamicBorderRule>(stage);
    rules[FieldType::highEnergyFrame] = std::make_unique<HighEnergyFrameRule>(stage);
    rules[FieldType::burstFrame] = std::make_unique<BurstFrameRule>(stage);
    rules[FieldType::highlightElement] = std::make_unique<HighlightRule>(stage);
    return rules;
}

// With a breath of 0.5 on each side, an update holds up the end of a result for 1.0 in all.
FlashFrameRule::FlashFrameRule(FieldStage& stage)
    : FieldRule({.beforeChange = breath, .afterChange = breath, .removal = RemoveWaitTime::flashTime}),
      frame_(stage.flash) {}

void FlashFrameRule::introduce(const FieldData& start) {
    if (!start.cells.empty()) frame_.setData(start.cells.front());
}

void FlashFrameRule::change(const FieldData& update) {
    // Needs a listed cell, which changes() tests; front() on an empty list is undefined.
    frame_.changeData(update.cells.front());
}

void FlashFrameRule::remove(const std::vector<Cell>&) {
    frame_.playEffect();
}

void PurpleCellsRule::change(const FieldData& update) {
    board().addPurpleSpecialCell(update.cells);
}

void CowboyCellsRule::change(const FieldData& update) {
    board().addCowBoyCell(update.cells);
}

template <class Frame>
void FramesRule<Frame>::remove(const std::vector<Cell>& frames) {
    for (const Cell& cell : frames) {
        Frame* frame = frameOn(cell.coordinate());
        // A wave may list a frame cell that holds no overlay.
        if (!frame) continue;
        frame->playEffect();
        onRemoval();
    }
}

// A cell whose frame is leaving gets it back, resting again.
template <class Frame>
void FramesRule<Frame>::addFrames(const std::vector<FieldCellInfo>& list) {
    for (const FieldCellInfo& info : list) {
        // An empty cell takes a frame from the pool, a resting frame is left as it is, and a
        // leaving one is set again in place. A cell listed twice still gets one frame, because the
        // second pass finds the one just set.
        Frame* frame = frameOn(info.cell.coordinate());
        if (frame && !frame->leaving()) continue;
        (frame ? *frame : pool_.take()).setData(info.cell);
    }
}

template <class Frame>
Frame* FramesRule<Frame>::frameOn(CellCoordinate cell) const {
    for (Frame* frame : pool_.out()) {
        if (frame->key() == cell) return frame;
    }
    return nullptr;
}

// The member bodies are visible only in this file, so they are instantiated here for each frame
// class. Another kind of frame needs its own line, or its rule will not link.
template class FramesRule<DynamicBorder>;
template class FramesRule<HighEnergyFrame>;
template class FramesRule<BurstFrame>;

DynamicBorderRule::DynamicBorderRule(FieldStage& stage)
    : FramesRule(
          stage, stage.bottomField,
          [&bottom = stage.bottomField, &up = stage.upField](Node& layer) -> DynamicBorder& {
              return layer.spawn<DynamicBorder>("DynamicBorder", bottom, up);
          },
          RemoveWaitTime::dynamicBorderTime) {}

void DynamicBorderRule::onRemoval() {
    GameCoreView::Instance()->replay().changeExtraMoveByDynamic();
}

HighEnergyFrameRule::HighEnergyFrameRule(FieldStage& stage)
    : FramesRule(
          stage, stage.bottomField,
          [&up = stage.upField](Node& layer) -> HighEnergyFrame& {
              return layer.spawn<HighEnergyFrame>("HighEnergyFrame", up);
          },
          RemoveWaitTime::highEnergyFrameTime) {}

BurstFrameRule::BurstFrameRule(FieldStage& stage)
    : FramesRule(stage, stage.upField, templateOf<BurstFrame>("BurstFrame"), RemoveWaitTime::burstTime) {}

void HighlightRule::introduce(const FieldData& start) {
    if (start.high) board().initHighLightElement(*start.high);
}

void HighlightRule::change(const FieldData& update) {
    // Needs a highlight, which changes() tests.
    const HighLightInfo& high = *update.high;
    // Read before current_ is overwritten. When nothing is highlighted yet, the old colour equals
    // the new one.
    const BallColor oldColor = current_.value_or(high).highLightColor;
    // Stored before the board is told, because the ball views read this highlight.
    current_ = high;
    board().changeHighLightElement(oldColor, high);
}

}  // namespace orb
