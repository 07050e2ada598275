/*
 * Turns the lobby between pages that lie side by side. A click on a tab or the end of a drag picks
 * an index, PageTo sets the scroll target for it, and update slides there frame by frame.
 * SetPageIndex changes the tabs and the focus and enters the page at once, without waiting for the
 * slide. The pages must lie under `content` before awake, which takes their positions and views
 * once.
 */
#include "lobby/frame/main_page_controller.hpp"

#include "engine/timing/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/resources/audio_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {

namespace {

constexpr float tourCheckPeriod = 2;

}  // namespace

// Reaching the number exactly is enough, and a drop in currentCupCount alone does not lock the
// page again.
bool hasUnlockCups() {
    const PlayerData& player = playerData();
    return player.detalInfo.seasonInfo.maxCupCount >= player.unlockDailyModeCup;
}

void MainPageController::awake() {
    SingletonBehaviour::awake();

    const auto pageCount = static_cast<float>(content->children().size());
    content->size.x = pageCount * screenWidth;
    for (const auto& page : content->children()) {
        // The size of _views is the index of the page being added, so five pages get 0, 0.25, 0.5,
        // 0.75 and 1. The max keeps a single page from dividing by zero.
        _posList.push_back(static_cast<float>(_views.size()) / std::max(pageCount - 1, 1.f));
        _views.push_back(page->get<MainPageViewBase>());
    }

    for (std::size_t i = 0; i < BottomBtnList.size(); ++i) {
        for (Button* tab : {BottomBtnList[i], SeletedBtnList[i]->get<Button>()}) {
            tab->clicked.add(*this, [this, i] {
                PageTo(static_cast<int>(i), true);
                AudioManager::Instance()->Interface();
            });
        }
    }

    if (!isPage(initIndex)) initIndex = 0;
    PageTo(initIndex, false);
}

void MainPageController::update() {
    if (!_isDrag && !_stopMove) slide();

    _checkTime += Time::delta();
    if (_checkTime >= tourCheckPeriod) {
        _checkTime = 0;
        CheckTour();
    }
}

// Each frame covers a growing share of what is left, so every slide takes the same time.
void MainPageController::slide() {
    _startTime += Time::delta();
    // With smooting at 4 the share reaches 1 after a quarter of a second; the lerp then lands on
    // the target and the slide stops.
    const float share = std::min(_startTime * smooting, 1.f);
    _rect->setNormalizedPosition(std::lerp(_rect->normalizedPosition(), _targethorizontal, share));
    _stopMove = share >= 1;
}

void MainPageController::PageTo(int index, bool animation) {
    // Refusing before anything is changed leaves _isDrag set, and onDragEnd reads that as the
    // refusal.
    if (index == tourPage && !hasUnlockCups()) return TipsView::Instance()->ShowByKey("tour_limit_cup");
    if (!isPage(index)) return;

    _targethorizontal = _posList[static_cast<std::size_t>(index)];
    if (animation) {
        _isDrag = false;
        _startTime = 0;
        _stopMove = false;
    } else {
        _rect->setNormalizedPosition(_targethorizontal);
    }
    SetPageIndex(index);
}

void MainPageController::RefreshData() {
    if (isPage(_currentPageIndex)) _views[static_cast<std::size_t>(_currentPageIndex)]->OnEnter();
}

void MainPageController::onDragBegin(const PointerEvent&) {
    _isDrag = true;
    _startDragHorizontal = _rect->normalizedPosition();
}

void MainPageController::onDragEnd(const PointerEvent&) {
    const float position = _rect->normalizedPosition();
    // The drag counts double: from 0.5 to 0.6 the aim is 0.7, and of five pages the one at 0.75 is
    // nearest.
    const float aim = std::clamp(position + (position - _startDragHorizontal) * sensitivity, 0.f, 1.f);
    const auto nearest = std::ranges::min_element(_posList, {}, [aim](float page) { return std::abs(page - aim); });
    PageTo(static_cast<int>(nearest - _posList.begin()), true);

    // A locked page has refused the move: go back instead of resting between two pages.
    if (_isDrag) PageTo(_currentPageIndex, true);
}

void MainPageController::SetPageIndex(int index) {
    if (index == _currentPageIndex) return;
    ChangeButton(index);
    ChangeFocus(index);
    // RefreshData enters the page named by _currentPageIndex, so the new index has to be stored
    // first.
    _currentPageIndex = index;
    RefreshData();
}

void MainPageController::ChangeButton(int index) {
    float x = -screenWidth / 2;
    for (std::size_t i = 0; i < BottomBtnList.size(); ++i) {
        const bool selected = std::cmp_equal(i, index);
        SeletedBtnList[i]->setActive(selected);
        BottomBtnList[i]->setActive(!selected);

        // Only the visible one of each pair takes up width, so the row is laid out anew for each
        // selection.
        Node& placed = selected ? *SeletedBtnList[i] : BottomBtnList[i]->node();
        placed.position.x = x + placed.size.x / 2;
        x += placed.size.x;
    }
}

void MainPageController::ChangeFocus(int index) {
    for (std::size_t i = 0; i < _views.size(); ++i) _views[i]->IsFocus = std::cmp_equal(i, index);
}

void MainPageController::CheckTour() {
    const bool locked = !hasUnlockCups();
    AtlasManager::SetChildrenGray(BottomBtnList[tourPage]->node(), locked);
    AtlasManager::SetChildrenGray(*SeletedBtnList[tourPage], locked);
}

}  // namespace orb
