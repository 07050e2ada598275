// The pooled overlays of the three rules that frame many cells. A frame rests on its cell until a wave clears the ball
// there; it then plays its removal and returns to its pool.
#pragma once

#include "battle/effects/board_effect.hpp"

namespace orb {

class FieldFrame : public BoardEffect {
public:
    void setData(const Cell& cell);
    // A frame that is already leaving carries on.
    void playEffect();

    CellCoordinate key() const { return cell_; }
    bool leaving() const { return counting(); }

protected:
    explicit FieldFrame(float removalTime) : removalTime_(removalTime) {}

    virtual void rest() = 0;
    virtual void playRemoval() = 0;

private:
    float removalTime_;
    CellCoordinate cell_;
};

// Lies beneath the balls, and rises above them for its removal.
class DynamicBorder : public FieldFrame {
public:
    static constexpr float aniTime = 1.0f;

    DynamicBorder(Node& bottomField, Node& upField) : FieldFrame(aniTime), bottom_(bottomField), up_(upField) {}

protected:
    void build() override;
    void rest() override;
    void playRemoval() override;

private:
    Node& bottom_;
    Node& up_;
    SkeletonPlay* ani = nullptr;
};

// Lies beneath the balls, with its label above them.
class HighEnergyFrame : public FieldFrame {
public:
    static constexpr float aniTime = 0.5f;

    explicit HighEnergyFrame(Node& upField) : FieldFrame(aniTime), up_(upField) {}

protected:
    void build() override;
    void rest() override;
    void playRemoval() override;
    void onRecover() override;

private:
    Node& up_;
    SkeletonPlay* ani = nullptr;
    SkeletonPlay* txt = nullptr;
};

class BurstFrame : public FieldFrame {
public:
    static constexpr float aniTime = 0.667f;

    BurstFrame() : FieldFrame(aniTime) {}

protected:
    void build() override;
    void rest() override;
    void playRemoval() override;

private:
    SkeletonPlay* aniFrame = nullptr;
    SkeletonPlay* aniArrow = nullptr;
};

}  // namespace orb
