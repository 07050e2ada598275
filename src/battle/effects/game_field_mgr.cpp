#include "battle/effects/game_field_mgr.hpp"

#include "battle/board/ball_data.hpp"
#include "battle/effects/field/flash_frame.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/game_core_view.hpp"

namespace orb {
namespace {

// The breath before and after a frame appears or moves.
constexpr float showPause = 0.5f;
constexpr float purplePause = 0.3f;

bool hasPooledFrames(FieldType field) {
    return field == FieldType::dynamicBorder || field == FieldType::highEnergyFrame || field == FieldType::burstFrame;
}

float removalWait(FieldType field) {
    switch (field) {
        case FieldType::flashFrame: return RemoveWaitTime::flashTime;
        case FieldType::dynamicBorder: return RemoveWaitTime::dynamicBorderTime;
        case FieldType::highEnergyFrame: return RemoveWaitTime::highEnergyFrameTime;
        case FieldType::burstFrame: return RemoveWaitTime::burstTime;
        default: return 0;
    }
}

}  // namespace

void GameFieldMgr::build() {
    bottomField.ignoresInput = upField.ignoresInput = true;
    falshEff = &upField.spawn<FlashFrame>("falshEff");
    dynamicPool = pools_.add<DynamicBorder>(bottomField, [this](Node& parent) -> DynamicBorder& {
        return parent.spawn<DynamicBorder>("DynamicBorder", bottomField, upField);
    });
    highEnergyPool = pools_.add<HighEnergyFrame>(bottomField, [this](Node& parent) -> HighEnergyFrame& {
        return parent.spawn<HighEnergyFrame>("HighEnergyFrame", upField);
    });
    burstPool = pools_.add<BurstFrame>(upField, "BurstFrame");
}

void GameFieldMgr::setData(std::vector<FieldCellInfo> list, std::optional<HighLightInfo> hightInfo) {
    cells = std::move(list);
    _curHighInfo = hightInfo;
    initHide();
}

void GameFieldMgr::initHide() {
    stopRoutines();
    falshEff->recoverEff();
    pools_.recoverAll();
}

bool GameFieldMgr::allRecovered() const {
    return pools_.outCount() == 0 && !falshEff->activeSelf();
}

void GameFieldMgr::initField() {
    const FieldType field = GameMgr::fieldID;
    const bool introduced =
        hasPooledFrames(field) || field == FieldType::flashFrame || field == FieldType::highlightElement;
    if (introduced && (!cells.empty() || _curHighInfo)) {
        startRoutine(introduce());
    } else {
        GameMgr::Instance()->sendTimeReq(true);
    }
}

Routine GameFieldMgr::introduce() {
    co_await seconds(showPause);
    if (hasPooledFrames(GameMgr::fieldID)) {
        addFrames(cells);
    } else if (GameMgr::fieldID == FieldType::flashFrame && !cells.empty()) {
        falshEff->setData(cells.front());
    } else if (GameMgr::fieldID == FieldType::highlightElement && _curHighInfo) {
        GameCoreView::Instance()->board().initHighLightElement(*_curHighInfo);
    }
    co_await seconds(showPause);
    GameMgr::Instance()->sendTimeReq(true);
}

void GameFieldMgr::changeField(const std::vector<FieldCellInfo>& list, const std::optional<HighLightInfo>& highInfo) {
    const FieldType field = GameMgr::fieldID;
    if (field == FieldType::flashFrame && !list.empty()) {
        startRoutine(moveFlashFrame(list.front()));
        return;
    }
    if (field == FieldType::purpleSpecialCell && !list.empty()) {
        GameCoreView::Instance()->board().addPurpleSpecialCell(list);
        startRoutine(endBattleAfter(purplePause));
        return;
    }
    if (field == FieldType::orangeCowboy) {
        GameCoreView::Instance()->board().addCowBoyCell(list);
    } else if (hasPooledFrames(field)) {
        addFrames(list);
    } else if (field == FieldType::highlightElement && highInfo) {
        const BallColor oldColor = _curHighInfo.value_or(*highInfo).highLightColor;
        _curHighInfo = highInfo;
        GameCoreView::Instance()->board().changeHighLightElement(oldColor, *highInfo);
    }
    GameMgr::Instance()->realBattleEnd();
}

Routine GameFieldMgr::moveFlashFrame(FieldCellInfo cell) {
    co_await seconds(showPause);
    falshEff->changeData(cell);
    co_await endBattleAfter(showPause);
}

Routine GameFieldMgr::endBattleAfter(float pause) {
    co_await seconds(pause);
    GameMgr::Instance()->realBattleEnd();
}

void GameFieldMgr::removeField(const std::vector<Cell>& frams, RemoveBallData& rdata) {
    if (frams.empty()) return;
    const FieldType field = GameMgr::fieldID;
    if (field == FieldType::flashFrame) falshEff->playEffect();
    for (const Cell& cell : frams) {
        FieldFrame* frame = frameOn(cell.coordinate());
        if (!frame) continue;
        frame->playEffect();
        if (field == FieldType::dynamicBorder) GameCoreView::Instance()->replay().changeExtraMoveByDynamic();
    }
    rdata.waitAtLeast(removalWait(field));
}

void GameFieldMgr::addFrames(const std::vector<FieldCellInfo>& list) {
    for (const FieldCellInfo& info : list) {
        FieldFrame* frame = frameOn(info.cell.coordinate());
        if (frame && !frame->leaving()) continue;
        (frame ? *frame : takeFrame()).setData(info.cell);
    }
}

FieldFrame& GameFieldMgr::takeFrame() {
    if (GameMgr::fieldID == FieldType::dynamicBorder) return GetDynamicBorder();
    if (GameMgr::fieldID == FieldType::highEnergyFrame) return GetHighEnergyFrame();
    return GetBurstFrame();
}

FieldFrame* GameFieldMgr::frameOn(CellCoordinate cell) const {
    const auto among = [cell](const auto& pool) -> FieldFrame* {
        for (FieldFrame* frame : pool.out()) {
            if (frame->key() == cell) return frame;
        }
        return nullptr;
    };
    if (GameMgr::fieldID == FieldType::dynamicBorder) return among(dynamicPool);
    if (GameMgr::fieldID == FieldType::highEnergyFrame) return among(highEnergyPool);
    return among(burstPool);
}

}  // namespace orb
