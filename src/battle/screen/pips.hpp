// The small marks of the heads-up display: one for each round, and one for each action of a turn.
#pragma once

#include "engine/scene/component.hpp"

namespace orb {

class Image;

class RoundCell : public Component {
public:
    // Takes the colour of the player on turn.
    void freshIcon();
    void freshRound(bool isSel);

protected:
    void build() override;

private:
    Image* unSelBg = nullptr;
    Image* selBg = nullptr;
};

class ActionCell : public Component {
public:
    explicit ActionCell(bool own) : own_(own) {}

    void freshShow(bool isShow);

protected:
    void build() override;

private:
    bool own_;
    Image* icon = nullptr;
};

}  // namespace orb
