/*
 * Switches between the containers of the top tabs: a click shows one container, remembers its
 * index and marks its tab, and entering the page marks the remembered tab again.
 */
#include "lobby/frame/main_page_hero_view.hpp"

#include "engine/ui/button.hpp"
#include "framework/views/tab_base.hpp"
#include "online/sdk/sdk_manager.hpp"

namespace orb {

void MainPageHeroView::Init() {
    int index = 0;
    for (TabBase* tab : TopTabs) tab->Button->clicked.add(*this, [this, i = index++] { OnClickTopTab(i); });
    LockTitle->setActive(!SDKManager::Instance()->InAudit());
    BindValue();
}

void MainPageHeroView::OnClickTopTab(int index) {
    // A tab without a container of its own is ignored, and NowTopTabIndex keeps its value.
    if (index < 0 || index >= std::ssize(Contents)) return;
    for (std::size_t i = 0; i < Contents.size(); ++i) Contents[i]->setActive(std::cmp_equal(i, index));
    NowTopTabIndex = index;
    BindTopTab(index);
}

void MainPageHeroView::BindTopTab(int index) {
    for (std::size_t i = 0; i < TopTabs.size(); ++i) TopTabs[i]->BindValue(std::cmp_equal(i, index));
}

}  // namespace orb
