// A request whose reply carries a `state`: 0 when it is granted, and otherwise the number of the tip to show.
#pragma once

#include "framework/views/tips_view.hpp"
#include "online/requests/log_failure.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {

// A failure of the connection is only logged. `answered` runs first on the reply and on a failure alike; a reply that
// cannot be read reaches neither, and drops `answered` unrun.
template <class Resp, class Req>
void sendOrTip(
    const Object& owner, const std::string& url, const Req& request, std::string tipPrefix,
    std::function<void(const Resp&)> granted, std::function<void()> answered = [] {}) {
    TcpManager::Instance()->Send<Req, Resp>(
        owner, url, request,
        [tipPrefix = std::move(tipPrefix), granted = std::move(granted), answered](const Resp& reply) {
            answered();
            if (reply.state == 0) return granted(reply);
            TipsView::Instance()->ShowByKey(tipPrefix + std::to_string(reply.state));
        },
        [answered](const std::string& error) {
            answered();
            logFailure(error);
        });
}

}  // namespace orb
