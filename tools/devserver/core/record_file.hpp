// A record kept as one JSON file that only its owner may read. Both operations throw std::runtime_error on failure: to
// start afresh after an unreadable file would overwrite what may yet be mended.
#pragma once

#include "engine/json/record.hpp"
#include "engine/storage/files.hpp"

namespace orb::dev {

template <class Record>
Record loadRecord(const std::filesystem::path& file) {
    const auto json = readWholeFile(file);
    std::string problem = "missing or unreadable";
    auto record = json ? readRecord<Record>(*json, KeyMatch::Exact, &problem) : std::nullopt;
    if (!record) throw std::runtime_error("cannot read " + file.string() + ": " + problem);
    return std::move(*record);
}

template <class Record>
void saveRecord(const std::filesystem::path& file, const Record& record) {
    if (const auto error = writeFileAtomically(file, writeRecord(record))) {
        throw std::runtime_error("cannot write " + file.string() + ": " + error.message());
    }
}

}  // namespace orb::dev
