// One career level of the profile, with the player's stars against its range.
#pragma once

#include "framework/tables/rows.hpp"
#include "framework/views/ui_base.hpp"

namespace orb {

class Image;
class Slider;
class Text;

bool coversStars(const AchievementConfig& level, int stars);

class StarLevelItem : public UIItemBase {
public:
    static constexpr float pitch = 500;  // from one row to the next
    static constexpr float gap = 24;

    // By its row of the achievement table.
    void BindValue(std::size_t index);

protected:
    void build() override;

private:
    Text* SliderLabel = nullptr;
    Slider* TopSlider = nullptr;
    Node* LockObj = nullptr;
    Node* Shadow = nullptr;
    Image* SubBg = nullptr;
    Text* DesLabel = nullptr;
    Text* levelLabel_ = nullptr;
    Text* lockLabel_ = nullptr;
    Node* light_ = nullptr;
};

}  // namespace orb
