/*
 * Turns lists of cells into the shapes that the effects draw. For the Devil and the Hierophant,
 * each cell is linked to the first neighbour already in the chain, takes the step after it and is
 * inserted by step, so the input order matters and the list stays sorted throughout. For the Fool,
 * the path is cut into straight segments at its corners.
 */
#include "cards/data/chain_geometry.hpp"

#include <algorithm>
#include <cstdlib>

namespace orb {
namespace {

template <class Link>
bool areNeighbours(const Link& a, const Link& b) {
    // The distances along both axes must add up to 1, so diagonal cells and the cell itself are no
    // neighbours.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// Links to the first neighbour in the chain's order.
template <class Link>
bool linkTo(const std::vector<Link>& chain, Link& link) {
    // checkNear writes into the link when it succeeds, and any_of stops there, so later neighbours
    // cannot overwrite it.
    return std::ranges::any_of(chain, [&](const Link& earlier) { return link.checkNear(earlier); });
}

template <class Link>
void insertByStep(std::vector<Link>& chain, const Link& link) {
    // Inserts behind the cells of the same step, which keeps their order of arrival. The search
    // relies on the chain being sorted by step.
    chain.insert(std::ranges::upper_bound(chain, link.index, {}, &Link::index), link);
}

void insertDevil(std::vector<DevilData>& devils, DevilData data) {
    // The last cell has the highest step, so after steps 0, 1 and 2 an unconnected cell starts at
    // 3. The very first cell keeps 0.
    if (!devils.empty() && !linkTo(devils, data)) data.index = devils.back().index + 1;
    insertByStep(devils, data);
}

void insertHierophant(std::vector<HierophantData>& hierophants, HierophantData data) {
    // The result is not needed: a cell without a neighbour keeps step 0 and is inserted after the
    // roots.
    linkTo(hierophants, data);
    insertByStep(hierophants, data);
}

}  // namespace

bool DevilData::checkNear(const DevilData& data) {
    if (!areNeighbours(*this, data)) return false;
    index = data.index + 1;
    if (x == data.x) {
        dir = y < data.y ? Dir::Above : Dir::Below;
    } else {
        dir = x < data.x ? Dir::Left : Dir::Right;
    }
    return true;
}

std::vector<DevilData> GenerateDevilData(const std::vector<Cell>& cells) {
    std::vector<DevilData> devils;
    for (const Cell& cell : cells) insertDevil(devils, {.x = cell.x, .y = cell.y});
    return devils;
}

bool HierophantData::checkNear(const HierophantData& data) {
    if (!areNeighbours(*this, data)) return false;
    index = data.index + 1;
    fromX = data.x;
    fromY = data.y;
    return true;
}

std::vector<HierophantData> GenerateHierophantData(const std::vector<Cell>& triggers,
                                                   const std::vector<SourceCellAndChangeCellAfterUseProp>& cells) {
    const auto linkOf = [](const Cell& cell) { return HierophantData{.x = cell.x, .y = cell.y, .color = cell.color}; };
    std::vector<HierophantData> hierophants;
    // All roots have step 0, so appending them leaves the list sorted for the inserts that follow.
    for (const Cell& root : triggers) hierophants.push_back(linkOf(root));
    for (const auto& change : cells) insertHierophant(hierophants, linkOf(change.changeCell));
    return hierophants;
}

FoolData::Dir FoolData::getDir() const {
    if (srcX == dstX) return srcY >= dstY ? Dir::Up : Dir::Down;
    return srcX < dstX ? Dir::Right : Dir::Left;
}

int FoolData::getCount() const {
    return srcX == dstX ? std::abs(dstY - srcY) : std::abs(dstX - srcX);
}

std::vector<FoolData> generateFoolData(const TheFool& fool) {
    const auto& path = fool.greedySnake;
    if (path.empty()) return {};

    std::vector<FoolData> fools;
    // Column -1 lies just outside the left edge, in the row of the first cell.
    CellCoordinate corner{-1, path.front().y};
    const auto crawlTo = [&](CellCoordinate cell) {
        fools.push_back({corner.x, corner.y, cell.x, cell.y, false, static_cast<int>(fools.size())});
        corner = cell;
    };

    crawlTo(path.front().coordinate());
    for (std::size_t i = 1; i < path.size(); ++i) {
        // A cell that shares neither column nor row with the last corner shows that the path
        // turned at the cell before it. For (0,2), (1,2), (1,3) the segments end at (0,2), (1,2),
        // (1,3) and, with the way out, (2,3).
        if (path[i].x != corner.x && path[i].y != corner.y) crawlTo(path[i - 1].coordinate());
    }
    // Skipped when the path is a single cell, as this would add a segment of no length.
    if (corner != path.back().coordinate()) crawlTo(path.back().coordinate());
    crawlTo({corner.x + 1, corner.y});
    fools.back().isEnd = true;
    return fools;
}

}  // namespace orb
