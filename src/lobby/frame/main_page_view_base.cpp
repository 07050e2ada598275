/*
 * Keeps a registry of pages by type: awake enters the page before it calls Init, and onDestroy
 * removes the entry.
 */
#include "lobby/frame/main_page_view_base.hpp"

namespace orb {

MainPageViewBase* MainPageViewBase::GetView(MainPageType type) {
    const auto entry = views.find(type);
    return entry == views.end() ? nullptr : entry->second.get();
}

void MainPageViewBase::awake() {
    views[Type] = this;
    Init();
}

void MainPageViewBase::onDestroy() {
    views.erase(Type);
}

}  // namespace orb
