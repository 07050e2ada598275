// The battle tab: where a match is started, with the season's cups, the win streak and the daily mode's rules.
#pragma once

#include "framework/look/widgets.hpp"
#include "lobby/frame/main_page_view_base.hpp"
#include "online/requests/battle_records.hpp"

namespace orb {

class ClipPlayer;
class CupRuleItem;

class MainPageBattleView : public MainPageViewBase {
public:
    MainPageBattleView() : MainPageViewBase(MainPageType::Battle) {}

    void Init() override;
    void OnEnter() override;

protected:
    void build() override;
    // Fills the tab at once; otherwise its widgets would stay empty until the first timed refresh.
    void start() override { refresh(); }
    void update() override;

private:
    // All that the streak block shows.
    struct Streak {
        // Seconds until the timed double reward ends, 0 if it is over.
        std::int64_t doubleSeconds = 0;
        int doubleWins = 0;
        // Held between 0 and winsToDouble, so it never exceeds the number of points.
        int wins = 0;
        bool operator==(const Streak&) const = default;
    };

    void buildSeasonBar();
    void buildStreak();
    void buildDailyMode();

    void normalGame() { chooseCard(BattleType::Normal); }
    void OnClickDailyBtn() { chooseCard(BattleType::Daily); }
    void OnClickSeasonBtn();
    void OnClickADBtn();
    void OnClickMonth();
    void OnClickFirst();
    void OnClickDailyRuleBtn();
    void HideRule() { DailyRuleObj->setActive(false); }
    static void chooseCard(BattleType type);

    void refresh();
    void RefreshData();
    void RefreshWinning();
    void SetFireStatus(bool isFire);
    void CheckDailyOpen();
    void CheckFirstPay() { FirstBtn->setActive(false); }
    void CheckAudit();
    static void CheckSeasonAward();

    // Sets the length of the streak, its number of points and the limit of the win count together.
    static constexpr int winsToDouble = 3;
    // Place of the normal game button when the daily one is shown. The layout mirrors x for the
    // daily button, so the pair stays symmetrical.
    static constexpr Vec2 playBesideDaily{-165, -310};

    Button* BtnNormalGame = nullptr;
    Button* SeasonBtn = nullptr;
    Button* ADBtn = nullptr;
    Button* FirstBtn = nullptr;
    Button* MonthBtn = nullptr;
    Text* ScoreLabel = nullptr;
    Slider* ScroeSlider = nullptr;
    Button* DailyBtn = nullptr;
    Button* DailyRuleBtn = nullptr;
    Node* DailyRuleObj = nullptr;
    std::array<CupRuleItem*, 4> Rules{};
    ClipPlayer* RuleAni = nullptr;
    // Parent of everything in the daily mode, rules included, so one switch hides it while locked.
    Node* DailyObj = nullptr;
    Node* UnFireObj = nullptr;
    std::array<Node*, winsToDouble> UnFirePoint{};
    Text* UnFireLabel = nullptr;
    Node* FireObj = nullptr;
    Text* FireLabel = nullptr;

    // Starts near the one-second limit, so the first timed refresh comes after 0.2 seconds of
    // focus and later ones after a full second.
    float _refreshTime = 0.8f;
    // What the streak block shows now; empty until the first refresh, which forces a first
    // drawing.
    std::optional<Streak> shownStreak_;
};

}  // namespace orb
