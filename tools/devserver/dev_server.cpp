/*
 * Puts the whole server together in one object and drives it from poll. An HTTP call is tried as a
 * payment, then by the outside services, and goes to the login gate if neither takes it. A
 * successful login tells the client the TCP port of the bridge. The constructor first learns the
 * real ports from the listeners, and only then writes the settings file from which a client finds
 * the server.
 */
#include "devserver/dev_server.hpp"

#include "devserver/core/record_file.hpp"
#include "devserver/core/tables.hpp"
#include "devserver/lobby/accounts.hpp"
#include "devserver/lobby/services.hpp"
#include "devserver/match/battle_rules.hpp"
#include "devserver/match/match_service.hpp"
#include "devserver/net/bridge.hpp"
#include "devserver/net/login_gate.hpp"
#include "devserver/net/outside_services.hpp"
#include "devserver/tour/tour_service.hpp"

namespace orb::dev {
namespace {

// Both the settings file and the routing in answer use this path, so they cannot drift apart.
constexpr char payPath[] = "/pay";

struct PaymentReport {
    std::string orderId;
    ORB_FIELDS(orderId)
};

// The field names become the keys of the settings file. What writeClientSettings does not set,
// such as the timeout, keeps the default given here.
struct ClientSettings {
    struct Host {
        std::string versionUrl, payUrl;
        int appId = 1, subAppId = 1;
        bool checkAudit = false;
        std::string auditTime;
        ORB_FIELDS(versionUrl, payUrl, appId, subAppId, checkAudit, auditTime)
    };

    std::string httpUrl;
    int httpTimeout = 10;
    std::string handshakeKey, localKey, realNameUrl, geoUrl, deviceId;
    bool testButtons = false;
    Host host;
    ORB_FIELDS(httpUrl, httpTimeout, handshakeKey, localKey, realNameUrl, geoUrl, deviceId, testButtons, host)
};

// The addresses are on the loopback interface, so the settings serve a client on the same machine.
// The port in the options must already be the real one.
void writeClientSettings(const Options& options, const Installation& keys) {
    const std::string site = "http://127.0.0.1:" + std::to_string(options.httpPort);
    saveRecord(options.settingsFile, ClientSettings{.httpUrl = site + "/",
                                                    .handshakeKey = keys.handshakeKey,
                                                    .localKey = keys.localKey,
                                                    .realNameUrl = site + OutsideServices::realNamePath,
                                                    .geoUrl = site + OutsideServices::geoPath,
                                                    .testButtons = options.testButtons,
                                                    .host = {site + OutsideServices::versionPath, site + payPath}});
}

}  // namespace

// Members are built in the order in which they stand, and most take something from those above:
// the hub needs the tables, the services need the hub, and the gate needs the sessions and a key.
// Moving one up could hand it something not yet built.
struct DevServer::Inside {
    Options options;
    Installation keys = Installation::open(options.dataDir, options.now);
    Tables tables = Tables::load(options.tablesDir);
    Hub hub{tables, options.dataDir, options.seed, options.now};
    MatchService matches{hub, options.match};
    TourService tours{hub, matches};
    Sessions sessions{hub, options.dataDir};
    Bridge bridge{hub, sessions, options.tcpPort};
    // The bound address stays good because Inside lives behind a unique_ptr and does not move with
    // the DevServer.
    LoginGate gate{sessions, keys.handshakeKey, std::bind_front(&Inside::login, this)};
    OutsideServices outside{hub, keys, options.realName};
    HttpFront http{options.httpPort};
    Player* lastPlayer = nullptr;

    explicit Inside(Options given) : options(std::move(given)) {}

    LoginResp login(const LoginReq& request, const std::string& platformUser) {
        // Apart from the constructor, this is where the periods move on, so a server left running
        // shows a new activity or season from the next login. The hub refers to these same tables
        // and sees the change at once.
        tables.moveTimes(keys.firstRun, hub.now());
        LoginResp reply = logIn(hub, request, platformUser);
        // A refused login goes back as it is, with no TCP address, and leaves lastPlayer alone.
        if (reply.status != 0) return reply;
        lastPlayer = hub.findPlayer(reply.playerId);
        reply.rules = dailyRules(hub.now());
        reply.tcpServer = "127.0.0.1";
        reply.tcpPort = options.tcpPort;
        return reply;
    }

    HttpAnswer answer(const HttpCall& call) {
        if (call.path == payPath) {
            const auto report = readRecord<PaymentReport>(call.body);
            // A report that cannot be read and an order that cannot be completed get the same
            // answer, 404.
            return report && completeOrder(hub, report->orderId) ? HttpAnswer{200, "{}"} : HttpAnswer{404, ""};
        }
        if (auto answered = outside.answer(call)) return *answered;
        return gate.answer(call);
    }
};

DevServer::DevServer(Options given) : inside_(std::make_unique<Inside>(std::move(given))) {
    Options& options = inside_->options;
    // The ports asked for give way to those the listeners report. The settings file and every
    // login reply take them from here.
    options.httpPort = inside_->http.port();
    options.tcpPort = inside_->bridge.port();
    if (options.settingsFile.empty()) options.settingsFile = options.dataDir / "settings.json";
    inside_->tables.moveTimes(inside_->keys.firstRun, options.now);
    serveLobby(inside_->hub);
    // This comes last because it needs the HTTP port and the file path that are settled above.
    writeClientSettings(options, inside_->keys);
}

// Defined here, where Inside is complete, as its unique_ptr requires for deletion.
DevServer::~DevServer() = default;

void DevServer::poll(std::int64_t now) {
    inside_->options.now = now;
    // The hub goes first, so that the calls answered below already see the new time.
    inside_->hub.poll(now);
    inside_->http.poll([this](const HttpCall& call) { return inside_->answer(call); });
    inside_->bridge.poll();
}

const Options& DevServer::options() const {
    return inside_->options;
}

Hub& DevServer::hub() {
    return inside_->hub;
}

MatchService& DevServer::matches() {
    return inside_->matches;
}

// Set by a successful login, so calling this any earlier throws.
Player& DevServer::lastPlayer() {
    if (!inside_->lastPlayer) throw std::logic_error("nobody has logged in");
    return *inside_->lastPlayer;
}

void DevServer::commit(Player& player) {
    inside_->hub.commit(player);
}

void DevServer::endSessions(const Player& player) {
    inside_->sessions.end(player.id);
}

void DevServer::spoil(BadLine* line) {
    inside_->bridge.spoil(line);
}

// Concerns the bridge alone: answers over HTTP, the login among them, are not held back by this.
void DevServer::answerLate(const std::string& address, std::int64_t millis) {
    inside_->bridge.answerLate(address, millis);
}

void DevServer::cutConnections() {
    inside_->bridge.cutConnections();
}

std::vector<std::string> DevServer::registrations() const {
    return inside_->bridge.registrations();
}

}  // namespace orb::dev
