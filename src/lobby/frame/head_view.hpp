// A top-layer view that shows the player's head picture large.
#pragma once

#include "framework/views/ui_base.hpp"

namespace orb {

class Image;

class HeadView : public UIBase {
public:
    void OnEnter(const Args& obj) override;
    void hideMe();

protected:
    void build() override;

private:
    Button* btnClose = nullptr;
    Image* picture_ = nullptr;
};

}  // namespace orb
