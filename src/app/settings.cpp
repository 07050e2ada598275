/*
 * Turns the settings file into a checked Settings or throws SettingsError. loadSettings() reads
 * the text, and parseSettings() converts it and passes it to validate(), which stops at the first
 * broken rule. The message names the key, and loadSettings() adds the file.
 */
#include "app/settings.hpp"

#include <fmt/core.h>

#include "engine/json/record.hpp"
#include "engine/storage/files.hpp"

namespace orb {
namespace {

void require(bool holds, std::string_view key, std::string_view expected) {
    if (!holds) throw SettingsError(fmt::format("{}: expected {}", key, expected));
}

// Checks both length and alphabet. The alphabet is taken literally, so "A" fails where only
// lower-case digits are listed.
bool isDigits(const std::string& text, std::size_t count, const char* digits) {
    return text.size() == count && text.find_first_not_of(digits) == std::string::npos;
}

void requireAddress(const std::string& url, std::string_view key) {
    require(url.starts_with("http://") || url.starts_with("https://"), key, "an http or https address");
}

void validate(const Settings& settings) {
    requireAddress(settings.httpUrl, "httpUrl");
    require(settings.httpTimeout > 0, "httpTimeout", "a number of seconds above 0");
    require(isDigits(settings.handshakeKey, 16, "0123456789abcdef"), "handshakeKey",
            "16 lower-case hexadecimal digits");
    require(isDigits(settings.localKey, 32, "0123456789"), "localKey", "32 decimal digits");

    // These four may be left empty, and only a filled one is checked. The pairs refer to the
    // strings in `settings` and copy none.
    const std::pair<const std::string&, const char*> optionalAddresses[] = {
        {settings.realNameUrl, "realNameUrl"},
        {settings.geoUrl, "geoUrl"},
        {settings.host.versionUrl, "host: versionUrl"},
        {settings.host.payUrl, "host: payUrl"},
    };
    for (const auto& [url, key] : optionalAddresses) {
        if (!url.empty()) requireAddress(url, key);
    }
    // An address ending in "/api" is refused, while one ending in "/api/" passes.
    require(settings.realNameUrl.empty() || settings.realNameUrl.ends_with('/'), "realNameUrl", "a \"/\" at the end");
}

}  // namespace

Settings parseSettings(std::string_view json) {
    std::string problem;
    const auto settings = readRecord<Settings>(json, KeyMatch::Exact, &problem);
    if (!settings) throw SettingsError(problem);
    validate(*settings);
    return *settings;
}

Settings loadSettings(const std::filesystem::path& file) {
    try {
        const auto text = readWholeFile(file);
        if (!text) throw SettingsError("the file cannot be read");
        return parseSettings(*text);
    } catch (const SettingsError& error) {
        // For a file game.json with a timeout of 0 this reads "game.json: httpTimeout: expected a
        // number of seconds above 0".
        throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace orb
