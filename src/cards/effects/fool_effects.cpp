/*
 * Moves a snake along a queue of straight segments. The head takes one segment at a time, and each
 * countdown that ends fetches the next. As the head starts a segment it tells the card view the
 * segment's index, which is how the body's fill is meant to keep pace with it. Marks under the
 * balls are set separately.
 */
#include "cards/effects/fool_effects.hpp"

#include <fmt/core.h>

#include "battle/effects/effect_helpers.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "engine/timing/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

const Sprite* snakeSprite(std::string_view prefix, BallColor color) {
    return AtlasManager::Instance()->GetBallSprite(fmt::format("{}{}", prefix, static_cast<int>(drawnColor(color))));
}

float angleOf(FoolData::Dir dir) {
    switch (dir) {
        case FoolData::Dir::Down: return 180;
        case FoolData::Dir::Left: return 90;
        case FoolData::Dir::Right: return -90;
        default: return 0;
    }
}

}  // namespace

void FoolEffect::setData(const std::vector<FoolData>& fools) {
    steps.assign(fools.begin(), fools.end());
    setActive(true);
    GetCurData();
}

void FoolEffect::GetCurData() {
    // An empty queue means that the path is done, so an empty list ends the show at once.
    if (steps.empty()) return CardEffView::Instance()->endFool();
    const FoolData curData = steps.front();
    steps.pop_front();

    // A segment of 3 cells takes 0.6 s; the move and the countdown share this time, so the next
    // segment starts where this one ends.
    const float crawlTime = gridTime * curData.getCount();
    placeOn({curData.srcX, curData.srcY});
    tween::move(node(), cellPosition({curData.dstX, curData.dstY}), crawlTime);
    countDown(crawlTime);
    changeDir(curData.getDir());
    CardEffView::Instance()->playFoolLine(curData.index);
}

void FoolEffect::changeDir(FoolData::Dir dir) {
    if (dir == FoolData::Dir::Up || dir == FoolData::Dir::Down) return ani->Play("shu", true);
    ani->Play("heng", true);
    ani->node().scale = {dir == FoolData::Dir::Left ? -1 : 1, 1};
}

void FoolLine::build() {
    bend_ = &node().addChild("bend", Vec2(0), Vec2(100)).add<Image>("ball/fool_bend");
    Node& body = node().addChild("icon", Vec2(0), Vec2(100));
    // With the pivot at the bottom, the stretch and the fill both grow away from the segment's
    // first cell.
    body.pivot = {0.5f, 0};
    icon = &body.add<Image>();
    icon->fill = Image::Fill::FromBottom;
}

int FoolLine::setData(const FoolData& data, BallColor color, int index) {
    _index = index;
    count = data.getCount();
    // A fill still running from earlier use would overwrite the zero set below.
    tween::stop(*icon);
    icon->sprite = snakeSprite("fool_", color);
    icon->fillAmount = 0;
    // Undoes the stretch that the parent gets below: for 3 cells, 1/3 times 3 keeps the bend at
    // its own height. The max avoids a division by zero.
    bend_->node().scale.y = 1.f / std::max(count, 1);
    bend_->setActive(false);
    placeOn({data.srcX, data.srcY});
    node().rotation = angleOf(data.getDir());
    node().scale = Vec2(1, count) * boardScale();
    setActive(true);
    return count;
}

void FoolLine::changeToStart() {
    bend_->setActive(true);
    // Same pace as the head, so the fill and the crawl take equal time.
    tween::fill(*icon, 1, FoolEffect::gridTime * count);
}

void FoolBg::build() {
    icon = &node().addChild("icon", Vec2(0), Vec2(100)).add<Image>();
}

void FoolBg::setData(const Cell& c, BallColor co) {
    placeOn(c.coordinate());
    icon->sprite = snakeSprite("fool_bg_", co);
}

}  // namespace orb
