// The bridge client and the request layer, against frames written out by hand.
#include "framework/events/event_dispatcher.hpp"
#include "framework/views/tips_view.hpp"
#include "online/eventbus/vertx_behaviour.hpp"
#include "online/online_test.hpp"
#include "online/requests/envelopes.hpp"
#include "online/tcp_peer.hpp"
#include "support/out_of_sockets.hpp"

namespace orb {
namespace {

using namespace testing;

// The smallest record that can travel as a payload; Note{"hi"} is written as {"text":"hi"}.
struct Note {
    std::string text;
    ORB_FIELDS(text)
};

// Sends a request from inside the reconnection event, as game code may do. Its tcp.hello frame
// marks on the wire where the client has finished setting up a connection, and count tells how
// many there have been.
struct ReconnectionListener : Object {
    ReconnectionListener() {
        EventDispatcher::instance().Regist(EventDef::Event_Reconnection, {this, &ReconnectionListener::onEvent});
    }
    void onEvent() {
        ++count;
        TcpManager::Instance()->Send("tcp.hello");
    }
    int count = 0;
};

// The address goes in as raw JSON, so the caller brings the quotes: null for a ping, "a" with its
// quotes for a channel.
std::string bareFrame(const std::string& type, const std::string& address) {
    return R"({"type":")" + type + R"(","address":)" + address +
           R"(,"replyAddress":null,"message":null,"failureCode":0,"body":null,"headers":null})";
}

// The body is itself JSON text, and writeRecord turns it into a quoted, escaped string inside msg.
std::string message(const std::string& address, const std::string& body) {
    return R"({"type":"message","address":")" + address + R"(","headers":{},"body":{"msg":)" + writeRecord(body) +
           R"(},"send":true})";
}

// Builds three layers: the frame, the envelope in its msg, and the record as text in the
// envelope's msg. Nothing is enciphered here, unlike in replies. The text is put in unescaped, so
// it must hold no quotes or backslashes.
std::string push(const std::string& address, const std::string& text) {
    return message(address, R"({"msg":"{\"text\":\")" + text + R"(\"}","time":1800000000000})");
}

class EventBus : public OnlineTest {
protected:
    // Uses peer and listener, which are members of this class and therefore already built when the
    // body runs. Each test starts with its first ping and tcp.hello already read.
    EventBus() {
        tcp().Init("127.0.0.1", peer.port(), "the-token", signKey);
        acceptConnection();
    }

    TcpManager& tcp() { return *TcpManager::Instance(); }

    // Returns the frames that came before the first ping and the listener's request.
    std::vector<std::string> acceptConnection() {
        // The count is compared with its earlier value since this also serves reconnections. The
        // client can find itself connected before accept() is called, because the system completes
        // connections to a listening socket by itself.
        const int before = listener.count;
        until([&] { return listener.count > before; });
        peer.accept();
        std::vector<std::string> early;
        // The first ping is consumed as the end mark. What came before it is returned, and the
        // listener's request has to be the very next frame.
        for (auto frame = nextFrame(); frame != bareFrame("ping", "null"); frame = nextFrame()) early.push_back(frame);
        EXPECT_THAT(nextFrame(), HasSubstr("tcp.hello"));
        return early;
    }

    // value() throws if the client has closed the connection, which ends the test at that point.
    std::string nextFrame() { return peer.readFrame().value(); }

    // Returns the reply address.
    std::string request(const Object& asker) {
        tcp().Send<Note, Note>(
            asker, "tcp.note", {"hi"}, [this](const Note& note) { heard.push_back(note.text); },
            [this](const std::string& error) { heard.push_back("error: " + error); });
        return readRecord<BridgeMsg>(nextFrame()).value().replyAddress.value();
    }

    // A register frame is expected on each call, even if the channel already has a handler. The
    // prefix tells apart handlers that hear the same push.
    void listen(const Object& subscriber, const std::string& channel, const std::string& prefix = {}) {
        tcp().Register<Note>(subscriber, channel, [this, prefix](const Note& n) { heard.push_back(prefix + n.text); });
        EXPECT_EQ(nextFrame(), bareFrame("register", '"' + channel + '"'));
    }

    // Frames are dispatched in order, so once a last request is answered all before it has been seen.
    void deliver(const std::vector<std::string>& incoming) {
        const std::string last = request(owner);
        for (const auto& frame : incoming) peer.writeFrame(frame);
        peer.writeFrame(R"({"type":"err","address":")" + last + R"(","message":"end"})");
        until([&] { return !heard.empty() && heard.back() == "error: end"; });
        heard.pop_back();
    }

    static std::string enciphered(const std::string& json) { return *Cryption(signKey).ConductEncryption(json); }

    TcpPeer peer;
    ReconnectionListener listener;
    std::vector<std::string> heard;
};

TEST_F(EventBus, WritesTheBridgesFrames) {
    const std::string tail = R"("headers":{"token":"the-token"}})";
    tcp().Send("tcp.note", Note{"hi"});
    // printf '{"text":"hi"}' | openssl enc -aes-128-ecb -K 30313233343536373839616263646566 -base64
    EXPECT_EQ(nextFrame(), R"({"type":"send","address":"tcp.note","replyAddress":null,"message":null,"failureCode":0,)"
                           R"("body":{"msg":"1rI+WzH+efRYjFVt9tdPOw=="},)" +
                               tail);
    tcp().Send("tcp.ready");
    // A send without a record carries an empty msg, not an enciphered empty object.
    EXPECT_THAT(nextFrame(), EndsWith(R"("body":{"msg":""},)" + tail));
    EXPECT_THAT(request(owner), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // The frame goes out although this address was never registered.
    tcp().Unregister("publish.x");
    EXPECT_EQ(nextFrame(), bareFrame("unregister", R"("publish.x")"));
}

// Every frame is delivered twice, and the second copy must find nobody waiting. A reply that
// cannot be read calls neither handler, yet it too uses up the request, so awaitedReplies() falls
// to 0 in all cases.
TEST_F(EventBus, EachReplyReachesAtMostOneHandlerOnce) {
    using Frame = std::function<std::string(const std::string&)>;
    const auto reply = [](std::string body) -> Frame { return [body](const auto& to) { return message(to, body); }; };
    const auto err = [](std::string rest) -> Frame {
        return [rest](const auto& to) { return R"({"type":"err","address":")" + to + R"(",)" + rest + "}"; };
    };
    // In the granted case TEXT fills the field text and the unknown member more is passed over. In
    // the failure with a body, the body's msg is reported instead of the frame's message.
    const struct {
        const char* what;
        Frame frame;
        std::vector<std::string> heard;
    } cases[] = {
        {"granted", reply(enciphered(R"({"status":"success","msg":"{\"TEXT\":\"yes\",\"more\":1}"})")), {"yes"}},
        {"refused", reply(enciphered(R"({"status":"fail","msg":"no NetError"})")), {"error: no NetError"}},
        {"no handler",
         err(R"("sourceAddress":"tcp.note","failureCode":-1,"failureType":"NO_HANDLERS","message":"nobody")"),
         {"error: nobody"}},
        {"failure with a body", err(R"("failureCode":2,"message":"no","body":{"msg":"this"})"), {"error: this"}},
        {"not enciphered", reply(R"({"status":"success","msg":"{}"})"), {}},
        {"not an envelope", reply(enciphered("[]")), {}},
        {"not the record", reply(enciphered(R"({"status":"success","msg":"{\"text\":1}"})")), {}},
    };
    for (const auto& c : cases) {
        const std::string frame = c.frame(request(owner));
        deliver({frame, frame});
        // Empties heard for the next case while comparing it.
        EXPECT_EQ(std::exchange(heard, {}), c.heard) << c.what;
        EXPECT_EQ(tcp().eventBus().awaitedReplies(), 0u) << c.what;
    }
}

// The good push comes last, so hearing it shows that the client outlived everything before it. A
// listener count still at 1 shows that it did so without reconnecting.
TEST_F(EventBus, SurvivesFramesThatMakeNoSense) {
    listen(owner, "a");
    deliver({"", "\xff\xfe", "[]", "{}", R"({"type":"pong"})", R"({"type":"err","message":"unknown_address"})",
             R"({"type":"message","address":"a"})", R"({"type":"message","body":{"msg":""}})", R"({"type":7})",
             message("a", "no envelope"), message("a", R"({"msg":"[]"})"), push("b", "stray"), push("a", "good")});
    EXPECT_THAT(heard, ElementsAre("good"));
    EXPECT_EQ(listener.count, 1);
}

// A second registration by the same owner replaces its first, while different owners share a
// channel.
TEST_F(EventBus, AnOwnerHasOneHandlerAChannelAndItsHandlersDieWithIt) {
    const Object second;
    auto mortal = std::make_unique<Object>();
    listen(owner, "a", "replaced ");
    listen(*mortal, "a", "dead ");
    listen(second, "a", "second ");
    listen(owner, "a", "first ");
    // The owner dies while this request is open, so the refusal delivered below must reach no
    // handler.
    const std::string orphaned = request(*mortal);
    mortal.reset();
    deliver({push("a", "x"), message(orphaned, enciphered(R"({"status":"fail"})"))});
    // The order counts here: the owner's handler runs before second's, although it was replaced
    // after second had registered.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("first x", "second x"));

    tcp().Unregister("a");
    // Takes the unregister frame off the wire; deliver() would otherwise read it as its own
    // request and find no reply address. Unregistering removes the handlers of both remaining
    // owners.
    nextFrame();
    deliver({push("a", "y")});
    EXPECT_THAT(heard, IsEmpty());
}

// Channel a was registered twice but is announced once after the reconnect, and both channels go
// out before the ping.
TEST_F(EventBus, AReconnectRegistersEveryAddressFirstAndFailsWhatWasAwaited) {
    listen(owner, "a");
    listen(owner, "a");
    listen(owner, "b");
    const std::string lost = request(owner);
    peer.hangUp();

    EXPECT_THAT(acceptConnection(), ElementsAre(bareFrame("register", R"("a")"), bareFrame("register", R"("b")")));
    // The lost request has already failed when the connection broke, so a late success under its
    // address must not be heard.
    deliver({message(lost, enciphered(R"({"status":"success","msg":"{}"})")), push("b", "again")});
    EXPECT_THAT(heard, ElementsAre("error: connection error or time out", "again"));
}

// The first ping is answered, the one at 10 seconds is not. At 19.9 seconds the request still
// waits; at 20 the missing pong ends the connection, fails the request and leads to a new one.
TEST_F(EventBus, PingsEveryTenSecondsAndReconnectsWhenAPongIsMissing) {
    deliver({R"({"type":"pong"})"});
    run(10);
    EXPECT_EQ(nextFrame(), bareFrame("ping", "null"));
    request(owner);
    run(9.9);
    EXPECT_THAT(heard, IsEmpty());
    run(0.1);
    EXPECT_THAT(heard, ElementsAre("error: connection error or time out"));
    acceptConnection();
}

TEST_F(EventBus, FailureCodeOneRestartsTheClientAndClosesTheSocket) {
    peer.writeFrame(R"({"type":"err","failureCode":1,"message":"bad token"})");
    until([&] { return starts == 2; });
    // An empty result means that the client has closed its end.
    EXPECT_EQ(peer.readFrame(), std::nullopt);

    // After the restart nobody is logged in, so neither the request nor the registration may be
    // kept. Both numbers are unsigned, so a sum of 0 means that each is 0.
    tcp().Send<Note, Note>(owner, "tcp.note", {}, {});
    tcp().Register<Note>(owner, "a", {});
    tcp().Send("tcp.ready");
    EXPECT_EQ(tcp().eventBus().awaitedReplies() + tcp().eventBus().registeredAddresses(), 0u) << "before a login";
}

TEST_F(EventBus, TheLogShowsNeitherTokenNorKey) {
    listen(owner, "publish.session.the-token");
    // The refusal carries both secrets, so they reach the error line of the log as well as the
    // channel line. The doubled braces are fmt's way to write a single one.
    const std::string refusal = fmt::format(R"({{"status":"fail","msg":"the-token {}"}})", signKey);
    deliver({push("publish.session.the-token", "the-token"), message(request(owner), enciphered(refusal))});
    EXPECT_THAT(log.text(), AllOf(HasSubstr("channel: publish.session.***, msg: "), HasSubstr("url: tcp.note, error: "),
                                  Not(HasSubstr("the-token")), Not(HasSubstr(signKey))));
}

TEST_F(EventBus, APaymentGoesToTheHostOnlyOnceItIsOrdered) {
    const auto pay = [&](const std::string& envelope) {
        SDKManager::Instance()->Pay("gold_1", "金币", "一袋", 600);
        // The order has to be read before deliver(), which takes the next frame for its own
        // request.
        const BridgeMsg frame = readRecord<BridgeMsg>(nextFrame()).value();
        EXPECT_EQ(frame.address, "tcp.preorder");
        EXPECT_EQ(frame.body->msg, enciphered(R"({"productId":"gold_1"})"));
        deliver({message(*frame.replyAddress, enciphered(envelope))});
    };
    pay(R"({"status":"fail"})");
    EXPECT_EQ(TipsView::Instance()->shown(), "下单失败，请稍后再试");
    pay(R"({"status":"success","msg":"{\"orderId\":\"o1\"}"})");
    // Two payments were asked for and only one call is listed, so the refused order never got to
    // the host.
    EXPECT_THAT(host.calls, ElementsAre("pay 'o1' 'gold_1' '金币' '一袋' 600"));
}

using Reconnecting = OnlineTest;

// With 5 retries allowed, failures 1 to 5 are followed by a new attempt directly and the sixth
// calls the hook with total 5. Once the hook has called reconnect, the next six run the same way
// and it gets 10.
TEST_F(Reconnecting, EverySixthFailureInARowPassesThroughTheRetryHook) {
    const TcpPeer refusing(false);
    auto& bus = root().spawn<VertxBehaviour>("bus");
    std::vector<int> totals;
    int failures = 0;
    bus.Connect("127.0.0.1", refusing.port(), 4096, 1, 5, [&](int total, const auto& reconnect) {
        totals.push_back(total);
        reconnect();
    });
    while (failures < 12) {
        EXPECT_EQ(totals.size(), failures / 6u);
        // A request made while the client is connecting fails together with that attempt, so
        // failures counts the attempts.
        bus.Request("a", {}, "", {owner, [&](const auto&, const auto&) { ++failures; }});
        until([&] { return bus.awaitedReplies() == 0; });
    }
    EXPECT_THAT(totals, ElementsAre(5, 10));
}

TEST_F(Reconnecting, ASocketThatCannotBeMadeIsTriedAgainOnceATimeOut) {
    TcpPeer peer;
    auto& bus = root().spawn<VertxBehaviour>("bus");
    // The address has to be numeric; a host name is turned down at once, and the same client can
    // then be given a proper one.
    EXPECT_EQ(bus.Connect("localhost", peer.port(), 4096, 1000, 1, {}), VertxBehaviour::ConnectResult::networkError);
    ASSERT_EQ(bus.Connect("127.0.0.1", peer.port(), 4096, 1000, 1, {}), VertxBehaviour::ConnectResult::ok);
    until([&] { return bus.isConnected(); });

    // Each failure asks again, so this counts the attempts.
    int attempts = 0;
    // A std::function, since the lambda has to call itself by name.
    std::function<void()> ask = [&] {
        bus.Request("a", {}, "", {owner, [&](const auto&, const auto&) { ++attempts, ask(); }});
    };
    ask();
    peer.accept();
    // Set before the peer hangs up, so that the very next attempt to make a socket fails.
    outOfSockets = true;
    peer.hangUp();
    until([&] { return attempts > 0; });
    frames(10);
    // A failed socket must wait for the time out and not be tried again on each frame. The count
    // is 1 after the hang-up, 2 one second later and 3 a second after that, when a socket can be
    // made again and the newest request stays open.
    EXPECT_EQ(attempts, 1);
    run(1);
    EXPECT_EQ(attempts, 2);
    outOfSockets = false;
    run(1);
    until([&] { return bus.isConnected(); });
    EXPECT_EQ(attempts, 3);
}

TEST_F(Reconnecting, AFirstSocketThatCannotBeMadeIsTriedAgainAndWhatCannotGoOutSaysSo) {
    TcpPeer peer;
    const ReconnectionListener listener;
    TcpManager& tcp = *TcpManager::Instance();
    std::vector<std::string> heard;
    const auto note = [&](const std::string& error) { heard.push_back(error); };
    tcp.Send("tcp.early", Note{}, note);

    // Only the socket made inside Init fails; the attempt ten seconds later finds sockets
    // available again.
    outOfSockets = true;
    tcp.Init("127.0.0.1", peer.port(), "the-token", signKey);
    outOfSockets = false;
    // The request and the send made meanwhile both report an error, but the registration is kept
    // and goes out once connected.
    tcp.Send<Note, Note>(owner, "tcp.note", {}, {}, note);
    tcp.Register<Note>(owner, "a", {});
    tcp.Send("tcp.meanwhile", Note{}, note);
    run(9.9);
    EXPECT_FALSE(peer.hasCaller());
    run(0.1);
    // Bounded by real time, so that a missing second connection fails the assertion below with its
    // message and does not hang the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    until([&] { return listener.count == 1 || std::chrono::steady_clock::now() > giveUp; });
    ASSERT_EQ(listener.count, 1) << "the second attempt connects";
    EXPECT_THAT(heard, ElementsAre("the event bus is not started", "connection error or time out",
                                   "connection error or time out"));

    peer.accept();
    EXPECT_EQ(peer.readFrame(), bareFrame("register", R"("a")"));
    EXPECT_EQ(peer.readFrame(), bareFrame("ping", "null"));
    EXPECT_THAT(peer.readFrame().value(), HasSubstr("tcp.hello"));
    tcp.Send("tcp.now", Note{}, note);
    EXPECT_THAT(peer.readFrame().value(), HasSubstr("tcp.now"));

    // A key the cipher cannot use does not stop Init; the error comes from the send, as the fourth
    // entry after the three above.
    tcp.Init("127.0.0.1", peer.port(), "the-token", "not a key");
    tcp.Send("tcp.unreadable", Note{}, note);
    EXPECT_THAT(heard, ElementsAre("the event bus is not started", "connection error or time out",
                                   "connection error or time out", "the record cannot be enciphered"));
}

}  // namespace
}  // namespace orb
