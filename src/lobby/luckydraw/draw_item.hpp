// The prize on one sector of the wheel. Its node's origin is the axle.
#pragma once

#include "engine/scene/component.hpp"
#include "framework/tables/rewards.hpp"

namespace orb {

class Image;
class ShowItem;
class Text;

class DrawItem : public Component {
public:
    void BindValue(const ItemProConfig& cfg);

protected:
    void build() override;

private:
    Image* SubBg = nullptr;
    Text* Des = nullptr;
    orb::ShowItem* ShowItem = nullptr;
};

}  // namespace orb
