// An item's icon with its count, as reward rows show it.
#pragma once

#include "engine/scene/component.hpp"
#include "framework/tables/rewards.hpp"

namespace orb {

class Image;
class Text;
struct ItemConfig;

class ShowItem : public Component {
public:
    // A square of that side, on a dark tile unless `framed` is false.
    explicit ShowItem(Vec2 position = Vec2(0), float side = 96, bool framed = true)
        : position_(position), side_(side), framed_(framed) {}

    // An id that the item table lacks is logged and shows neither icon nor count.
    void BindItem(const std::string& id, int count, bool showOneCount);
    void BindItem(const RewardItem& item) { BindItem(item.itemId, item.count, true); }
    // From a table row's reward text. False, and neither icon nor count, if that is empty or malformed.
    bool bindRewardText(std::string_view text, bool showOneCount);

    Image* Icon = nullptr;
    Text* CountLabel = nullptr;

protected:
    void build() override;

private:
    void showNothing();

    Vec2 position_;
    float side_;
    bool framed_;
};

// "X3", or the minutes of a timed bonus. Empty for a bonus whose count has no known meaning.
std::optional<std::string> amountText(const ItemConfig& item, int count);

}  // namespace orb
