/*
 * Runs a framed TCP connection on background threads and lets the owner poll for results. The
 * constructor opens the socket and starts a detached thread, which connects, starts a reader and a
 * writer, waits for the connection to end and then cleans up. Bytes to send pass through `inMsg`
 * to the writer; frames, the connect notice and errors pass through `outMsg` to `TryGet`. Each
 * frame is a 4-byte length in network order followed by the body. The state in `connect` steers
 * all of it: it changes only under its lock, and both workers watch it to know when to stop.
 */
#include "online/socket/raw_tcp.hpp"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fmt/chrono.h>

#include "online/socket/stream_socket.hpp"

namespace orb {
namespace {

constexpr std::size_t chunkSize = 16384;
constexpr std::size_t headSize = sizeof(std::uint32_t);

std::string describe(const std::exception& failure) {
    const std::string time = fmt::format("{:%F %T}", fmt::localtime(std::time(nullptr)));
    // Only a system error carries a number, so the `errCode` line appears for that type alone.
    if (const auto* socketError = dynamic_cast<const std::system_error*>(&failure)) {
        return fmt::format("msg :{0}\nerrCode: {1}\nstacktrace: {2}\ntime: {3}", failure.what(),
                           socketError->code().value(), "", time);
    }
    return fmt::format("msg: {0}\nstacktrace: {1}\ntime: {2}", failure.what(), "", time);
}

}  // namespace

// What the four threads share. The receive queue's lock may be taken under the state lock; no other two are ever held
// together.
class RawTCP::Link : public std::enable_shared_from_this<Link> {
public:
    explicit Link(int timeoutMillisec) : TIMEOUT_MILLISEC(timeoutMillisec) {}

    void start(const std::string& host, int port, int buffSize);
    void queue(std::string bytes);
    bool take(Message& msg);
    void close();
    ConnectState state() const { return connect.state; }

private:
    enum class ReadState { ReadHead = 0, ReadBody = 1 };

    struct ConnectObj {
        std::mutex lock;
        std::condition_variable changed;
        // Atomic, so that it can be read without the lock. Changes are still made under the lock,
        // or the thread waiting on `changed` could miss one.
        std::atomic<ConnectState> state = ConnectState::ToConnect;
    };

    template <class Item>
    struct Queue {
        std::mutex lock;
        std::deque<Item> items;
    };

    // Covers connecting as well as connected; the two remaining states are endings that are never
    // left.
    bool isOpen() const { return state() == ConnectState::ToConnect || state() == ConnectState::Connected; }
    bool isConnected() const { return state() == ConnectState::Connected; }

    void connectThread();
    bool establish();
    void reportingFailure(void (Link::*loop)());
    void readLoop();
    void writeLoop();
    void Output(Message msg);
    void OutputErr(const std::exception& failure);

    const std::chrono::milliseconds TIMEOUT_MILLISEC;
    StreamSocket socket;
    ConnectObj connect;
    Queue<std::string> inMsg;
    // Waits on the lock of `inMsg`, though its condition also depends on the connection state.
    // Whoever ends the connection must therefore see that the writer is woken.
    std::condition_variable writerWanted;
    Queue<Message> outMsg;
};

void RawTCP::Link::start(const std::string& host, int port, int buffSize) {
    try {
        socket.open(host, port, buffSize, TIMEOUT_MILLISEC);
        // The shared pointer given to the thread keeps the link alive after its RawTCP has gone.
        // The workers get a bare `this`, which is enough because this thread joins them before it
        // ends.
        std::thread thread(&Link::connectThread, shared_from_this());
        // Named before `detach`, while the handle is certain to be valid even if the thread has
        // already finished.
        pthread_setname_np(thread.native_handle(), threadName);
        thread.detach();
    } catch (const std::exception& failure) {
        OutputErr(failure);
    }
}

void RawTCP::Link::queue(std::string bytes) {
    // Bytes queued while still connecting wait for the writer to start. An empty text is dropped,
    // so no frame of length 0 is sent.
    if (bytes.empty() || !isOpen()) return;
    const std::lock_guard lock(inMsg.lock);
    inMsg.items.push_back(std::move(bytes));
    writerWanted.notify_one();
}

bool RawTCP::Link::take(Message& msg) {
    // Reset first, so the caller never sees the previous message when there is none. Messages
    // queued before a close can still be taken after it.
    msg = {};
    const std::lock_guard lock(outMsg.lock);
    if (outMsg.items.empty()) return false;
    msg = std::move(outMsg.items.front());
    outMsg.items.pop_front();
    return true;
}

void RawTCP::Link::close() {
    const std::lock_guard lock(connect.lock);
    if (!isOpen()) return;
    // The state changes before the connect is aborted, so `establish` finds the link no longer
    // open and reports no time-out. A second close returns above.
    connect.state = ConnectState::ToClose;
    socket.abortConnect();
    connect.changed.notify_all();
}

void RawTCP::Link::connectThread() {
    pthread_setname_np(pthread_self(), threadName);  // in time for the two workers to inherit it
    if (establish()) {
        std::jthread reader, writer;
        try {
            reader = std::jthread(&Link::reportingFailure, this, &Link::readLoop);
            writer = std::jthread(&Link::reportingFailure, this, &Link::writeLoop);
        } catch (const std::exception& failure) {
            // If only the writer failed to start, this ends the connected state, so the wait below
            // returns and the reader is stopped as usual.
            OutputErr(failure);
        }
        {
            std::unique_lock lock(connect.lock);
            connect.changed.wait(lock, [this] { return !isConnected(); });
        }
        // Releases a worker that is blocked in a receive or send; the state change alone would not
        // reach it there.
        socket.shutDown();
        // With this lock held, the writer is either already waiting or has yet to test the state,
        // so the wake-up cannot fall between its test and its wait. The guard is destroyed before
        // the two threads declared earlier, so it is released before they are joined.
        const std::lock_guard lock(inMsg.lock);
        writerWanted.notify_one();
    }
    // Only now that both workers have ended may the system reuse the descriptor.
    socket.close();
}

bool RawTCP::Link::establish() {
    const auto deadline = std::chrono::steady_clock::now() + TIMEOUT_MILLISEC;
    const bool succeeded = socket.connect(deadline);

    std::unique_lock lock(connect.lock);
    // A connect that fails early is not reported early: the thread sits out the rest of the
    // time-out, unless a close ends the wait.
    if (!succeeded) connect.changed.wait_until(lock, deadline, [this] { return !isOpen(); });
    // A close during the attempt wins even over a connect that succeeded, and leaves no message.
    if (!isOpen()) return false;
    connect.state = succeeded ? ConnectState::Connected : ConnectState::Closed;
    if (succeeded) {
        // Queued before the workers exist, so the connect notice comes ahead of any received
        // frame.
        Output({.connectFlag = true});
    } else {
        // Dividing by 1000.0 keeps fractions: 10000 ms gives 10 seconds, 1500 gives 1.5.
        Output({.err = fmt::format("Socket: 建立连接超时, TimeOut = {0}秒", TIMEOUT_MILLISEC.count() / 1000.0)});
    }
    return succeeded;
}

void RawTCP::Link::reportingFailure(void (Link::*loop)()) {
    try {
        (this->*loop)();
    } catch (const std::exception& failure) {
        OutputErr(failure);
    }
}

void RawTCP::Link::readLoop() {
    std::string buffer;
    ReadState phase = ReadState::ReadHead;
    std::size_t wanted = headSize;
    while (isConnected()) {
        // A chunk at a time, so that a false length costs no memory until its bytes really come.
        const std::size_t filled = buffer.size();
        // For a body of 40000 bytes the buffer grows to 16384, 32768 and 40000, and the first two
        // passes end at the `continue` below.
        buffer.resize(std::min(wanted, filled + chunkSize));
        socket.receive(std::span(buffer).subspan(filled));
        if (buffer.size() < wanted) continue;

        if (phase == ReadState::ReadHead) {
            std::uint32_t head = 0;
            std::memcpy(&head, buffer.data(), headSize);
            wanted = ntohl(head);
            // The length is read as unsigned, so one with the sign bit set becomes at least
            // 2147483648 and a single comparison covers both cases.
            if (wanted > maxFrameSize) throw std::runtime_error("the frame length is negative or too great");
            phase = ReadState::ReadBody;
        } else {
            Output({.bytes = buffer});
            wanted = headSize;
            phase = ReadState::ReadHead;
        }
        buffer.clear();
    }
}

void RawTCP::Link::writeLoop() {
    std::string buffer;
    buffer.reserve(chunkSize);
    while (true) {
        std::unique_lock lock(inMsg.lock);
        writerWanted.wait(lock, [this] { return !isConnected() || !inMsg.items.empty(); });
        // Tested before the queue, so what is still unsent when the connection ends is discarded.
        if (!isConnected()) return;
        const std::string body = std::move(inMsg.items.front());
        inMsg.items.pop_front();
        // Released before sending, so a slow line does not hold up callers of `queue`.
        lock.unlock();

        const std::uint32_t head = htonl(static_cast<std::uint32_t>(body.size()));
        // Head and body go out in one call: a body of 5 bytes becomes 00 00 00 05 and then the 5
        // bytes.
        buffer.assign(reinterpret_cast<const char*>(&head), headSize).append(body);
        socket.send(buffer);
    }
}

void RawTCP::Link::Output(Message msg) {
    const std::lock_guard lock(outMsg.lock);
    outMsg.items.push_back(std::move(msg));
}

// The first failure ends the connection; those that follow from it, or from a requested close, are not news.
void RawTCP::Link::OutputErr(const std::exception& failure) {
    const std::lock_guard lock(connect.lock);
    if (!isOpen()) return;
    // The first case wakes the connecting thread to shut down and join the workers. The second
    // comes from `start`, where no thread is running that would have to clean up.
    connect.state = isConnected() ? ConnectState::ToClose : ConnectState::Closed;
    Output({.err = describe(failure)});
    connect.changed.notify_all();
}

RawTCP::RawTCP(const std::string& host, int port, int buffSize, int timeoutMillisec)
    : link_(std::make_shared<Link>(timeoutMillisec)) {
    // A failure to open does not throw from here; it arrives as an error message through `TryGet`.
    link_->start(host, port, buffSize);
}

RawTCP::~RawTCP() {
    // Does not wait for the threads; they finish on their own and release the link last.
    CloseAsync();
}

void RawTCP::SendAsync(std::string bytes) {
    link_->queue(std::move(bytes));
}

bool RawTCP::TryGet(Message& msg) {
    return link_->take(msg);
}

void RawTCP::CloseAsync() {
    link_->close();
}

bool RawTCP::connecting() const {
    return link_->state() == ConnectState::ToConnect;
}

bool RawTCP::connected() const {
    return link_->state() == ConnectState::Connected;
}

bool RawTCP::closed() const {
    return link_->state() == ConnectState::Closed;
}

}  // namespace orb
