/*
 * Works through a queue of picture requests from `lateUpdate`: it polls the running download,
 * delivers it, and starts the next in the same frame.
 */
#include "framework/resources/head_icon.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/render/sprites.hpp"

namespace orb {

void HeadIcon::GetIcon(const std::string& url, Handler handler) {
    _requests.push_back({url + "96", std::move(handler)});
}

void HeadIcon::lateUpdate() {
    if (_current) {
        const auto* reply = _current->_request.reply();
        if (!reply) return;
        // `finish` reads the request inside `_current`, so the reset must come after it.
        finish(*_current, *reply);
        _current.reset();
    }
    if (!_requests.empty()) startNext();
}

void HeadIcon::startNext() {
    Request request = std::move(_requests.front());
    _requests.pop_front();
    // Checked only when a request's turn comes, so two queued requests for one address need a
    // single download if the first succeeds.
    if (const auto cached = _cache.find(request._url); cached != _cache.end()) {
        request._handler(request._url, *cached->second);
        return;
    }
    request._request = engine().web().send({.url = request._url});
    _current = std::move(request);
}

void HeadIcon::finish(const Request& request, const WebReply& reply) {
    const auto* sprite = reply.failed() ? nullptr : engine().sprites().decode(reply.body);
    if (!sprite) {
        Log::error("error:{0}", reply.failed() ? reply.error : "the file is no picture");
        // Failures are not cached; a later request tries again.
        return;
    }
    _cache[request._url] = sprite;
    request._handler(request._url, *sprite);
}

}  // namespace orb
