// A falling star of the Star card. The tutorial makes copies of its own.
#pragma once

#include "cards/effects/card_effect.hpp"

namespace orb {

class StarEffect : public CardEffect {
public:
    static constexpr float hideTime = 1.4f, aniTime = 1, delayTime = 1.6f, disTime = 0.65f;

    StarEffect() : CardEffect("star") {}

    // From the world position `start` to the local position `e`. A guide's copy destroys itself when it is done.
    void setData(Vec2 start, Vec2 e, bool guide);
    void PlayEffect();

protected:
    void onRecover() override { node().rotation = 0; }

private:
    Vec2 end{0};
};

}  // namespace orb
