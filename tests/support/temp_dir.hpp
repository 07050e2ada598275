// A folder of a test's own, removed with all in it when the test ends.
#pragma once

#include <filesystem>

#include "engine/crypto/guid.hpp"

namespace orb {

class TempDir {
public:
    TempDir() { std::filesystem::create_directory(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_ = std::filesystem::temp_directory_path() / ("orbduel-" + newGuidDigits());
};

}  // namespace orb
