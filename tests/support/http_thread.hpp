// Runs an HTTP server, whose routes the test has set, on a free loopback port for as long as it lives.
#pragma once

#include <thread>

#include <httplib.h>

namespace orb {

class HttpThread {
public:
    explicit HttpThread(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        server.set_keep_alive_max_count(1);
        server.new_task_queue = [] { return new httplib::ThreadPool(2); };
        thread_ = std::thread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpThread() {
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& origin = "http://127.0.0.1") const {
        return origin + ":" + std::to_string(port_) + "/";
    }

private:
    httplib::Server& server_;
    int port_;
    std::thread thread_;
};

}  // namespace orb
