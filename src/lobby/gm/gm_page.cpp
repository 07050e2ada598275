/*
 * Binds the panel's buttons: one hides the panel, and the others each send a message of their own
 * through TcpManager, with neither data nor a reply handler. The panel itself changes no player
 * data.
 */
#include "lobby/gm/gm_page.hpp"

#include "engine/ui/button.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {

void GmPage::awake() {
    // Only deactivates the node, so the button in the top bar can show the same panel again.
    btnHide->clicked.add(*this, [this] { setActive(false); });
    btnMoney->clicked.add(*this, [this] { AddMoney(); });
    btnActiveScore->clicked.add(*this, [this] { AddActiveScore(); });
    btnAllCard->clicked.add(*this, [this] { AddAllCard(); });
    btnDoubleTime->clicked.add(*this, [this] { AddDoubleTime(); });
    btnStarCount->clicked.add(*this, [this] { AddStarCount(); });
    btnAddCup->clicked.add(*this, [this] { AddCup(); });
}

void GmPage::AddMoney() {
    TcpManager::Instance()->Send(GMUrlConst::AddMoney);
}

void GmPage::AddActiveScore() {
    TcpManager::Instance()->Send(GMUrlConst::AddActiveScore);
}

void GmPage::AddAllCard() {
    TcpManager::Instance()->Send(GMUrlConst::AddAllCard);
}

void GmPage::AddDoubleTime() {
    TcpManager::Instance()->Send(GMUrlConst::AddDoubleTime);
}

void GmPage::AddStarCount() {
    TcpManager::Instance()->Send(GMUrlConst::AddStarCount);
}

void GmPage::AddCup() {
    TcpManager::Instance()->Send(GMUrlConst::AddCupCount);
}

}  // namespace orb
