// The hero page: a row of top tabs, each with a container of its own. The lobby does not place it.
#pragma once

#include "lobby/frame/main_page_view_base.hpp"

namespace orb {

class TabBase;

class MainPageHeroView : public MainPageViewBase {
public:
    MainPageHeroView() : MainPageViewBase(MainPageType::Hero) {}

    void Init() override;
    void OnEnter() override { BindValue(); }
    void BindValue() { BindTopTab(NowTopTabIndex); }
    void OnClickTopTab(int index);

protected:
    void build() override;

private:
    void BindTopTab(int index);

    std::vector<TabBase*> TopTabs;
    std::vector<Node*> Contents;
    Node* LockTitle = nullptr;
    int NowTopTabIndex = 0;
};

}  // namespace orb
