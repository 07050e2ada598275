// Plays the tutorial as a newcomer does, through the real input path.
#pragma once

#include "battle/board/game_util.hpp"
#include "battle/tutorial/guide_manager.hpp"
#include "drive/driver.hpp"

namespace orb {

// Waits until a step asks for the player and its balls have landed; null when the tutorial has ended instead.
inline const GuideBoardData* nextTutorialStep(drive::Driver& drive) {
    const GuideManager& guide = *GuideManager::Instance();
    drive.untilTrue("the tutorial's next step", [&] { return guide.waitingStep() || !guide.activeSelf(); });
    drive.wait(0.6);
    return guide.waitingStep();
}

inline void playTutorialStep(drive::Driver& drive, const GuideBoardData& step) {
    if (!step.itemData) {
        drive.drag(GameUtil::countBallPos(step.moveData->key()), GameUtil::countBallPos(step.moveData->partner()));
    } else if (step.itemData->isHammer()) {
        drive.tap("GuideManager/btnHummer");
        drive.tapAt(GameUtil::countBallPos(step.itemData->target()));
    } else {
        drive.tap("GuideManager/btnCard");
    }
    if (GuideManager::Instance()->waitingStep()) throw drive::DriveError("the tutorial did not accept its own step");
}

// From the moment at which it shows to its end.
inline void playTutorial(drive::Driver& drive) {
    drive.until("GuideManager");
    while (const GuideBoardData* step = nextTutorialStep(drive)) playTutorialStep(drive, *step);
}

}  // namespace orb
