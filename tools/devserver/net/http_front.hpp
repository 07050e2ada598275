// The HTTP listener. Its threads only take requests in and wait: each is answered in `poll`, on the caller's thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace orb::dev {

struct HttpCall {
    std::string path;
    std::string token;
    std::string body;
};

struct HttpAnswer {
    int status = 200;
    std::string body;
};

class HttpFront {
public:
    explicit HttpFront(int port);
    ~HttpFront();

    int port() const;
    void poll(const std::function<HttpAnswer(const HttpCall&)>& answer);

private:
    struct Inside;
    std::unique_ptr<Inside> inside_;
};

}  // namespace orb::dev
