#include "online/startup/id_page.hpp"

#include "engine/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "framework/resources/audio_manager.hpp"
#include "online/startup/start_page.hpp"

namespace orb {
namespace {

// The entries go into a form text as they are, where these two signs would add parameters.
bool isSendable(const std::string& entry) {
    return !entry.empty() && entry.find_first_of("&=") == std::string::npos;
}

}  // namespace

void IdPage::awake() {
    for (Button* button : {btnSure, btnXieyi, btnClose}) AudioManager::Instance()->addClickSound(*button);
    btnSure->clicked.add(*this, [this] { submit(); });
    txtId->submitted.add(*this, [this] { submit(); });
    btnXieyi->clicked.add(*this, [this] { tipObj->setActive(true); });
    btnClose->clicked.add(*this, [this] { tipObj->setActive(false); });
}

void IdPage::onOpen(StartPage& page) {
    Log::info("IDPage show");
    startPage = page;
    txtId->setText("");
    btnSure->setInteractable(true);
    setActive(true);
}

void IdPage::submit() {
    const std::string name = txtName->text(), id = txtId->text();
    if (!btnSure->interactable() || !isSendable(name) || !isSendable(id)) return;
    // A double tap must not use up two of the three tries.
    btnSure->setInteractable(false);
    startPage->sendCheckID(name, id);
}

}  // namespace orb
