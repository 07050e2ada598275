/*
 * Holds settings in two maps and mirrors them to one file in the data directory. The constructor
 * loads the maps once; after that, lookups use memory alone, while a setter updates its map and
 * rewrites the whole record if something changed. A failed write leaves a mark, so the next setter
 * call tries again even if its value is the same.
 */
#include "engine/storage/stored_settings.hpp"

#include <utility>

#include "engine/json/record.hpp"
#include "engine/log.hpp"
#include "engine/storage/files.hpp"

namespace orb {
namespace {

template <class Value>
Value lookUp(const std::map<std::string, Value>& values, const std::string& key, const Value& fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

template <class Value>
bool change(std::map<std::string, Value>& values, const std::string& key, const Value& value) {
    // try_emplace leaves an existing entry alone, so the old value can still be compared: over a
    // stored 3, setting 3 gives false and setting 4 gives true.
    const auto [entry, added] = values.try_emplace(key, value);
    return added || std::exchange(entry->second, value) != value;
}

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path dataDir) {
    if (dataDir.empty()) return;
    file_ = dataDir / fileName;
    load();
}

bool StoredSettings::has(const std::string& key) const {
    return values_.integers.contains(key) || values_.texts.contains(key);
}

int StoredSettings::getInt(const std::string& key, int fallback) const {
    return lookUp(values_.integers, key, fallback);
}

std::string StoredSettings::getText(const std::string& key, const std::string& fallback) const {
    return lookUp(values_.texts, key, fallback);
}

void StoredSettings::setInt(const std::string& key, int value) {
    // Dropped so that the key is left in one map only.
    values_.texts.erase(key);
    if (change(values_.integers, key, value) || unsaved_) save();
}

void StoredSettings::setText(const std::string& key, const std::string& value) {
    values_.integers.erase(key);
    if (change(values_.texts, key, value) || unsaved_) save();
}

void StoredSettings::load() {
    std::error_code error;
    // Only a file known to be absent is passed over in silence; if the check itself fails, the
    // read below is still tried.
    if (!std::filesystem::exists(file_, error) && !error) return;

    std::string problem = "cannot be read";
    if (const auto text = readWholeFile(file_)) {
        if (auto values = readRecord<Values>(*text, KeyMatch::Exact, &problem)) {
            values_ = std::move(*values);
            return;
        }
    }
    const std::string aside = file_.string() + ".unreadable";
    // Moves the file out of the way of the next save. The call also resets `error`, so the message
    // below speaks of the rename alone.
    std::filesystem::rename(file_, aside, error);
    Log::error("Stored settings {}: {}. Starting with defaults; {}", file_.string(), problem,
               error ? "the file cannot be set aside: " + error.message() : "the file is kept as " + aside);
}

void StoredSettings::save() {
    if (file_.empty()) return;
    const std::error_code error = writeFileAtomically(file_, writeRecord(values_));
    unsaved_ = static_cast<bool>(error);
    if (error) Log::error("Stored settings {} not saved: {}", file_.string(), error.message());
}

}  // namespace orb
