// Stands around the board while a card or a perk waits for its target.
#pragma once

#include "engine/scene/component.hpp"
#include "framework/tables/rows.hpp"

namespace orb {

class Button;
class Image;
class Text;

class SkillTip : public Component {
public:
    // `cardType` is the button that began the aiming: 0 the card, 1 or 2 a perk slot.
    void showTip(const CardConfig& cfg, int cardType);
    void hideTip();
    // The Judgement holds its banner open while it is aimed; this closes it when the card is not played after all.
    void putAwayBanner();
    bool holdsBanner() const { return holdsBanner_; }
    void freshSkillIcon(int id1, int id2);

protected:
    void build() override;
    void awake() override;

private:
    void cancelUseSkill();

    Node* skillMask = nullptr;
    Image* heading_ = nullptr;  // gives way to a held banner
    Text* skillName = nullptr;
    Text* skillDec = nullptr;
    Text* skillHint = nullptr;
    Image* skill1 = nullptr;
    Image* skill2 = nullptr;
    Button* btnCancel1 = nullptr;
    Button* btnCancel2 = nullptr;
    bool holdsBanner_ = false;
};

}  // namespace orb
