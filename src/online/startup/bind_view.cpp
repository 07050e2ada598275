/*
 * Checks the binding form's entries and sends them as one request. The button and the submit of
 * the repeat field run the same handler. A reply with isBind 0 saves the account, shows the gold
 * and closes the view; any other code leaves the form open with its entries for another try.
 */
#include "online/startup/bind_view.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "framework/views/ui_manager.hpp"
#include "online/playerdata/saved_account.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/log_failure.hpp"
#include "online/requests/tcp_manager.hpp"
#include "online/startup/account_entries.hpp"

namespace orb {

void BindView::awake() {
    UIBase::awake();
    for (Button* dismiss : {Shadow, closeButton_})
        dismiss->clicked.add(*this, [] { UIManager::Instance()->CloseUI(); });
    SureBtn->clicked.add(*this, [this] { OnClickSureBtn(); });
    Pwd2Field->submitted.add(*this, [this] { OnClickSureBtn(); });
}

void BindView::OnEnter(const Args&) {
    // Entries of an earlier visit must not show again.
    for (InputField* field : {AccountField, PwdField, Pwd2Field}) field->setText("");
}

void BindView::OnClickSureBtn() {
    const BindUserReq request{AccountField->text(), PwdField->text()};
    // The repeat field is compared here and is not part of the request.
    const auto fault = faultOfEntries(request.loginUser, request.loginPwd, Pwd2Field->text());
    if (!fault.empty()) return TipsView::Instance()->ShowByKey(fault);

    // Each request carries its own saving step, so a reply never saves what was typed for a later one.
    const auto _sueecssCall = [request] { saveAccount(request.loginUser, request.loginPwd); };
    TcpManager::Instance()->Send<BindUserReq, BindUserResp>(
        *this, TcpUrlConst::BindAccount, request,
        [this, _sueecssCall](const BindUserResp& reply) {
            // Each code has its own text: 2 shows the key bind_fail_2.
            if (reply.isBind != 0) return TipsView::Instance()->ShowByKey("bind_fail_" + std::to_string(reply.isBind));
            _sueecssCall();
            TipsView::Instance()->ShowByKey("bind_success");
            GetManager::Instance()->ShowGold();
            // Closed by name, since the reply may come after another view has opened.
            UIManager::Instance()->CloseUI(name());
        },
        logFailure);
}

}  // namespace orb
