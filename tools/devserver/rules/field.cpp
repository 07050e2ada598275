/*
 * Keeps one field rule going: it dresses balls, places frames, prices what is hit and moves the
 * rule on between actions. Dressed balls carry their marks in the board's cells, while frames are
 * spots held by the field, so a frame stays put when the ball in it changes. After the constructor
 * has set up the opening, takeFrame removes a frame as it pays, and advance puts in new ones when
 * the turn ends, or after any action for the flash frame. One quota table limits balls for some
 * rules and frames for others.
 */
#include "devserver/rules/field.hpp"

namespace orb::rules {
namespace {

constexpr int flashStart = 6, flashGrowth = 3;
constexpr int leafWorth = 3, boxWorth = 8;
constexpr int purpleStart = 2, purpleMost = 6;
constexpr int frameEnergy = 3;

// How many frames or balls of its own a rule keeps on the board at most.
std::size_t quota(FieldType type) {
    switch (type) {
        case FieldType::ordinary:
        case FieldType::highlightElement: return 0;
        case FieldType::flashFrame:
        case FieldType::dynamicBorder: return 1;
        case FieldType::orangeCowboy:
        case FieldType::treasureChest:
        case FieldType::highEnergyFrame: return 2;
        case FieldType::frozenFrame:
        case FieldType::purpleSpecialCell:
        case FieldType::burstFrame: return 3;
        case FieldType::greenLeaves:
        case FieldType::unidirectionalArrow: return 5;
    }
    return 0;
}

// Tells whether the quota counts frames or balls: frozenFrame and burstFrame both have 3, but only
// burstFrame may get spots from placeFrames.
bool hasFrames(FieldType type) {
    return type == FieldType::flashFrame || type == FieldType::dynamicBorder || type == FieldType::highEnergyFrame ||
           type == FieldType::burstFrame;
}

// Every effect from cowboy upward counts as the field's, so the order of the enum decides what
// uses up the quota.
bool isFieldBall(const Cell& ball) {
    return ball.frozen || ball.color == BallColor::box || ball.fieldEffects != FieldEffects::ordinary ||
           ball.specialEffects >= SpecialEffect::cowboy;
}

bool hasRoom(FieldType type, const Board& board) {
    return board.where(isFieldBall).size() < quota(type);
}

// Makes the ball one of the rule's own, if it is of the kind that the rule takes.
bool dress(FieldType type, Cell& ball, Dice& dice) {
    if (!isBare(ball)) return false;
    if (type == FieldType::greenLeaves && ball.color == BallColor::green) {
        ball.fieldEffects = FieldEffects::greenLeaf;
        ball.scoreInField = leafWorth;
    } else if (type == FieldType::purpleSpecialCell && ball.color == BallColor::purple) {
        ball.fieldEffects = FieldEffects::purpleSpecialCell;
        ball.scoreInField = purpleStart;
    } else if (type == FieldType::orangeCowboy && ball.color == BallColor::orange) {
        ball.specialEffects = SpecialEffect::cowboy;
    } else if (type == FieldType::frozenFrame) {
        ball.frozen = true;
    } else if (type == FieldType::treasureChest) {
        ball.color = BallColor::box;
    } else if (type == FieldType::unidirectionalArrow) {
        ball.specialEffects = dice.oneOf<SpecialEffect>(
            {SpecialEffect::arrowUp, SpecialEffect::arrowDown, SpecialEffect::arrowLeft, SpecialEffect::arrowRight});
    }
    // A ball that matched no branch is still bare, such as an orange one under greenLeaves, so a
    // branch must leave its ball no longer bare for the change to be counted.
    return !isBare(ball);
}

Spots dressUpToQuota(FieldType type, Board& board, Dice& dice) {
    Spots dressed;
    for (const Spot spot : dice.shuffled(allSpots())) {
        if (!hasRoom(type, board)) break;
        if (dress(type, board[spot], dice)) dressed.push_back(spot);
    }
    return dressed;
}

// In percent. Purple cells and cowboys appear between turns instead.
int chanceForNewBall(FieldType type) {
    switch (type) {
        case FieldType::greenLeaves: return 70;
        case FieldType::unidirectionalArrow: return 20;
        case FieldType::frozenFrame: return 10;
        case FieldType::treasureChest: return 6;
        default: return 0;
    }
}

}  // namespace

Field::Field(FieldType type, Board& board, Dice& dice) : type_(type), flashScore_(flashStart) {
    dressUpToQuota(type_, board, dice);
    // Comes after the dressing, as a chest changes a ball's colour and may take away the last
    // possible line.
    if (board.isStuck()) board.shuffle(dice);
    placeFrames(dice);
    moveHighlight(dice);
}

std::vector<FieldCellInfo> Field::frames(const Board& board) const {
    std::vector<FieldCellInfo> infos;
    for (const Spot spot : frames_) infos.push_back({board[spot], type_ == FieldType::flashFrame ? flashScore_ : 0});
    return infos;
}

int Field::worth(const Cell& ball) const {
    if (ball.color == BallColor::box) return boxWorth;
    if (highlight_ && ball.color == highlight_->highLightColor) return highlight_->highLightScore;
    return ball.scoreInField;
}

void Field::dressNewBall(Board& board, Spot spot, Dice& dice) const {
    // The chance is rolled first, even when it is zero or the quota is full, so each new ball
    // takes one number from the dice. Another order would change what a seed gives.
    if (dice.chance(chanceForNewBall(type_)) && hasRoom(type_, board)) dress(type_, board[spot], dice);
}

std::optional<FramePrize> Field::takeFrame(Spot spot) {
    if (std::erase(frames_, spot) == 0) return std::nullopt;
    switch (type_) {
        // Pays the grown score and starts again: a frame left alone for two turns pays 6 + 3 + 3 =
        // 12, and the next one opens at 6.
        case FieldType::flashFrame: return FramePrize{.score = std::exchange(flashScore_, flashStart)};
        case FieldType::highEnergyFrame: return FramePrize{.energy = frameEnergy};
        case FieldType::dynamicBorder: return FramePrize{.extraMove = true};
        // Only burstFrame gets here, as placeFrames gives no spots to rules outside hasFrames.
        default: return FramePrize{.burst = cross(spot, 2)};
    }
}

std::vector<FieldCellInfo> Field::advance(Board& board, Dice& dice, bool turnEnded) {
    if (type_ == FieldType::flashFrame) {
        // The client pauses for every report of this frame, so it gets one only for a change.
        const bool paidOut = frames_.empty();
        if (!paidOut && !turnEnded) return {};
        if (!paidOut) flashScore_ += flashGrowth;
        placeFrames(dice);
    }
    // Any other frame taken in mid-turn stays missing until the turn ends.
    if (!turnEnded) return frames(board);

    placeFrames(dice);
    moveHighlight(dice);
    if (type_ != FieldType::purpleSpecialCell && type_ != FieldType::orangeCowboy) return frames(board);

    // Gathered before new cells are dressed, so a fresh one is reported at 2 and grows only from
    // the next turn. A cell reaches 6 after four turns and then drops out of the report.
    const Spots ripening = board.where([](const Cell& ball) {
        return ball.fieldEffects == FieldEffects::purpleSpecialCell && ball.scoreInField < purpleMost;
    });
    for (const Spot spot : ripening) ++board[spot].scoreInField;
    std::vector<FieldCellInfo> changed;
    for (const Spot spot : joined(ripening, dressUpToQuota(type_, board, dice))) {
        changed.push_back({board[spot], board[spot].scoreInField});
    }
    return changed;
}

void Field::placeFrames(Dice& dice) {
    while (hasFrames(type_) && frames_.size() < quota(type_)) frames_ = joined(frames_, {dice.oneOf(allSpots())});
}

void Field::moveHighlight(Dice& dice) {
    if (type_ == FieldType::highlightElement) highlight_ = {dice.oneOf(neutralColors), dice.between(2, 3)};
}

}  // namespace orb::rules
