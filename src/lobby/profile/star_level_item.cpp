/*
 * Fills one career level from its table row and the player's stars, which decide whether it shows
 * as locked, current or passed.
 */
#include "lobby/profile/star_level_item.hpp"

#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {

// The lower bound belongs to the level and the upper does not: 10 to 20 covers 10 up to 19, so a
// level starting at 20 never overlaps it.
bool coversStars(const AchievementConfig& level, int stars) {
    return level.minStarCount <= stars && stars < level.maxStarCount;
}

void StarLevelItem::BindValue(std::size_t index) {
    const auto cfg = TableManager::GetTable<AchievementTbl>()->list.at(index);
    const int stars = playerData().detalInfo.starCount;
    const int most = cfg->maxStarCount;
    const bool current = coversStars(*cfg, stars);
    const bool locked = stars < cfg->minStarCount;

    // For a level from 10 to 20, 5 stars read "0/20", 15 read "15/20" and 25 read "20/20".
    SliderLabel->setText(std::to_string(locked ? 0 : std::min(stars, most)) + "/" + std::to_string(most));
    // A maximum of 0 shows a full bar instead of dividing by zero.
    TopSlider->setValue(most > 0 ? static_cast<float>(stars) / static_cast<float>(most) : 1);
    // Passed levels are shaded as well as locked ones; only the current one is lit.
    Shadow->setActive(!current);
    light_->setActive(current);
    LockObj->setActive(locked);
    lockLabel_->setText(localized("detail_locked", {cfg->minStarCount}));
    DesLabel->setActive(!locked);
    DesLabel->setText(cfg->des);
    SubBg->sprite = AtlasManager::Instance()->GetBgSprite(cfg->icon);
    levelLabel_->setText(localized("detail_level", {cfg->careerLevel}));
}

}  // namespace orb
