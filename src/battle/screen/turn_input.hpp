// What the player does in a turn: the drag on a ball and its preview, and arming and aiming the card and the perks.
#pragma once

#include "engine/scene/object.hpp"
#include "framework/core/args.hpp"
#include "online/requests/battle_records.hpp"

namespace orb {

class GameBall;
class GameCoreView;

class TurnInput : public Object {
public:
    explicit TurnInput(GameCoreView& view) : view_(view) {}

    // For a new match. Input is blocked until its first clock starts.
    void reset();
    void initSkill(const CardInfo& self);
    void setPerksUsable(bool first, bool second);

    // The player has acted, or a result has been played, and no clock has started since.
    bool isChange() const { return isChange_; }
    // The player may move now.
    bool ready() const;

    // A clock has started. Whatever was sent and got no result is lost, so its preview is taken back.
    void unblock();
    void block();
    // Whether the board already shows that swap. A preview of any other is taken back.
    bool claimPreview(const std::vector<Cell>& swap);

    void update();
    void OnBallSelected(const Args& args);

    void useSkill1() { usePerk(Slot::Perk1); }
    void useSkill2() { usePerk(Slot::Perk2); }
    void useCardSkill();
    // Ends an aiming whose skill is now being played.
    void disarm();
    // Ends an aiming whose skill will not be played.
    void cancelUseSkill();

private:
    // The values are those of the card table's `needSel`.
    enum class Aim { None, OneBall, Swap, TwoBalls };
    enum class Slot { Card, Perk1, Perk2 };

    struct Preview {
        CellCoordinate first, second;
        bool special = false;
        bool sent = false;
    };

    void usePerk(Slot slot);
    void realUseSkill(Slot slot);
    int armedId() const;
    void pickTarget(GameBall& ball);
    void sendSkill(std::optional<std::vector<Cell>> targets);
    void ExchangeAndMatch(const GameBall& item1, const GameBall& item2);
    Routine previewThenSend(Cell c1, Cell c2, bool bySkill);

    GameCoreView& view_;
    bool isChange_ = true;
    Handle<GameBall> curSelBall;  // the pressed ball, or the first of two targets
    std::optional<Preview> preview_;

    std::optional<Slot> armed_;  // until the skill's result, or the end of its aiming
    Aim skillType = Aim::None;
    int cardSkill = 0, skill1 = 0, skill2 = 0;
    bool canUse1 = true, canUse2 = true;
};

}  // namespace orb
