/*
 * Shows what is being aimed and how to aim it, and turns a press on either cancel button into the
 * end of the aiming. TurnInput drives it: showTip when the aiming starts, hideTip when it ends.
 * The flag holdsBanner_ links the two, as it records that a banner is open that still has to be
 * closed.
 */
#include "battle/screen/skill_tip.hpp"

#include <fmt/format.h>

#include "battle/screen/game_core_view.hpp"
#include "battle/screen/turn_input.hpp"
#include "cards/data/card_id.hpp"
#include "cards/data/card_util.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/text/localization_manager.hpp"

namespace orb {

void SkillTip::awake() {
    for (Button* button : {btnCancel1, btnCancel2}) button->clicked.add(*this, [this] { cancelUseSkill(); });
    hideTip();
}

void SkillTip::showTip(const CardConfig& cfg, int cardType) {
    skillName->setText(cfg.cardName);
    skillDec->setText(cfg.des);
    skillHint->setText(localized(fmt::format("battle_aim_{0}", std::clamp(cfg.needSel, 1, 3))));
    skillMask->setActive(true);
    skill1->setActive(cardType == 1);
    skill2->setActive(cardType == 2);
    setActive(true);
    holdsBanner_ = cardType == 0 && cfg.ID == CardId::Judgement;
    heading_->setActive(!holdsBanner_);
    if (holdsBanner_) CardEffView::Instance()->preShowJudge();
}

void SkillTip::hideTip() {
    // Only forgets the banner and does not close it, so a cancelled aiming must call putAwayBanner
    // before this.
    holdsBanner_ = false;
    skillMask->setActive(false);
    setActive(false);
}

void SkillTip::putAwayBanner() {
    // The exchange clears the flag as it is read, so a second call does nothing.
    if (std::exchange(holdsBanner_, false)) CardEffView::Instance()->hideShowJudge();
}

void SkillTip::freshSkillIcon(int id1, int id2) {
    skill1->sprite = AtlasManager::Instance()->GetSprite(CardUtil::GetPerkIcon(id1));
    skill2->sprite = AtlasManager::Instance()->GetSprite(CardUtil::GetPerkIcon(id2));
}

// Once the target has been sent, only the server can end the aiming.
void SkillTip::cancelUseSkill() {
    TurnInput& input = GameCoreView::Instance()->input();
    if (!input.isChange()) input.cancelUseSkill();
}

}  // namespace orb
