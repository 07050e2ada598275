// The base of every effect object on the board: a visual that counts down one stage after another while it is shown,
// and then leaves. A member starts its first stage in its entry and says in `stageOver` what follows.
//
//     void RocketEffect::stageOver() {
//         if (_state == State::Burst) return recoverEff();
//         _state = State::Burst;
//         ani->Play("bao");
//         countDown(burstTime);
//     }
#pragma once

#include "engine/scene/pool.hpp"
#include "engine/timing/countdown.hpp"
#include "online/requests/board_records.hpp"

namespace orb {

class SkeletonPlay;

class BoardEffect : public Component {
public:
    // Ends the effect where it stands: a pooled one goes back to its pool, one made for a single use is destroyed, and
    // any other hides itself.
    void recoverEff();

    // Makes `recoverEff` destroy an object that belongs to no pool.
    void setSingleUse(bool singleUse = true) { singleUse_ = singleUse; }

protected:
    enum class Until { Zero, BelowZero };

    // Starts a stage of this full length; the last one's overshoot is dropped.
    void countDown(float seconds, Until until = Until::Zero);
    // Starts a stage that is shorter by the last one's overshoot.
    void countOn(float seconds);
    void stopCounting() { counting_ = false; }
    bool counting() const { return counting_; }

    // The stage has run out. Nothing is counted until the next `countDown`.
    virtual void stageOver() { recoverEff(); }
    // Called by `recoverEff` before the object leaves, also when a match's end cuts it short.
    virtual void onRecover() {}

    void update() override;

    // A child that plays the skeleton file at `path`.
    SkeletonPlay& addSkeleton(std::string name, std::string_view path);

    void placeOn(CellCoordinate cell);
    void scaleToBoard();
    // Turns the node by `offset` minus the target's bearing. The side that ends up facing the target is the top for an
    // offset of 360, the left for 270 and the bottom for 180.
    void pointAt(Vec2 target, float offset = 180);

    Countdown waitTime;

private:
    friend class EffectPools;

    Pool<BoardEffect>* pool_ = nullptr;
    Until until_ = Until::Zero;
    bool counting_ = false;
    bool singleUse_ = false;
};

}  // namespace orb
