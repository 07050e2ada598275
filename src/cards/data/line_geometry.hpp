// The shapes of the cards that act along rows and columns, worked out from the server's cells: Judgement, the Tower,
// the Empress, Art and the Moon.
#pragma once

#include "engine/math.hpp"
#include "online/requests/card_records.hpp"

namespace orb {

// One run that Judgement strikes.
struct JudgementData {
    enum class Type { Row, Column };

    Type type = Type::Row;
    int fixPos = 0;
    int startPos = 0, endPos = 0;

    // The board positions of the run's cells.
    std::vector<Vec2> GetEffPos(int size) const;
};

// Rows before columns. A run spans the first to the last listed cell of its line, gaps included.
std::vector<JudgementData> GenerateJudgementData(Judgement data);

// The line between two towers of one row or column.
struct TowerData {
    CellCoordinate start, end;

    bool isHorizontal() const { return start.y == end.y; }
    float GetScale(float scaleNum) const;
    Vec2 GetPos(int size) const;
};

// Rows before columns; each tower is joined to the next one of its line. Leaves the cells sorted column by column.
std::vector<TowerData> GenerateTowerData(std::vector<Cell>& cells);

// One run of the Empress, with the changed cells that land in its last column.
struct MepressData {
    int startX = 0, endX = 0;
    std::vector<Cell> cells;
};

// `list` holds "<start column>_<end column>" texts; one that does not name two columns is logged and left out.
std::vector<MepressData> GenerateMepressData(const std::vector<std::string>& list,
                                             const std::vector<SourceCellAndChangeCellAfterUseProp>& cells, int size);

// One stroke of the Art card.
struct ArtData {
    int startX = 0, startY = 0;
    int endX = 0, endY = 0;
    BallColor color = BallColor::blue;

    bool isVertical() const { return startX == endX; }
    int startPos() const { return isVertical() ? startY : startX; }
    int endPos() const { return isVertical() ? endY : endX; }
    // Both ends lie in one half of the board; the middle column belongs to both halves.
    bool isSameSide(int size) const;
};

std::vector<ArtData> GenerateArtData(const std::vector<ArtPoint>& datas);

// One ball that the Moon pushes to the right, in hops.
struct MoonMoveData {
    int srcX = 0, srcY = 0;
    int dstX = 0;
    std::vector<int> steps;  // the columns still to be reached

    // A first hop of up to three columns, then hops of up to two.
    void freshRightStep();
    // -1 once the ball has arrived.
    int nextX() const { return steps.empty() ? -1 : steps.front(); }
    void exeMove();
};

}  // namespace orb
