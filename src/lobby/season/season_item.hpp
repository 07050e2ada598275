// One milestone of the season track: its cups, its rewards, and the button that claims them.
#pragma once

#include <array>

#include "engine/scene/callback.hpp"
#include "framework/tables/rows.hpp"
#include "framework/tables/table_class.hpp"
#include "lobby/milestones/milestone_row.hpp"

namespace orb {

class Button;
class RewardStrip;
class Text;

// How far from the left edge of the track its slider runs. The rows' plates begin beside it.
inline constexpr float seasonRailX = 108;

class SeasonItem : public MilestoneRow {
public:
    // The row's node stands `x` from the left edge of the track.
    explicit SeasonItem(float x) : x_(x) {}

    void BindValue(Row<CupCountRewardConfig> milestone, bool isBig);
    int count() const override { return cfg->cupCount; }
    bool isClaimed() const override;

    Callback<> call;  // after a claim has been granted

protected:
    void build() override;
    void awake() override;

private:
    void buildScenery(Node& parent);
    void fitPlate();
    bool isNextToClaim() const;
    void claim();

    static constexpr std::array<float, 3> length{396, 480, 570};  // of the plate, by its number of rewards

    Text* PointLabel = nullptr;
    Button* GetBtn = nullptr;
    RewardStrip* ShowItems = nullptr;
    Node* isle_ = nullptr;
    Node* summit_ = nullptr;

    float x_;
    bool IsBig = false;
    Row<CupCountRewardConfig> cfg;
};

}  // namespace orb
