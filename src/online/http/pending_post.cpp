/*
 * Drives a post from sending to its one outcome, which the derived class receives in onBody() or
 * onFailure(). The list calls Update() once a frame and afterwards drops whatever has finished or
 * been cancelled.
 */
#include "online/http/pending_post.hpp"

#include <utility>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/timing/time.hpp"
#include "framework/text/localization_manager.hpp"

namespace orb {

void PendingPost::Send(float timeout) {
    if (std::exchange(_send, true)) return;
    // The limit is given to the web layer and also counted down here.
    _timeout = call_.timeoutSeconds = timeout;
    _request = engine().web().send(std::exchange(call_, {}));
}

void PendingPost::Update(float frameTime) {
    if (_remove || !_send) return;
    _timeout -= frameTime;
    // A reply that is there wins, even in the frame in which the time runs out.
    if (!_request.reply() && _timeout > 0) return;

    // Marked finished before a handler runs, so no later Update() can report a second outcome.
    _remove = true;
    const WebRequest request = std::move(_request);
    if (const WebReply* reply = request.reply())
        return reply->failed() ? onFailure(Failure::Transport) : onBody(reply->body);
    onFailure(Failure::TimedOut);
    if (_error) Log::error("id:{0}, msg:{1}", _error->errorCode, _error->errorMsg);
}

void PendingPost::Cancel() {
    _remove = true;
    _request = {};
}

void PendingPost::recordNetError(int code, std::string_view logPrefix) {
    _error = NetError{.errorCode = code, .errorMsg = localized("net_error"), .action = 1};
    Log::error("{}{}", logPrefix, _error->errorMsg);
}

void PendingPosts::start(std::shared_ptr<PendingPost> request, float timeout) {
    request->Send(timeout);
    _requests.push_back(std::move(request));
}

void PendingPosts::update() {
    // A handler may start a request, which then waits for the next frame.
    for (std::size_t i = 0, count = _requests.size(); i < count; ++i) _requests[i]->Update(Time::delta());
    std::erase_if(_requests, [](const auto& request) { return request->finished(); });
}

}  // namespace orb
