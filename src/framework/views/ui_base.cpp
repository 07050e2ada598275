/*
 * Attaches click reports to the buttons present when a view or row awakes; buttons added later are
 * not covered.
 */
#include "framework/views/ui_base.hpp"

#include "framework/views/ui_manager.hpp"

namespace orb {

void UIBase::awake() {
    UIManager::AddEventButton(node(), name());
}

void UIItemBase::awake() {
    UIManager::AddEventButton(node(), node().name());
}

}  // namespace orb
