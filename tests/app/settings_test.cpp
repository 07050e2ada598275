/*
 * Pins down which settings may be left out and how a bad one is reported. Each case is a JSON text
 * built around `required`, and the messages are checked as well as the exception type.
 */
#include "app/settings.hpp"

#include <gmock/gmock.h>

namespace orb {
namespace {

using namespace testing;

const std::string required =
    R"("httpUrl":"http://127.0.0.1/","handshakeKey":"0123456789abcdef","localKey":"01234567890123456789012345678901")";

TEST(Settings, NeedsOnlyTheServerAndTheTwoKeys) {
    const Settings settings = parseSettings("{" + required + R"(,"host":{"appId":7}})");
    EXPECT_EQ(settings.httpTimeout, 10);
    EXPECT_EQ(settings.host.appId, 7);
    EXPECT_FALSE(settings.testButtons);
}

TEST(Settings, AFailureIsOneLineThatNamesTheKeyAndNotItsValue) {
    // Some cases repeat a key that `required` already holds, so it is the later, bad value that
    // has to be noticed.
    const std::pair<const char*, const char*> cases[] = {
        {R"("httpUrl":null)", "httpUrl"},
        {R"("httpUrl":"ftp://secret/")", "httpUrl"},
        {R"("httpTimeout":0)", "httpTimeout"},
        {R"("handshakeKey":"secret0123456789")", "handshakeKey"},
        {R"("localKey":"secret")", "localKey"},
        {R"("realNameUrl":"https://secret")", "realNameUrl"},
        {R"("testButtons":"secret")", "testButtons"},
        {R"("host":{"payUrl":"secret"})", "host: payUrl"},
        {R"("host":{"appId":"secret"})", "host: appId"},
    };
    for (const auto& c : cases) {
        // Where a bad value contains text, that text includes "secret", so the pattern catches a
        // message that quotes it, as well as one that breaks the line.
        EXPECT_THAT([&] { parseSettings("{" + required + "," + c.first + "}"); },
                    ThrowsMessage<SettingsError>(AllOf(StartsWith(c.second), Not(ContainsRegex("secret|\n")))));
    }
    EXPECT_THAT([] { loadSettings("/no/such.json"); }, ThrowsMessage<SettingsError>(HasSubstr("/no/such.json")));
}

}  // namespace
}  // namespace orb
