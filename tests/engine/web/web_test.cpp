/*
 * Runs the web client against HTTP and HTTPS servers started by the tests and checks how each call
 * ends: with a reply, an HTTP error or a network error. Most calls go through fetch, which sends
 * one and polls the client until the reply is there. Routes are set before an HttpThread runs the
 * server, and the server is declared first so that it is destroyed after the thread object.
 */
#include "engine/web/web.hpp"

#include <future>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/http_thread.hpp"
#include "support/temp_dir.hpp"

namespace orb {
namespace {

using testing::HasSubstr;
using In = const httplib::Request&;
using Out = httplib::Response&;

// Polls on the calling thread, with no time limit of its own, then expects the client to be idle.
// The reply is returned by value because the request ends with this function.
WebReply fetch(Web& web, const WebCall& call) {
    const WebRequest request = web.send(call);
    while (!request.reply()) {
        web.poll();
        std::this_thread::yield();
    }
    EXPECT_FALSE(web.busy());
    return *request.reply();
}

TEST(Web, PostsRawBodiesWithHeaders) {
    httplib::Server server;
    server.Post("/echo", [](In in, Out out) { out.body = in.get_header_value("token") + in.body; });
    const HttpThread running(server);
    Web web;

    // The length is spelled out because the text holds a NUL: four single bytes and a three-byte
    // UTF-8 character make 7.
    const std::string body("a\0&=星", 7);
    const WebReply reply = fetch(web, {running.url() + "echo", body, {{"token", "t1"}}});
    EXPECT_EQ(reply.statusCode, 200);
    EXPECT_EQ(reply.body, "t1" + body);
    EXPECT_FALSE(fetch(web, {running.url() + "echo", "", {{"token", ""}}}).failed());
    EXPECT_TRUE(fetch(web, {running.url() + "echo", "", {{"token", "t\r\nEvil: 1"}}}).isNetworkError);
}

TEST(Web, TellsHttpErrorsFromNetworkErrorsAndSpeaksOnlyHttp) {
    httplib::Server server;
    server.Get("/here", [](In, Out out) { out.body = "found"; });
    server.Get("/moved", [](In, Out out) { out.set_redirect("/here"); });
    server.Get("/to-file", [](In, Out out) { out.set_redirect("file:///etc/passwd"); });
    const HttpThread running(server);
    Web web;

    EXPECT_EQ(fetch(web, {running.url() + "moved"}).body, "found");
    const WebReply missing = fetch(web, {running.url() + "missing"});
    EXPECT_TRUE(missing.isHttpError && !missing.isNetworkError && missing.statusCode == 404);
    for (const std::string url : {"", "http://127.0.0.1:1/", "file:///etc/passwd"}) {
        EXPECT_TRUE(fetch(web, {url}).isNetworkError) << url;
    }
    EXPECT_EQ(fetch(web, {"api/open"}).error, "Not a web address");
    // The first address is plain HTTP, so this checks that the rule on schemes also holds for a
    // redirect's target.
    EXPECT_TRUE(fetch(web, {running.url() + "to-file"}).isNetworkError);
}

TEST(Web, ASilentServerEndsInATimeOutOrACancellation) {
    std::promise<void> testOver;
    httplib::Server server;
    // The future is shared because the handler must be copyable and may wait for several requests
    // at once.
    server.Get("/", [over = testOver.get_future().share()](In, Out) { over.wait(); });
    const HttpThread running(server);
    auto web = std::make_unique<Web>();

    EXPECT_TRUE(fetch(*web, {.url = running.url(), .timeoutSeconds = 0.05f}).isNetworkError);

    WebRequest request = web->send({running.url()});
    web->poll();
    EXPECT_TRUE(web->busy());
    // Dropping the request cancels it at once: busy turns false without another poll.
    request = {};
    EXPECT_FALSE(web->busy());

    request = web->send({running.url()});
    web.reset();
    EXPECT_EQ(request.reply(), nullptr);
    // Wakes the waiting handlers. The promise is destroyed after the thread object and the server,
    // so its own end would come too late.
    testOver.set_value();
}

TEST(Web, ChecksTheCertificateChainAndTheHostName) {
    const TempDir dir;
    const std::string certificate = dir / "certificate.pem", key = dir / "key.pem";
    const std::string make = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=localhost "
        "-addext subjectAltName=DNS:localhost -out '{}' -keyout '{}' 2>/dev/null",
        certificate, key);
    ASSERT_EQ(std::system(make.c_str()), 0);
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    server.Get("/", [](In, Out out) { out.body = "secure"; });
    const HttpThread running(server);

    Web ordinary, trusting(certificate);
    EXPECT_EQ(fetch(trusting, {running.url("https://localhost")}).body, "secure");
    EXPECT_THAT(fetch(ordinary, {running.url("https://localhost")}).error, HasSubstr("certificate problem"));
    // The same server and certificate fail here because the certificate names localhost, not the
    // address.
    EXPECT_THAT(fetch(trusting, {running.url("https://127.0.0.1")}).error, HasSubstr("target host name"));
}

}  // namespace
}  // namespace orb
