// Rewards side by side in their node's rectangle. However many there are, they shrink together to fit its width.
#pragma once

#include "framework/look/row_list.hpp"
#include "framework/reward/show_item.hpp"
#include "framework/tables/rewards.hpp"

namespace orb {

class RewardStrip : public Component {
public:
    // Each tile is as large as `size` is high. `justify` is 0 to start at the left and 0.5 to be centred.
    static RewardStrip& create(Node& parent, std::string name, Vec2 at, Vec2 size, float justify = 0.5f);

    explicit RewardStrip(float justify) : justify_(justify) {}

    void show(const std::vector<RewardItem>& rewards);

protected:
    void build() override;

private:
    float justify_;
    RowList<ShowItem> tiles_;
};

}  // namespace orb
