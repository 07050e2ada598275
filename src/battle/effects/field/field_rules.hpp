// The field rules as the board shows them. Each rule says here, in one place, what it shows at the match's start, after
// a result and in a removal wave, how long each of these holds up the match, and which overlays it makes on which
// layer; `fieldRules` lists them by type, and `GameFieldMgr` runs the match's rule. A rule that only changes the look
// of the balls (the ball view draws it) or whose balls the replay plays shows nothing of its own and is not listed.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/effects/effect_pools.hpp"
#include "online/requests/battle_records.hpp"

namespace orb {

class BurstFrame;
class DynamicBorder;
class FlashFrame;
class HighEnergyFrame;

// What the rules draw on, all of it kept by `GameFieldMgr`, which outlives them.
struct FieldStage {
    // The layers beneath and above the balls, both at the centre of the board.
    Node& bottomField;
    Node& upField;
    // Where a rule makes the pools of its overlays. The manager puts them all away together.
    EffectPools& pools;
    // The one flash frame, and the highlight that the ball views read.
    FlashFrame& flash;
    std::optional<HighLightInfo>& highlight;
};

// How long a rule holds up the match.
struct FieldWaits {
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

    // Whether the rule brings its overlays in before the first turn: a breath after the match's start, with the first
    // turn a breath later.
    virtual bool introduces() const { return false; }
    virtual void introduce(const FieldData&) {}
    // Whether a result's update gives the rule something to show. Without it the result ends at once.
    virtual bool changes(const FieldData&) const { return false; }
    virtual void change(const FieldData&) {}
    virtual void remove(const std::vector<Cell>&) {}

    const FieldWaits waits;
};

using FieldRules = std::map<FieldType, std::unique_ptr<FieldRule>>;

// The rules with something to show, by the type that names them. A type that is not listed shows nothing.
FieldRules fieldRules(FieldStage& stage);

// flashFrame: one frame on the first listed cell. After each result it moves and counts up to its new score, with a
// breath before and after. A wave that clears any frame cell pays it out once.
class FlashFrameRule final : public FieldRule {
public:
    explicit FlashFrameRule(FieldStage& stage);

    bool introduces() const override { return true; }
    void introduce(const FieldData& start) override;
    bool changes(const FieldData& update) const override { return !update.cells.empty(); }
    void change(const FieldData& update) override;
    void remove(const std::vector<Cell>&) override;

private:
    FlashFrame& frame_;
};

// purpleSpecialCell and orangeCowboy: after a result the listed balls take their new content.
class BallsChangeRule : public FieldRule {
public:
    using FieldRule::FieldRule;

    bool changes(const FieldData& update) const override { return !update.cells.empty(); }
};

// purpleSpecialCell: the balls' score labels shake, and the result ends when they are still again.
class PurpleCellsRule final : public BallsChangeRule {
public:
    static constexpr float pause = 0.3f;

    explicit PurpleCellsRule(FieldStage&) : BallsChangeRule({.afterChange = pause}) {}

    void change(const FieldData& update) override;
};

// orangeCowboy: the balls shake in place, and the result ends at once.
class CowboyCellsRule final : public BallsChangeRule {
public:
    explicit CowboyCellsRule(FieldStage&) {}

    void change(const FieldData& update) override;
};

// dynamicBorder, highEnergyFrame and burstFrame: a frame on every listed cell that has none, at the start and after
// each result. A wave that clears a framed cell plays that frame's removal, after which the frame goes back to its
// pool. Each kind says on which layer its frames are made, how, and how long a wave that clears frame cells lasts.
template <class Frame>
class FramesRule : public FieldRule {
public:
    bool introduces() const override { return true; }
    void introduce(const FieldData& start) override { addFrames(start.cells); }
    bool changes(const FieldData& update) const override { return !update.cells.empty(); }
    void change(const FieldData& update) override { addFrames(update.cells); }
    void remove(const std::vector<Cell>& frames) override;

protected:
    FramesRule(FieldStage& stage, Node& layer, Template<Frame> make, float removalWait)
        : FieldRule({.removal = removalWait}), pool_(stage.pools.add<Frame>(layer, std::move(make))) {}

    // What a removal does besides, once for each frame that a wave clears.
    virtual void onRemoval() {}

private:
    void addFrames(const std::vector<FieldCellInfo>& list);
    // The frames on the board are those that the pool has out.
    Frame* frameOn(CellCoordinate cell) const;

    EffectPool<Frame> pool_;
};

// dynamicBorder: borders beneath the balls, each rising above them for its removal. A wave that clears one takes the
// extra-move banner from the rest of the move.
class DynamicBorderRule final : public FramesRule<DynamicBorder> {
public:
    explicit DynamicBorderRule(FieldStage& stage);

private:
    void onRemoval() override;
};

// highEnergyFrame: frames beneath the balls, with their labels above them.
class HighEnergyFrameRule final : public FramesRule<HighEnergyFrame> {
public:
    explicit HighEnergyFrameRule(FieldStage& stage);
};

// burstFrame: frames above the balls, each of which starts the burst clear around its cell as it leaves.
class BurstFrameRule final : public FramesRule<BurstFrame> {
public:
    explicit BurstFrameRule(FieldStage& stage);
};

// highlightElement: every ball of the highlighted colour shows its score, and the highlight moves to the colour and
// score of each result that names one.
class HighlightRule final : public FieldRule {
public:
    explicit HighlightRule(FieldStage& stage) : current_(stage.highlight) {}

    bool introduces() const override { return true; }
    void introduce(const FieldData& start) override;
    bool changes(const FieldData& update) const override { return update.high.has_value(); }
    void change(const FieldData& update) override;

private:
    std::optional<HighLightInfo>& current_;
};

}  // namespace orb
