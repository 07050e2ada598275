// The row that shows one battle rule: in the battle's rule tip, on the battle tab and on the tournament screens.
#pragma once

#include "engine/scene/component.hpp"
#include "online/requests/rule_item.hpp"

namespace orb {

class Image;
class Text;

class CupRuleItem : public Component {
public:
    explicit CupRuleItem(Vec2 size = {540, 96}) : size_(size) {}

    void BindVlaue(const RuleItem& item);
    void Hide() { setActive(false); }

protected:
    void build() override;

private:
    Vec2 size_;
    Image* Title = nullptr;
    Text* Des = nullptr;
};

}  // namespace orb
