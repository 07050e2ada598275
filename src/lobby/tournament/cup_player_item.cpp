#include "lobby/tournament/cup_player_item.hpp"

#include "framework/look/count_up.hpp"
#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {

bool isLocalPlayer(const std::optional<TourBattlePlayer>& player) {
    return player && player->playerId == playerData().PlayerID;
}

void CupPlayerItem::BindValue(const std::optional<TourBattlePlayer>& player, BattleStatus status) {
    const bool own = isLocalPlayer(player);
    HeadBgs[Other]->setActive(player && !own);
    HeadBgs[Own]->setActive(own);
    HeadIcon->setActive(player.has_value());
    if (player) HeadIcon->sprite = AtlasManager::Instance()->GetSprite(player->icon);
    NameLabel->setText(player ? player->nickName : "???");
    NameLabel->style.color = player ? look::white : look::lavender;

    // This flag and `scored` both imply a player, which is what makes reading his result and score
    // below valid.
    const bool decided = player && status == BattleStatus::End;
    crown_->setActive(decided && player->isWin);
    node().alpha = decided && !player->isWin ? 0.5f : 1;

    const bool scored = decided || (player && status == BattleStatus::Started);
    ScoreObj->setActive(scored);
    // An older count-up would go on writing to ScoreLabel over the new number.
    stopRoutines();
    if (scored && running()) {
        startRoutine(AddNum(ScoreLabel, player->score, 1));
    } else {
        ScoreLabel->setNumber(scored ? player->score : 0);
    }
}

}  // namespace orb
