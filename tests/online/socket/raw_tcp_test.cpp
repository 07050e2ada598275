/*
 * Checks the client's socket against a real loopback peer. Frames are a four-byte length, highest
 * byte first, followed by the body, and everything the socket has to tell comes out of TryGet as a
 * message: the connect, a body or an error. Most tests start from a Connection, which has already
 * taken the connect message, so what they read next belongs to their own case. They also pin how
 * often an error is told: once, and after the frames that arrived whole.
 */
#include "online/socket/raw_tcp.hpp"

#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "online/tcp_peer.hpp"

namespace orb {
namespace {

using testing::HasSubstr;

constexpr int bufferSize = 4096;
// Longer than any test may take: a close that waited for it would show as a hang.
constexpr int never = 3'600'000;

// Spins without a limit, so a message that never comes shows as a hang.
RawTCP::Message next(RawTCP& tcp) {
    RawTCP::Message msg;
    while (!tcp.TryGet(msg)) std::this_thread::yield();
    return msg;
}

// Looks once without waiting, and takes the message if there is one. It proves only that nothing
// is queued at this moment.
bool isQuiet(RawTCP& tcp) {
    RawTCP::Message msg;
    return !tcp.TryGet(msg);
}

std::string longBody() {
    std::string body(100'000, '\0');
    // The pattern repeats every 251 bytes, which does not divide the buffer size of 4096. A lost
    // or doubled buffer would shift it by 80 and be noticed.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i % 251);
    return body;
}

struct Connection {
    // The peer is declared before the socket, so its port is known by now, and it is destroyed
    // after it.
    explicit Connection(int timeout = never) : tcp("127.0.0.1", peer.port(), bufferSize, timeout) {
        peer.accept();
        EXPECT_TRUE(next(tcp).connectFlag);
        EXPECT_TRUE(tcp.connected());
    }

    TcpPeer peer;
    RawTCP tcp;
};

TEST(RawTCP, WritesFramesInOrderFromBeforeTheConnectAndSkipsEmptyOnes) {
    TcpPeer peer;
    RawTCP tcp("127.0.0.1", peer.port(), bufferSize, never);
    tcp.SendAsync("first");
    // Sends nothing at all: the peer finds the long body straight after "first".
    tcp.SendAsync("");
    tcp.SendAsync(longBody());
    peer.accept();
    EXPECT_TRUE(next(tcp).connectFlag);
    tcp.SendAsync(RawTCP::Message{.bytes = "last"});

    EXPECT_EQ(peer.readFrame(), "first");
    EXPECT_TRUE(peer.readFrame() == longBody());
    EXPECT_EQ(peer.readFrame(), "last");
}

TEST(RawTCP, ReadsFramesHoweverTheyAreSplitOrJoined) {
    Connection c;
    const std::string stream = TcpPeer::head(3) + "one" + TcpPeer::head(0) + TcpPeer::head(3) + "two";
    // One byte per write, so a length can arrive in pieces as well as a body. An empty frame,
    // unlike an empty send, does yield a message.
    for (const char& byte : stream) c.peer.write({&byte, 1});
    c.peer.write(stream + TcpPeer::head(longBody().size()) + longBody() + stream);

    for (const std::string& body :
         std::vector<std::string>{"one", "", "two", "one", "", "two", longBody(), "one", "", "two"}) {
        const RawTCP::Message msg = next(c.tcp);
        EXPECT_TRUE(msg.isSuccess() && !msg.connectFlag && msg.bytes == body) << body.size();
    }
}

TEST(RawTCP, ABrokenStreamGivesOneErrorAfterTheFramesThatCameWhole) {
    // Read as a signed number, 0xffffffff is -1. In the last two cases the peer stays on the line,
    // so the client has to end the connection by itself.
    const struct {
        const char* what;
        std::string bytes;
        bool hangUp;
    } cases[] = {
        {"closed between frames", "", true},
        {"closed inside a length", std::string(2, '\0'), true},
        {"closed inside a body", TcpPeer::head(RawTCP::maxFrameSize) + "abc", true},
        {"negative length", TcpPeer::head(0xffffffff), false},
        {"length above the limit", TcpPeer::head(RawTCP::maxFrameSize + 1), false},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.what);
        Connection c;
        c.peer.writeFrame("whole");
        c.peer.write(broken.bytes);
        if (broken.hangUp) c.peer.hangUp();

        EXPECT_EQ(next(c.tcp).bytes, "whole");
        EXPECT_FALSE(next(c.tcp).isSuccess());
        // After a broken stream the socket is in none of these three states; `closed` is kept for
        // other endings.
        EXPECT_FALSE(c.tcp.connected() || c.tcp.connecting() || c.tcp.closed());
        if (!broken.hangUp) {
            // This read returns empty only when the client has hung up.
            EXPECT_EQ(c.peer.readFrame(), std::nullopt);
        }
        EXPECT_TRUE(isQuiet(c.tcp));
    }
}

TEST(RawTCP, WritingToAClosedSocketIsAnErrorAndNoSignal) {
    // The hang-up races with the writes, so many rounds are needed to meet it at different points.
    // A SIGPIPE would end the whole test process.
    for (int attempt = 0; attempt < 50; ++attempt) {
        Connection c;
        for (int i = 0; i < 3; ++i) c.tcp.SendAsync(std::string(50'000, 'x'));
        c.peer.hangUp();
        EXPECT_FALSE(next(c.tcp).isSuccess());
        EXPECT_TRUE(isQuiet(c.tcp));
    }
}

TEST(RawTCP, APeerThatStopsReadingEndsInTheSendTimeOut) {
    Connection c(1000);
    // Sixteen megabytes are meant to overfill the socket buffers of both ends, so the send stalls
    // until its limit of 1000 ms and fails with EAGAIN.
    c.tcp.SendAsync(std::string(16 << 20, 'x'));
    EXPECT_THAT(next(c.tcp).err.value(), HasSubstr("errCode: " + std::to_string(EAGAIN)));
}

TEST(RawTCP, AfterACloseNothingIsWrittenOrReported) {
    Connection c;
    c.tcp.CloseAsync();
    c.tcp.SendAsync("late");
    EXPECT_EQ(c.peer.readFrame(), std::nullopt);
    EXPECT_TRUE(isQuiet(c.tcp));
}

TEST(RawTCP, AnUnusableAddressIsClosedAtOnceWithOneError) {
    // A host name is not accepted in place of a numeric address, and ports must lie within 0 to
    // 65535.
    const std::pair<const char*, int> cases[] = {{"localhost", 80}, {"", 80}, {"127.0.0.1", -1}, {"127.0.0.1", 65536}};
    for (const auto& [host, port] : cases) {
        RawTCP tcp(host, port, bufferSize, never);
        EXPECT_TRUE(tcp.closed()) << host << port;
        EXPECT_FALSE(next(tcp).isSuccess());
        EXPECT_TRUE(isQuiet(tcp));
    }
}

TEST(RawTCP, ARefusedConnectEndsAsATimeOut) {
    const TcpPeer refusing(false);
    // The limit is in milliseconds: 50 is reported as 0.05 seconds. The refusal itself is not what
    // gets reported.
    RawTCP tcp("127.0.0.1", refusing.port(), bufferSize, 50);
    EXPECT_EQ(next(tcp).err, "Socket: 建立连接超时, TimeOut = 0.05秒");
    EXPECT_TRUE(tcp.closed());
}

TEST(RawTCP, DestroyedInAnyStateLeavesNoSocketBehind) {
    // Listing the directory opens a descriptor too, but it does so in both counts and cancels out.
    const auto openDescriptors = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto before = openDescriptors();
    for (int round = 0; round < 30; ++round) {
        const TcpPeer refusing(false), accepting;
        const RawTCP waitingOutTheTimeOut("127.0.0.1", refusing.port(), bufferSize, never);
        Connection idle, reading, writing;
        // Announces 100 bytes and sends four, which leaves the reader waiting in the middle of a
        // body.
        reading.peer.write(TcpPeer::head(100) + "half");
        writing.tcp.SendAsync(std::string(1 << 20, 'x'));
        const RawTCP justMade("127.0.0.1", accepting.port(), bufferSize, never);
    }
    while (openDescriptors() > before) std::this_thread::yield();
}

}  // namespace
}  // namespace orb
