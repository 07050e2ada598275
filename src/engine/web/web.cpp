/*
 * Sends HTTP requests through libcurl's multi interface, without waiting for the replies.
 * Web::send() makes a Transfer, which checks the call, sets up an easy handle and adds it to the
 * shared Session. Web::poll() moves the transfers on and hands each finished one to finish();
 * nothing advances between polls, so it has to be called repeatedly. Success and failure alike, a
 * refused call included, are read from WebRequest::reply().
 */
#include "engine/web/web.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>

namespace orb {
namespace {

constexpr std::size_t maxReplySize = std::size_t{64} << 20;
constexpr long maxRedirects = 8;
constexpr float longestTimeout = 24 * 3600;
constexpr const char* protocols = "http,https";

std::size_t appendToBody(char* data, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // The error value makes libcurl abort the transfer, which then ends in fail(). The limit
    // counts decompressed bytes, as libcurl decodes before it calls this.
    if (body.size() + count > maxReplySize) return CURL_WRITEFUNC_ERROR;
    body.append(data, count);
    return count;
}

// Empty unless the address is complete: the library would guess at the rest of "api/open".
std::string hostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
    // Copied before curl_free(), since the string belongs to libcurl.
    std::string name = host;
    curl_free(host);
    return name;
}

// A value comes from outside (the session token does), and must not be able to add headers of its own.
bool breaksLine(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

// Made by the first send(). Each Transfer shares it, so the multi handle outlives the transfers in
// it even if the Web goes first.
struct Web::Session {
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
    int inFlight = 0;
};

// libcurl holds raw pointers to this object, to `detail` and to reply.body, so it must stay at one
// address while in flight. WebRequest keeps it on the heap, so the request itself can be moved.
struct WebRequest::Transfer {
    explicit Transfer(std::shared_ptr<Web::Session> owner) : session(std::move(owner)) {}
    ~Transfer() { release(); }

    void start(const WebCall& call, const std::filesystem::path& trustedRoots);
    void setHeaders(const WebCall& call);
    void finish(CURLcode result);
    void fail(std::string why);
    void release();

    template <class Value>
    void set(CURLoption option, Value value) {
        // Keeps a failure even if later options succeed, so start() needs to check only once, at
        // the end.
        if (const CURLcode result = curl_easy_setopt(easy, option, value); result != CURLE_OK) setUpResult = result;
    }

    std::shared_ptr<Web::Session> session;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    CURLcode setUpResult = CURLE_OK;
    bool inFlight = false;
    std::array<char, CURL_ERROR_SIZE> detail{};
    WebReply reply;
};

void WebRequest::Transfer::start(const WebCall& call, const std::filesystem::path& trustedRoots) {
    const std::string host = hostOf(call.url);
    if (host.empty()) return fail("Not a web address");
    if (std::any_of(call.headers.begin(), call.headers.end(), breaksLine)) return fail("A header holds a line break");

    easy = curl_easy_init();
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, call.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, protocols);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // With no path given, libcurl uses its default roots.
    if (!trustedRoots.empty()) set(CURLOPT_CAINFO, trustedRoots.c_str());
    // The machine's proxy cannot reach a server on this machine.
    if (host == "127.0.0.1" || host == "localhost" || host == "[::1]") set(CURLOPT_PROXY, "");
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::clamp(call.timeoutSeconds, 0.001f, longestTimeout) * 1000 + 0.5f));
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise cancelling a request waits for its name lookup.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_ERRORBUFFER, detail.data());
    set(CURLOPT_WRITEFUNCTION, appendToBody);
    set(CURLOPT_WRITEDATA, &reply.body);
    setHeaders(call);
    // The size is set first because COPYPOSTFIELDS copies that many bytes at once. The body may
    // thus hold zero bytes, and `call` need not outlive start().
    if (call.postBody) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.postBody->size()));
        set(CURLOPT_COPYPOSTFIELDS, call.postBody->data());
    } else {
        // Only a GET follows redirects: a POST carries secrets meant for one server.
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    }
    // Also catches a failed curl_easy_init(), as setting options on a null handle returns an
    // error.
    if (setUpResult != CURLE_OK) return fail(curl_easy_strerror(setUpResult));

    if (const CURLMcode added = curl_multi_add_handle(session->multi, easy)) return fail(curl_multi_strerror(added));
    // Set only once the handle has been added, so that release() removes nothing that was not.
    inFlight = true;
    ++session->inFlight;
}

void WebRequest::Transfer::setHeaders(const WebCall& call) {
    for (const auto& [name, value] : call.headers) {
        // "name;" is the library's spelling of a header with an empty value.
        headers = curl_slist_append(headers, fmt::format("{}{}{}", name, value.empty() ? ";" : ": ", value).c_str());
    }
    set(CURLOPT_HTTPHEADER, headers);
}

void WebRequest::Transfer::finish(CURLcode result) {
    long status = 0;
    // Read before release() frees the handle; 0 if no response came.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    reply.statusCode = static_cast<int>(status);
    // `detail` is more exact than the general message, but libcurl does not fill it for every
    // error.
    if (result != CURLE_OK) return fail(detail[0] ? detail.data() : curl_easy_strerror(result));
    // An HTTP error still counts as an answer, so its body is kept, unlike in fail().
    reply.isHttpError = status >= 400;
    if (reply.isHttpError) reply.error = fmt::format("HTTP {}", status);
    release();
}

void WebRequest::Transfer::fail(std::string why) {
    release();
    reply.isNetworkError = true;
    reply.error = std::move(why);
    // A body cut off halfway must not pass for a reply.
    reply.body.clear();
}

void WebRequest::Transfer::release() {
    // May run twice, from finish() or fail() and again from the destructor; the exchanges make the
    // second run do nothing. For a request still in flight, this cancels it.
    if (std::exchange(inFlight, false)) {
        curl_multi_remove_handle(session->multi, easy);
        --session->inFlight;
    }
    // The handle goes before the header list that it points to.
    curl_easy_cleanup(std::exchange(easy, nullptr));
    curl_slist_free_all(std::exchange(headers, nullptr));
}

// Defaulted here, where Transfer is a complete type, as the unique_ptr needs to delete it.
WebRequest::WebRequest() = default;
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

const WebReply* WebRequest::reply() const {
    // Null before a request is sent and while it is in flight. The pointer lasts as long as the
    // request holds this transfer.
    return transfer_ && !transfer_->inFlight ? &transfer_->reply : nullptr;
}

WebRequest Web::send(const WebCall& call) {
    if (!session_) session_ = std::make_shared<Session>();
    WebRequest request;
    request.transfer_ = std::make_unique<WebRequest::Transfer>(session_);
    request.transfer_->start(call, trustedRoots_);
    return request;
}

void Web::poll() {
    if (!busy()) return;
    int ignored = 0;
    // Does what can be done now and returns without waiting for the network.
    curl_multi_perform(session_->multi, &ignored);
    while (const CURLMsg* message = curl_multi_info_read(session_->multi, &ignored)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebRequest::Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value: finish() removes the handle, after which `message` is no
        // longer valid.
        transfer->finish(message->data.result);
    }
}

bool Web::busy() const {
    return session_ && session_->inFlight > 0;
}

}  // namespace orb
