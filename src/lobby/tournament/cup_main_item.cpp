/*
 * Fills the card of one tournament and starts the way into it. BindValue must come first: it keeps
 * the offer that the countdown, the rules button and play() read later. play() joins no match
 * itself; it records the offer and opens the card choice with that offer's limits.
 */
#include "lobby/tournament/cup_main_item.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/utils/time_utils.hpp"
#include "lobby/cardselect/card_type.hpp"
#include "lobby/reward_strip.hpp"
#include "lobby/tournament/rule_panel.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {

void CupMainItem::awake() {
    RulerBtn->clicked.add(*this, [this] { RuleObj->toggle(tourInfo.rules); });
    PlayBtn->clicked.add(*this, [this] { play(); });
}

void CupMainItem::BindValue(const TourItem& offer) {
    tourInfo = offer;
    PlayerCount->setNumber(offer.playerCount);
    Awards->show(offer.rewardItems);
    CardOnlyObj->setActive(!offer.qualityIcons.empty());
    // An offer that has banned cards but no quality icons shows neither this line nor the icons.
    anyCard_->setActive(offer.qualityIcons.empty() && offer.qualities.empty() && offer.bannedCards.empty());
    OnlyCards.fill(offer.qualityIcons, [](Image& image, const std::string& icon) {
        image.sprite = AtlasManager::Instance()->GetSprite(icon);
    });
    showEmblem();
}

void CupMainItem::FillCountdown() {
    if (tourInfo.endTime <= 0) return setActive(false);
    // endTime is in milliseconds and the clock in seconds: 90000 against a clock of 30 leaves 60.
    const auto left = tourInfo.endTime / 1000 - TimeUtils::GetNowTimeStamp();
    EndTime->setText(localized("cup_end_time", {TimeUtils::GetCountDownTimes(left)}));
}

void CupMainItem::play() {
    // CupView::OnEnter reads the offer back from here, so it is stored before the next screen
    // opens.
    playerData().CurrTourInfo = tourInfo;
    UIManager::Instance()->ShowUI("ui_card", {CardType{.Type = BattleType::Tour,
                                                       .AllowQuality = tourInfo.qualities,
                                                       .BanCardID = tourInfo.bannedCards,
                                                       .DefaultID = 1,
                                                       .TourType = tourInfo.tourType}});
}

}  // namespace orb
