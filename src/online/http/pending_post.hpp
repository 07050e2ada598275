// What the HTTP client's and the real-name service's requests share: a POST that is stepped once a frame until it is
// answered, fails or runs out of time, and the list that steps them.
#pragma once

#include "engine/web/web.hpp"
#include "online/requests/envelopes.hpp"

namespace orb {

class IRequest {
public:
    virtual ~IRequest() = default;

    // No handler is called afterwards.
    virtual void Cancel() = 0;
};

class PendingPost : public IRequest {
public:
    explicit PendingPost(WebCall call) : call_(std::move(call)) {}

    // Only the first call counts.
    void Send(float timeout);
    void Update(float frameTime);
    void Cancel() override;

    bool finished() const { return _remove; }
    const std::optional<NetError>& error() const { return _error; }

protected:
    enum class Failure { TimedOut, Transport };

    virtual void onBody(const std::string& body) = 0;
    virtual void onFailure(Failure failure) = 0;

    // Records the "net_error" text under `code`, and logs it after `logPrefix`.
    void recordNetError(int code, std::string_view logPrefix = {});

    std::optional<NetError> _error;

private:
    WebCall call_;
    WebRequest _request;
    bool _remove = false;
    bool _send = false;
    float _timeout = 0;
};

class PendingPosts {
public:
    void start(std::shared_ptr<PendingPost> request, float timeout);
    void update();

private:
    std::vector<std::shared_ptr<PendingPost>> _requests;
};

}  // namespace orb
