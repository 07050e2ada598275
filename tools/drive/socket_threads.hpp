// Frames on a stepped clock pass far quicker than threads are scheduled. Waiting for the socket's threads to fall
// asleep gives the line the same delay, in frames, on a busy machine as on an idle one.
#pragma once

#include <vector>

namespace orb::drive {

class SocketThreads {
public:
    SocketThreads();
    SocketThreads(const SocketThreads&) = delete;
    SocketThreads& operator=(const SocketThreads&) = delete;
    ~SocketThreads();

    void waitUntilAsleep();

private:
    bool anyAwake();
    void list();

    int taskDir_;
    unsigned long linksAtListing_ = 0;  // follows the number of threads
    std::vector<int> statFiles_;
};

}  // namespace orb::drive
