// The testers' panel. Each button sends one command; whether it has any effect is the server's to decide.
#pragma once

#include "engine/scene/component.hpp"

namespace orb {

class Button;

class GmPage : public Component {
protected:
    void build() override;
    void awake() override;

private:
    void AddMoney();
    void AddActiveScore();
    void AddAllCard();
    void AddDoubleTime();
    void AddStarCount();
    void AddCup();

    Button* btnHide = nullptr;
    Button* btnMoney = nullptr;
    Button* btnActiveScore = nullptr;
    Button* btnAllCard = nullptr;
    Button* btnDoubleTime = nullptr;
    Button* btnStarCount = nullptr;
    Button* btnAddCup = nullptr;
};

}  // namespace orb
