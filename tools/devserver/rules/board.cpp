#include "devserver/rules/board.hpp"

namespace orb::rules {
namespace {

bool combines(const Cell& ball) {
    return !ball.frozen && ball.specialEffects >= SpecialEffect::vertical &&
           ball.specialEffects <= SpecialEffect::garren;
}

SpecialEffect rewardFor(int width, int height) {
    if (width >= 5 || height >= 5) return SpecialEffect::rocket;
    if (width >= 3 && height >= 3) return SpecialEffect::bomb;
    if (width == 4) return SpecialEffect::transverse;
    if (height == 4) return SpecialEffect::vertical;
    return SpecialEffect::ordinary;
}

}  // namespace

const std::vector<Swap>& neighbourPairs() {
    static const std::vector<Swap> pairs = [] {
        std::vector<Swap> found;
        for (const Spot from : allSpots()) {
            for (const Spot to : {Spot{from.x + 1, from.y}, Spot{from.x, from.y + 1}}) {
                if (onBoard(to)) found.push_back({from, to});
            }
        }
        return found;
    }();
    return pairs;
}

Board::Board(Dice& dice) {
    do {
        for (const Spot spot : allSpots()) put(spot, {.color = BallColor::box});
        for (const Spot spot : allSpots()) paintApart(spot, dice);
    } while (isStuck());
}

void Board::put(Spot spot, Cell ball) {
    ball.x = spot.x;
    ball.y = spot.y;
    (*this)[spot] = ball;
}

void Board::exchange(Swap swap) {
    const Cell dragged = (*this)[swap.from];
    put(swap.from, (*this)[swap.to]);
    put(swap.to, dragged);
}

void Board::apply(const std::vector<mapMove>& moves) {
    const Board before = *this;
    for (const mapMove& move : moves) put({move.dstX, move.dstY}, before[{move.srcX, move.srcY}]);
}

std::vector<Cell> Board::cells(const Spots& spots) const {
    std::vector<Cell> found;
    for (const Spot spot : spots) found.push_back((*this)[spot]);
    return found;
}

Spots Board::ofColor(BallColor color) const {
    return where([&](const Cell& ball) { return ball.color == color; });
}

std::vector<BallColor> Board::byFrequency(std::vector<BallColor> colors) const {
    std::ranges::stable_sort(colors, std::greater{},
                             [&](BallColor color) { return std::ranges::count(balls_, color, &Cell::color); });
    return colors;
}

int Board::reach(Spot from, int dx, int dy) const {
    const Cell& ball = (*this)[from];
    if (!hasColor(ball)) return 0;
    int count = 0;
    for (Spot next{from.x + dx, from.y + dy}; onBoard(next) && (*this)[next].color == ball.color; ++count) {
        next = {next.x + dx, next.y + dy};
    }
    return count;
}

bool Board::inLine(Spot spot) const {
    return reach(spot, -1, 0) + reach(spot, 1, 0) >= 2 || reach(spot, 0, -1) + reach(spot, 0, 1) >= 2;
}

Spots Board::lined() const {
    return spotsWhere([&](Spot spot) { return inLine(spot); });
}

std::vector<Line> Board::lines() const {
    std::vector<Line> found;
    Spots taken;
    for (const Spot start : lined()) {
        if (contains(taken, start)) continue;
        Spots spots{start};
        int width = 0, height = 0;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const auto [x, y] = spots[i];
            const Spots across = stretch({x - reach({x, y}, -1, 0), y}, {x + reach({x, y}, 1, 0), y});
            const Spots down = stretch({x, y - reach({x, y}, 0, -1)}, {x, y + reach({x, y}, 0, 1)});
            if (across.size() >= 3) spots = joined(std::move(spots), across);
            if (down.size() >= 3) spots = joined(std::move(spots), down);
            width = std::max(width, static_cast<int>(across.size()));
            height = std::max(height, static_cast<int>(down.size()));
        }
        const auto centrality = [&](Spot spot) {
            const int left = reach(spot, -1, 0), right = reach(spot, 1, 0);
            const int up = reach(spot, 0, -1), down = reach(spot, 0, 1);
            return std::pair(left + right + up + down, left * right + up * down);
        };
        std::ranges::stable_sort(spots, std::greater{}, centrality);
        taken = joined(std::move(taken), spots);
        found.push_back({std::move(spots), (*this)[start].color, rewardFor(width, height)});
    }
    return found;
}

bool Board::makesLine(Swap swap) const {
    Board after = *this;
    after.exchange(swap);
    return after.inLine(swap.from) || after.inLine(swap.to);
}

bool Board::isSpecialSwap(Swap swap) const {
    const Cell &a = (*this)[swap.from], &b = (*this)[swap.to];
    return (a.color == BallColor::world && hasColor(b)) || (b.color == BallColor::world && hasColor(a)) ||
           (combines(a) && combines(b));
}

bool Board::allows(Swap swap) const {
    // A special swap uses up both balls, and a frozen one cannot be used up.
    if (isSpecialSwap(swap)) return !(*this)[swap.from].frozen && !(*this)[swap.to].frozen;
    return makesLine(swap);
}

std::vector<Swap> Board::moves() const {
    std::vector<Swap> found = neighbourPairs();
    std::erase_if(found, [&](Swap swap) { return !allows(swap); });
    return found;
}

// Special swaps do not count, since their balls may lapse with the turn.
bool Board::isStuck() const {
    return std::ranges::none_of(neighbourPairs(), [&](Swap swap) { return !isSpecialSwap(swap) && makesLine(swap); });
}

void Board::paintApart(Spot spot, Dice& dice) {
    // Four neighbours rule out at most four of the six colours.
    for (const BallColor color : dice.shuffled(ballColors)) {
        (*this)[spot].color = color;
        if (!inLine(spot)) return;
    }
}

std::vector<mapMove> Board::shuffle(Dice& dice) {
    // About one try in seven succeeds; the bound is for a board that no order can help.
    constexpr int maxTries = 5000;
    for (int tries = 0; tries < maxTries; ++tries) {
        const Spots destinations = dice.shuffled(allSpots());
        std::vector<mapMove> moves;
        for (const Cell& ball : balls_) {
            const Spot from = ball.coordinate(), to = destinations[indexOf(from)];
            if (from != to) moves.push_back(moveOf(from, to));
        }
        Board mixed = *this;
        mixed.apply(moves);
        if (mixed.lined().empty() && !mixed.isStuck()) {
            *this = mixed;
            return moves;
        }
    }
    return {};
}

}  // namespace orb::rules
