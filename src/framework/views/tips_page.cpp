/*
 * Fills the confirm page from its arguments and runs the caller's action once the page is closed.
 * While the host's feed ad is pending, its callbacks switch both buttons off and on.
 */
#include "framework/views/tips_page.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/host_link.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/views/ui_manager.hpp"

namespace orb {

void TipsPage::awake() {
    UIBase::awake();
    SureBtn->clicked.add(*this, [this] { confirm(); });
    CloseBtn->clicked.add(*this, [] { UIManager::Instance()->CloseUI(); });
}

void TipsPage::OnEnter(const Args& obj) {
    const auto* text = argAt<std::string>(obj, 0);
    // A string literal passed as an argument is held as a const char*, not as a std::string, so
    // both types are tried.
    const auto* literal = argAt<const char*>(obj, 0);
    DesLabel->setText(text ? *text : literal ? *literal : "");
    const auto* action = obj.size() == 2 ? argAt<Callback<>>(obj, 1) : nullptr;
    // Set on each entry, so an earlier opening's action cannot linger.
    _confirmAction = action ? *action : Callback<>();
    if (auto* host = HostLink::Instance()) {
        host->PlayFeedAd({*this, [this] { allowAnswer(false); }}, {*this, [this] { allowAnswer(true); }});
    }
}

void TipsPage::confirm() {
    // A copy, since the view that comes back may open this page anew.
    const auto action = _confirmAction;
    // Closes before the action runs, or this call would close a view that the action opens.
    UIManager::Instance()->CloseUI();
    action();
}

void TipsPage::allowAnswer(bool allowed) {
    AtlasManager::SetButtonEnable(*SureBtn, allowed);
    CloseBtn->setActive(allowed);
}

}  // namespace orb
