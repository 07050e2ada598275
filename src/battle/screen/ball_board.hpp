// The balls on show, by cell, and everything that moves or changes them without removing any. A cell that is empty or
// off the board is skipped by every operation.
#pragma once

#include <array>

#include "battle/board/ball_data.hpp"
#include "battle/screen/game_ball.hpp"
#include "engine/scene/callback.hpp"

namespace orb {

class GameCoreView;

class BallBoard : public Component {
public:
    using Changes = std::vector<SourceCellAndChangeCellAfterUseProp>;

    // Between one column's shake and the next.
    static constexpr float shakeInterval = 0.1f;

    explicit BallBoard(GameCoreView& view) : view_(view) {}

    GameCoreView& view() const { return view_; }
    bool contains(CellCoordinate cell) const;
    GameBall* GetBall(int x, int y) const;
    GameBall* GetBall(CellCoordinate cell) const { return GetBall(cell.x, cell.y); }
    GameBall* GetBall(const Cell& cell) const { return GetBall(cell.x, cell.y); }
    // Those in the dictionary, column by column from the top.
    std::vector<GameBall*> balls() const;

    // A new ball, drawn under the others and not yet in the dictionary.
    GameBall& GenerateBall();
    // Destroys any other ball of that cell, or this one if it is off the board.
    void AddBallToDict(GameBall& ball);
    // Call it before the ball's cell changes.
    void removeFromDict(const GameBall& ball);
    void checkBallInvild(GameBall& b);

    void fill(const std::vector<Cell>& cells);
    void clear();
    void resetChangeBoards(const std::vector<Cell>& datas);

    void Exchange(GameBall& item1, GameBall& item2);
    // Shows a swap of two cells: in a special one the first ball only slides over the second, which changes no cell.
    void showSwap(CellCoordinate first, CellCoordinate second, bool special);
    void undoSwap(CellCoordinate first, CellCoordinate second, bool special);
    // Without `isShuffle` each move is a swap.
    void resetBoard(const std::vector<mapMove>& board, bool isShuffle);
    // Starts the shake, column by column, after `time` seconds.
    void ballShake(float time);

    void addNormalBalls(const std::vector<Cell>& list);
    void calculateBallsPos();
    // Starts the falls that the two above have prepared and returns the seconds of the longest.
    float runBallMoves();

    void changeBallColor(const Changes& cells, bool showChange);
    void changeBallTempEff(const Changes& cells, bool showTemp);
    void changeBallTempEff(const std::vector<Cell>& cells);

    void addPurpleSpecialCell(const std::vector<FieldCellInfo>& list);
    void addCowBoyCell(const std::vector<FieldCellInfo>& list);
    void initHighLightElement(const HighLightInfo& info);
    void changeHighLightElement(BallColor color, const HighLightInfo& info);

    // Probes: read by the tests and the soak, never by the game.
    // Told of the server's board just before it is laid over the balls.
    Signal<const std::vector<Cell>&> beforeServerBoard;

private:
    Routine shakeColumns(float delay);

    GameCoreView& view_;
    std::array<std::array<Handle<GameBall>, GlobalDef::ROW_COUNT>, GlobalDef::COLUM_COUNT> dict;
    std::vector<AddBallData> addDatas;
    std::vector<Handle<GameBall>> needMoves;
};

}  // namespace orb
