// Whole files, read at once and replaced at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace orb {

// Empty if the file is missing or cannot be read to its end.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// Replaces the file, making its folder if need be, so that a crash or a failure at any moment leaves either the old
// content or the new. Only the owner may read the result. Returns what went wrong, if anything.
[[nodiscard]] std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace orb
