// The tutorial: a scripted game on a board of its own, over the lobby, for a player who has not seen it. The script
// says what to swipe or tap and what is then cleared; the server only learns that the tutorial has begun.
#pragma once

#include "battle/tutorial/guide_util.hpp"
#include "framework/core/args.hpp"
#include "framework/core/singleton_behaviour.hpp"

namespace orb {

class Button;
class GuideBall;
class GuideBoard;
class HummerEffect;
class Image;
class SkeletonPlay;
class Slider;
class Text;

class GuideManager : public SingletonBehaviour<GuideManager> {
public:
    // With the packaged script, unless given the text of another.
    explicit GuideManager(std::optional<std::string> script = {}) : script_(std::move(script)) {}

    // Probes: read by the tests and the soak, never by the game.
    // The step that waits for the player; null while one plays out, and when the tutorial is over.
    const GuideBoardData* waitingStep() const { return inGameGuide ? &gData : nullptr; }

protected:
    void build() override;
    void awake() override;
    void update() override;

private:
    void buildHeader();
    void buildSkillBar();
    void initBgContent();
    void buildPointers();

    void BindEvent();
    void changeMskAlpha(float alpha);
    void GenerateGuideBoard();
    void freshGameGuide();
    void freshOther();
    void freshHeader();
    void say(std::string_view key, Vec2 at);
    void showHandMove();
    void showEnergy(bool full);
    void changeEnergy() { showEnergy(true); }

    void OnBallSelected(const Args& args);
    void clickHummer();
    void clickCard();
    void stopWaiting();

    Routine exchangeBall();
    Routine showHummer();
    Routine showCardSkill();
    Routine disBalls();
    void showClearEffect(int id, Vec2 pos);
    void sendEnergy(Vec2 from);

    Image* msk = nullptr;
    GuideBoard* ballContent = nullptr;
    Node* effContent = nullptr;
    Text* lesson = nullptr;
    Text* progress = nullptr;
    Button* btnCard = nullptr;
    Button* btnHummer = nullptr;
    Slider* sliderPro = nullptr;
    Text* energyTxt = nullptr;
    SkeletonPlay* upAni = nullptr;
    SkeletonPlay* upBgAni = nullptr;
    Node* startPos = nullptr;
    Node* skillTip = nullptr;
    Node* skillmsk = nullptr;
    HummerEffect* hummerEff = nullptr;
    Node* hand = nullptr;
    Node* clickHand = nullptr;
    Node* txtObj = nullptr;
    Node* bubble = nullptr;
    Text* guideTxt = nullptr;

    std::optional<std::string> script_;
    int step = 0;
    bool inGameGuide = false;
    GuideBoardData gData;
    GuideBall* curSel = nullptr;
};

}  // namespace orb
