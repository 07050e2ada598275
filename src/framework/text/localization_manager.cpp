/*
 * Keeps one dictionary of texts and swaps it whole when the texts change. Lookups go from
 * localized through GetStringFormat to GetString, and the skeletons get a hook into the same path.
 * Stored text takes precedence over the packaged one.
 */
#include "framework/text/localization_manager.hpp"

#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/skeleton/skeleton_library.hpp"
#include "engine/storage/stored_settings.hpp"

namespace orb {
namespace {

std::string packagedText(std::string_view name) {
    const auto path = fmt::format("Config/{}.txt", name);
    if (auto asset = engine().assets().text(path)) return std::move(asset->text);
    Log::error("Missing text: {}", path);
    // The empty text gives an empty dictionary, so lookups then fall back to their keys.
    return {};
}

std::string reportMissing(std::string_view key) {
    Log::error("can not find key in zhhans.txt, key : {}", key);
    return std::string(key);
}

}  // namespace

void LocalizationManager::build() {
    Init();
    engine().skeletons().localize = [](const std::string& key, const std::vector<std::string>& args) {
        return localized(key, FormatArgs(args.begin(), args.end()));
    };
}

void LocalizationManager::Init() {
    const auto& stored = engine().storage();
    RefreshDic(stored.has(Text) ? stored.getText(Text) : packagedText(Text));
}

void LocalizationManager::SwitchAudit() {
    RefreshDic(packagedText(Text_Audit));
}

void LocalizationManager::RefreshDic(std::string val) {
    // Replaces the map instead of merging, so a key that the new text lacks is gone.
    _dic = ByteReader(std::move(val)).ReadDictionary();
}

std::string LocalizationManager::GetString(std::string_view key) const {
    const auto entry = _dic.find(key);
    return entry != _dic.end() ? entry->second : reportMissing(key);
}

std::string LocalizationManager::GetStringFormat(std::string_view key, const FormatArgs& pars) const {
    const auto text = GetString(key);
    // An entry with an empty text counts as missing too. A missing key has come back from
    // GetString as its own text, and is formatted like one.
    return text.empty() ? reportMissing(key) : formatText(text, pars);
}

std::string localized(std::string_view key, const FormatArgs& pars) {
    const auto* texts = LocalizationManager::Instance();
    // Works before the manager exists: the key then stands in for its text.
    return texts ? texts->GetStringFormat(key, pars) : reportMissing(key);
}

}  // namespace orb
