// A second wheel, of eight sectors. The server has no draw for it, so nothing opens it and nothing sets it turning.
#pragma once

#include "framework/views/ui_base.hpp"
#include "lobby/luckydraw/wheel_spin.hpp"

namespace orb {

class MainPageRouletteView : public UIBase {
public:
    void StartRoulette() {}

protected:
    void build() override;
    void awake() override;
    void update() override;

private:
    static constexpr int sectors = 8;

    Button* closeButton_ = nullptr;
    Button* goButton_ = nullptr;
    Node* turnTable_ = nullptr;
    WheelSpin spin_{{.sectors = sectors}};
};

}  // namespace orb
