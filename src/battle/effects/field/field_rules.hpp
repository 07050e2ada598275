// The field rules as the board shows them. Each rule says here, in one place, what it shows at the match's start, after
// a result and in a removal wave, and how long each of these holds up the match; `GameFieldMgr` runs the match's rule.
// A rule that only changes the look of the balls (the ball view draws it) or whose balls the replay plays shows nothing
// of its own and is a plain `FieldRule`.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/effects/effect_pools.hpp"
#include "online/requests/battle_records.hpp"

namespace orb {

class BallBoard;
class FlashFrame;

// How long a rule holds up the match.
struct FieldWaits {
    // The introduction comes a breath after the match's start, and the first turn a breath after it.
    bool introduced = false;
    // How long a result's update holds up the end of the result, before and after the update is shown.
    float beforeChange = 0, afterChange = 0;
    // How long a wave that clears frame cells lasts at least, whether or not they hold an overlay.
    float removal = 0;
};

// What the match-found record or a result says of the field: the listed cells and the highlight.
struct FieldData {
    const std::vector<FieldCellInfo>& cells;
    const std::optional<HighLightInfo>& high;
};

class FieldRule {
public:
    // The breath before and after a rule's overlays appear or move.
    static constexpr float breath = 0.5f;

    explicit FieldRule(FieldWaits waits = {}) : waits(waits) {}
    virtual ~FieldRule() = default;

    virtual void introduce(const FieldData&) {}
    // Whether a result's update gives the rule something to show. Without it the result ends at once.
    virtual bool changes(const FieldData&) const { return false; }
    virtual void change(const FieldData&) {}
    virtual void remove(const std::vector<Cell>&) {}

    const FieldWaits waits;
};

// flashFrame: one frame on the first listed cell, which moves and counts up to its new score after each result. A wave
// that clears any frame cell pays it out once.
class FlashFrameRule final : public FieldRule {
public:
    explicit FlashFrameRule(FlashFrame& frame);

    void introduce(const FieldData& start) override;
    bool changes(const FieldData& update) const override { return !update.cells.empty(); }
    void change(const FieldData& update) override;
    void remove(const std::vector<Cell>&) override;

private:
    FlashFrame& frame_;
};

// purpleSpecialCell and orangeCowboy: after a result the listed balls take their new content, each rule with its own
// look and pause.
class BallsChangeRule final : public FieldRule {
public:
    using Change = void (BallBoard::*)(const std::vector<FieldCellInfo>&);

    BallsChangeRule(Change change, float pause) : FieldRule({.afterChange = pause}), change_(change) {}

    bool changes(const FieldData& update) const override { return !update.cells.empty(); }
    void change(const FieldData& update) override;

private:
    Change change_;
};

// dynamicBorder, highEnergyFrame and burstFrame: a frame on every listed cell that has none, at the start and after
// each result. A wave that clears a framed cell plays that frame's removal, after which the frame goes back to its
// pool.
template <class Frame>
class FramesRule final : public FieldRule {
public:
    // New frames come from `take`, and the live ones are those that `pool` has out. `onRemoval` is what a removal does
    // besides, once for each frame that a wave clears.
    FramesRule(EffectPool<Frame> pool, std::function<Frame&()> take, float removalWait,
               std::function<void()> onRemoval = {})
        : FieldRule({.introduced = true, .removal = removalWait}),
          pool_(pool),
          take_(std::move(take)),
          onRemoval_(std::move(onRemoval)) {}

    void introduce(const FieldData& start) override { addFrames(start.cells); }
    bool changes(const FieldData& update) const override { return !update.cells.empty(); }
    void change(const FieldData& update) override { addFrames(update.cells); }
    void remove(const std::vector<Cell>& frames) override;

private:
    void addFrames(const std::vector<FieldCellInfo>& list);
    Frame* frameOn(CellCoordinate cell) const;

    EffectPool<Frame> pool_;
    std::function<Frame&()> take_;
    std::function<void()> onRemoval_;
};

// highlightElement: every ball of the highlighted colour shows its score, and the highlight moves to the colour and
// score of each result that names one.
class HighlightRule final : public FieldRule {
public:
    // `current` is the highlight that the ball views read.
    explicit HighlightRule(std::optional<HighLightInfo>& current)
        : FieldRule({.introduced = true}), current_(current) {}

    void introduce(const FieldData& start) override;
    bool changes(const FieldData& update) const override { return update.high.has_value(); }
    void change(const FieldData& update) override;

private:
    std::optional<HighLightInfo>& current_;
};

}  // namespace orb
