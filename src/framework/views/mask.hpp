// The blocker that takes all input while a rewarded video is fetched and played.
#pragma once

#include "framework/core/singleton_behaviour.hpp"

namespace orb {

class Mask : public SingletonBehaviour<Mask> {
public:
    void ShowMask() { MaskImage->setActive(true); }
    void HideMask() { MaskImage->setActive(false); }
    bool shown() const { return MaskImage->activeSelf(); }

protected:
    void build() override;

private:
    Node* MaskImage = nullptr;
};

}  // namespace orb
