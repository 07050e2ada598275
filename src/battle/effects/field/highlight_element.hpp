// The aura of a ball whose colour the highlight-element rule has picked. Every ball view carries one, above its icon.
#pragma once

#include "battle/effects/board_effect.hpp"

namespace orb {

class HighlightElement : public BoardEffect {
public:
    void setData(BallColor color);

protected:
    void build() override;

private:
    SkeletonPlay* ani = nullptr;
};

}  // namespace orb
