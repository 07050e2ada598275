/*
 * Turns the script text into checked step records. readText fills one dictionary shared by the
 * whole namespace, and must run before guideMax or generateGuideData can find anything. Each step
 * is gathered from keys that end in its number, such as board_3 and guide_move_3, whose values are
 * entries parted by commas, with numbers parted by underscores. A malformed number, a short entry
 * or an unplayable step throws GuideScriptError, so no half-read record reaches the caller.
 */
#include "battle/tutorial/guide_util.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "battle/board/global_def.hpp"
#include "engine/strings.hpp"

namespace orb::GuideUtil {
namespace {

constexpr int defaultStepCount = 7;

TextMap _dic;

using Entry = std::vector<int>;

// The message names the key or the step first, so that a script's writer can find the place.
void require(bool condition, std::string_view subject, std::string_view problem) {
    if (!condition) throw GuideScriptError(fmt::format("{}: {}", subject, problem));
}

int toInt(std::string_view text, std::string_view key) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // Drops an explicit plus sign before the parse, so "+5" is read as 5.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto value = parseInteger(text);
    require(value.has_value(), key, "a part is not an integer");
    return *value;
}

// A key that is written with nothing after its "=" counts as left out.
std::optional<std::string_view> valueOf(const std::string& key) {
    // The view that is returned points into the dictionary, so it must not be kept across another
    // readText.
    const auto found = _dic.find(key);
    if (found == _dic.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

// The key's entries, each of at least `parts` numbers; none if the script leaves the key out.
std::vector<Entry> entriesOf(const std::string& key, std::size_t parts) {
    std::vector<Entry> entries;
    const auto value = valueOf(key);
    if (!value) return entries;
    for (const auto text : split(*value, ',')) {
        Entry& entry = entries.emplace_back();
        for (const auto part : split(text, '_')) entry.push_back(toInt(part, key));
        // Only a lower limit: further numbers stay in the entry, which lets an item be written
        // with or without its target.
        require(entry.size() >= parts, key, "an entry is too short");
    }
    return entries;
}

std::vector<Cell> cellsOf(const std::string& key) {
    std::vector<Cell> cells;
    for (const Entry& e : entriesOf(key, 4)) {
        const bool onBoard = e[0] >= 0 && e[0] < GlobalDef::COLUM_COUNT && e[1] >= 0 && e[1] < GlobalDef::ROW_COUNT;
        // Checked here for the board and the special cells alike, since both are read through this
        // function.
        require(onBoard, key, "a ball is off the board");
        cells.push_back({e[0], e[1], static_cast<BallColor>(e[2]), static_cast<SpecialEffect>(e[3])});
    }
    return cells;
}

void generateBoard(GuideBoardData& data, int id) {
    data.cells = cellsOf(fmt::format("board_{0}", id));
}

void generateMoveData(GuideBoardData& data, int id) {
    // Each entry overwrites the one before, so of several the last counts. Without the key
    // moveData stays empty, which checkPlayable accepts only for an item step.
    for (const Entry& e : entriesOf(fmt::format("guide_move_{0}", id), 5)) {
        data.moveData = {e[0], e[1], static_cast<Swipe>(e[2]), e[3], e[4]};
    }
}

void generateDisCells(GuideDisData& data, int id) {
    for (const Entry& e : entriesOf(fmt::format("guide_dis_{0}", id), 2)) data.disCells.push_back({e[0], e[1]});
}

void generateSpeCells(GuideDisData& data, int id) {
    data.speCells = cellsOf(fmt::format("guide_spe_{0}", id));
}

void generateSpeDisPos(GuideDisData& data, int id) {
    for (const Entry& e : entriesOf(fmt::format("guide_speEff_{0}", id), 3)) data.speEff = {e[0], e[1], e[2]};
}

void generateDisData(GuideBoardData& data, int id) {
    generateDisCells(data.disData, id);
    generateSpeCells(data.disData, id);
    generateSpeDisPos(data.disData, id);
}

void generateItemData(GuideBoardData& data, int id) {
    for (const Entry& e : entriesOf(fmt::format("guide_item_{0}", id), 1)) {
        // "1002_3_4" gives item 1002 with its target at column 3, row 4, while "1" gives item 1
        // alone. With fewer than three numbers the target stays at 0, 0.
        data.itemData = e.size() > 2 ? GuideItemData{e[0], e[1], e[2]} : GuideItemData{e[0]};
    }
}

// The hand shows the way to the partner, so that must be the way that the step waits for.
bool swipeLeadsToPartner(const GuideMoveData& move) {
    switch (move.dir) {
        // Rows are counted downwards, so a swipe up from row 4 must lead to a smaller row, such as
        // 3, in the same column.
        case Swipe::Up: return move.x2 == move.x && move.y2 < move.y;
        case Swipe::Right: return move.y2 == move.y && move.x2 > move.x;
        case Swipe::Down: return move.x2 == move.x && move.y2 > move.y;
        case Swipe::Left: return move.y2 == move.y && move.x2 < move.x;
    }
    // The direction is cast from a plain number of the script; one that matches no case ends here
    // and the step is refused.
    return false;
}

void checkPlayable(const GuideBoardData& data, int id) {
    // Exactly one ball must lie there: a cell that the board names twice fails just like an empty
    // one.
    const auto hasBall = [&](CellCoordinate at) { return std::ranges::count(data.cells, at, &Cell::coordinate) == 1; };
    const std::string step = fmt::format("step {}", id);
    require(!data.cells.empty(), step, "it has no board");
    if (data.itemData) {
        require(!data.itemData->isHammer() || hasBall(data.itemData->target()), step, "the hammer has no ball to hit");
        // An item step is done by using the item, so a move that it may also carry is not checked.
        return;
    }
    require(data.moveData.has_value(), step, "it has neither a move nor an item");
    require(hasBall(data.moveData->key()) && hasBall(data.moveData->partner()), step, "its move lacks a ball");
    require(swipeLeadsToPartner(*data.moveData), step, "its swipe does not lead to the other ball");
}

}  // namespace

void readText(std::string Text) {
    _dic = ByteReader(std::move(Text)).ReadDictionary();
}

int guideMax() {
    const std::string key = "guide_max";
    const auto value = valueOf(key);
    return value ? toInt(*value, key) : defaultStepCount;
}

GuideBoardData generateGuideData(int id) {
    GuideBoardData data;
    generateBoard(data, id);
    generateMoveData(data, id);
    generateDisData(data, id);
    generateItemData(data, id);
    // Must come last, as it compares the move and the item with the cells read before.
    checkPlayable(data, id);
    return data;
}

}  // namespace orb::GuideUtil
