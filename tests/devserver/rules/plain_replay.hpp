// Does to a board what a client's playback does, knowing only the records and nothing of the rules. It is stricter than
// a client: whatever a client would skip or paper over makes it throw.
#pragma once

#include <map>
#include <set>

#include "online/requests/battle_records.hpp"

namespace orb {

class PlainReplay {
public:
    PlainReplay(const std::vector<Cell>& board, FieldType field, const std::vector<FieldCellInfo>& fieldCells,
                int actionsPerTurn);

    // Each also throws unless the balls then equal the result's board, and the actions left those that were shown.
    void play(const BattleResp& result);
    void play(const UsePropResp& result);

    // What the last result removed, and the frozen balls that it freed.
    const std::vector<Cell>& collected() const { return collected_; }

private:
    using Key = std::pair<int, int>;
    using Changes = std::vector<SourceCellAndChangeCellAfterUseProp>;

    Cell& ball(int x, int y);
    void place(Cell cell, int x, int y);
    void remove(int x, int y);
    void exchange(const Cell& a, const Cell& b);
    void moveAll(const std::vector<mapMove>& moves);
    void recolour(const Changes& changes);
    void replace(const std::vector<Cell>& cells);

    void playSteps(const std::vector<BattleSteps>& steps, std::optional<std::vector<Cell>> firstSeeds = {});
    void playWaves(BattleSteps step, std::vector<Key> seeds);
    void fire(const SpecialDisappear& fired);
    void fall(const std::vector<Cell>& newBalls);
    void playOwnPart(const UsePropResp& result);
    void pushByMoon(const Changes& changes);
    void finish(const RoundInfo& round, const std::vector<FieldCellInfo>& fieldCells, const std::vector<Cell>& board);

    std::map<Key, Cell> balls_;
    std::set<Key> frames_;
    FieldType field_;
    int actionsPerTurn_, actionsLeft_;
    bool red_ = true;
    bool canExtraMove_ = false, extraMoveShown_ = false;
    std::vector<Cell> collected_;
};

}  // namespace orb
