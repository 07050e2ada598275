// The pop-up that shows whatever the server has granted, one reward after another, and the gains of a match.
#pragma once

#include <array>
#include <deque>

#include "framework/core/singleton_behaviour.hpp"
#include "framework/reward/reward_backend.hpp"
#include "framework/tables/rewards.hpp"

namespace orb {

class GetManager : public SingletonBehaviour<GetManager> {
public:
    explicit GetManager(std::unique_ptr<RewardBackend> backend) : backend_(std::move(backend)) {}

    // Replaces the rewards still waiting.
    void ShowItems(std::vector<DisplayItem> items);
    void ShowGold();
    void ShowBattleEndObj(bool gold, bool cup, bool active);

private:
    std::unique_ptr<RewardBackend> backend_;
};

}  // namespace orb
