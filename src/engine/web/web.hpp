// HTTP and HTTPS requests that advance a little each frame and never wait. No other protocol is spoken, and a server's
// certificate chain and host name are always checked.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orb {

struct WebCall {
    std::string url;
    std::optional<std::string> postBody;  // absent for a GET
    std::vector<std::pair<std::string, std::string>> headers;
    float timeoutSeconds = 30;  // of real time, for the whole exchange
};

struct WebReply {
    int statusCode = 0;
    bool isNetworkError = false;  // no complete answer came
    bool isHttpError = false;     // the status is 400 or above
    std::string error;
    std::string body;

    bool failed() const { return isNetworkError || isHttpError; }
};

// One request, to be asked each frame for its reply. Destroying it, or assigning another, cancels it.
class WebRequest {
public:
    WebRequest();
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    // Null until the request is done.
    const WebReply* reply() const;

private:
    friend class Web;
    struct Transfer;

    std::unique_ptr<Transfer> transfer_;
};

class Web {
public:
    Web() = default;
    // Trusts the certificates of this PEM file in place of the system's.
    explicit Web(std::filesystem::path trustedRoots) : trustedRoots_(std::move(trustedRoots)) {}

    [[nodiscard]] WebRequest send(const WebCall& call);

    // Advances every request in flight; called once a frame.
    void poll();
    bool busy() const;

private:
    friend class WebRequest;
    struct Session;

    std::filesystem::path trustedRoots_;
    std::shared_ptr<Session> session_;  // shared with the requests, which may outlive this object
};

}  // namespace orb
