// The lobby's pager: the pages side by side in a horizontal scroll view, the tab bar, and the sliding and snapping
// between them.
#pragma once

#include "engine/input/handlers.hpp"
#include "framework/core/singleton_behaviour.hpp"
#include "lobby/frame/main_page_view_base.hpp"

namespace orb {

class Button;
class ScrollView;

// Both the daily mode and the tournaments open with the same number of cups.
bool hasUnlockCups();

class MainPageController : public SingletonBehaviour<MainPageController>, public DragHandler {
public:
    static constexpr int shopPage = 0, battlePage = 2, tourPage = 3, taskPage = 4;

    // Calls `addPage` for each page, from left to right.
    using PageMaker = std::function<void(MainPageController&)>;

    explicit MainPageController(PageMaker makePages, int firstPage = battlePage)
        : initIndex(firstPage), makePages_(std::move(makePages)) {}

    template <class T, class... Args>
    T& addPage(std::string name, Args&&... args) {
        return makePageNode(std::move(name)).add<T>(std::forward<Args>(args)...);
    }

    // The locked tournament page answers with a tip and no move.
    void PageTo(int index, bool animation);
    // -1 before the first page.
    int GetCurrentIndex() const { return _currentPageIndex; }
    // Enters the current page again.
    void RefreshData();

    ScrollView& scrollView() const { return *_rect; }

    void onDragBegin(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;

protected:
    void build() override;
    void awake() override;
    void update() override;

private:
    Node& makePageNode(std::string name);
    void buildTabBar();

    bool isPage(int index) const { return index >= 0 && index < std::ssize(_views); }
    void slide();
    void SetPageIndex(int index);
    void ChangeButton(int index);
    void ChangeFocus(int index);
    void CheckTour();

    static constexpr float smooting = 4;
    static constexpr float sensitivity = 1;

    int initIndex;
    Node* content = nullptr;
    std::vector<Button*> BottomBtnList;
    std::vector<Node*> SeletedBtnList;

    PageMaker makePages_;
    ScrollView* _rect = nullptr;
    std::vector<float> _posList;
    std::vector<MainPageViewBase*> _views;
    int _currentPageIndex = -1;
    float _targethorizontal = 0;
    float _startDragHorizontal = 0;
    bool _isDrag = false;
    bool _stopMove = true;
    float _startTime = 0;
    float _checkTime = 0;
};

}  // namespace orb
