#include "devserver/net/http_front.hpp"

#include <future>
#include <utility>

#include <fmt/format.h>
#include <httplib.h>

namespace orb::dev {
namespace {

const HttpAnswer closing{503, ""};

struct WaitingCall {
    HttpCall call;
    std::promise<HttpAnswer> answer;
};

}  // namespace

struct HttpFront::Inside {
    httplib::Server server;
    std::thread listener;
    int port = 0;

    std::mutex lock;
    std::vector<WaitingCall> waiting;
    bool stopping = false;

    HttpAnswer handOver(HttpCall call) {
        std::unique_lock held(lock);
        if (stopping) return closing;
        auto answer = waiting.emplace_back(WaitingCall{std::move(call), {}}).answer.get_future();
        held.unlock();
        return answer.get();
    }

    std::vector<WaitingCall> takeWaiting(bool last) {
        const std::lock_guard held(lock);
        stopping = last;
        return std::exchange(waiting, {});
    }
};

HttpFront::HttpFront(int port) : inside_(std::make_unique<Inside>()) {
    auto& server = inside_->server;
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        const HttpAnswer answer = inside_->handOver({request.path, request.get_header_value("token"), request.body});
        response.status = answer.status;
        response.set_content(answer.body, "text/plain; charset=utf-8");
    };
    server.Get(".*", handler).Post(".*", handler);
    server.new_task_queue = [] { return new httplib::ThreadPool(4); };
    server.set_payload_max_length(64 * 1024);
    server.set_tcp_nodelay(true);
    // An idle connection would hold its thread, and so the destructor, for seconds.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    // The default options would let two servers share a port.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const char* host = "127.0.0.1";
    inside_->port = port == 0 ? server.bind_to_any_port(host) : server.bind_to_port(host, port) ? port : -1;
    if (inside_->port < 0) throw std::runtime_error(fmt::format("cannot listen on HTTP port {}", port));
    inside_->listener = std::thread([&server] { server.listen_after_bind(); });
    // A stop that comes before this would be lost.
    while (!server.is_running()) std::this_thread::yield();
}

HttpFront::~HttpFront() {
    for (auto& waiting : inside_->takeWaiting(true)) waiting.answer.set_value(closing);
    inside_->server.stop();
    inside_->listener.join();
}

int HttpFront::port() const {
    return inside_->port;
}

void HttpFront::poll(const std::function<HttpAnswer(const HttpCall&)>& answer) {
    for (auto& waiting : inside_->takeWaiting(false)) waiting.answer.set_value(answer(waiting.call));
}

}  // namespace orb::dev
