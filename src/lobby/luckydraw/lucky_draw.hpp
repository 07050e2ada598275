// The prize wheel, paid with tickets. Three wheels share it; open it with the number of one, or with nothing for the
// one that the player has tickets for. The server chooses the prize, and the wheel is only spun onto it.
#pragma once

#include "engine/input/handlers.hpp"
#include "framework/tables/rewards.hpp"
#include "framework/views/ui_base.hpp"
#include "lobby/interval.hpp"
#include "lobby/luckydraw/wheel_spin.hpp"

namespace orb {

class ClipPlayer;
class DrawItem;
class Image;
class Skeleton;
class Text;

class LuckyDraw : public UIBase, public TypingHandler {
public:
    using State = WheelSpin::State;
    enum Type : int { Low = 1, High = 2, Gold = 3 };
    static constexpr int sectors = 12;

    // With the test buttons on, the testers' key P spins the wheel without a draw.
    explicit LuckyDraw(bool testButtons) : testButtons_(testButtons) {}

    void OnEnter(const Args& obj) override;

    void onText(std::string_view text) override;
    void onComposition(std::string_view) override {}
    void onKey(Key) override {}

protected:
    void build() override;
    void awake() override;
    void update() override;

private:
    // Tells the gold wheel from the high one, whose face it shares.
    void dressHighFace();

    static int CheckDrawStatus();
    static bool onlyHighIsLeft();
    void turnTo(int wheelType);
    void ChangeTurnTable();
    void RefreshInfo();
    void askForSlots();
    void showSlots(std::vector<ItemProConfig> slots);

    void onLowButton();
    void onHighButton();
    void draw();
    void TurnRoundAnima(int endIndex);
    void turn();
    void ShowItem();
    void AddGold();
    void close();

    static constexpr const char* lowlottery = "lowlottery";
    static constexpr const char* highlottery = "highlottery";
    static constexpr const char* specialLottery = "goldlottery";

    Button* CloseBtn = nullptr;
    Text* GoldLabel = nullptr;
    std::vector<DrawItem*> DrawItems;
    Node* LowObj = nullptr;
    Node* HighObj = nullptr;
    Button* LowBtn = nullptr;
    Button* HighBtn = nullptr;
    Text* LowLabel = nullptr;
    Text* HighLabel = nullptr;
    ClipPlayer* LowAnima = nullptr;
    ClipPlayer* HighAnima = nullptr;
    Node* LowBg = nullptr;
    Node* HighBg = nullptr;
    Node* TurnTable = nullptr;
    Node* BigMask = nullptr;
    Skeleton* lamps_ = nullptr;
    Text* highName_ = nullptr;
    Image* highTicket_ = nullptr;

    const bool testButtons_;
    int type = 0;
    std::vector<ItemProConfig> rewardInfo;  // always those of the wheel on show
    std::vector<DisplayItem> rewardItems;
    Interval refreshTime{1};
    WheelSpin spin_{{.sectors = sectors}};
};

}  // namespace orb
