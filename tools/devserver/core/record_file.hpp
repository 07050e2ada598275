// A record kept as one JSON file.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/json/record.hpp"

namespace orb::dev {

std::string readFile(const std::filesystem::path& file);

// Replaces the file whole or not at all. Only its owner may read it, since most of these hold a secret.
void writeFile(const std::filesystem::path& file, const std::string& text);

// Throws if the file cannot be read: to start afresh would overwrite what may be mended.
template <class Record>
Record loadRecord(const std::filesystem::path& file) {
    std::string problem;
    auto record = readRecord<Record>(readFile(file), KeyMatch::Exact, &problem);
    if (!record) throw std::runtime_error("cannot read " + file.string() + ": " + problem);
    return std::move(*record);
}

}  // namespace orb::dev
