// Whole-file reading and writing for the baker. Failures throw.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orb::baker {

std::string readFile(const std::filesystem::path& path);

// Replaces the file in one step, so that a running game or an interrupted build never sees half of it.
void writeFile(const std::filesystem::path& path, std::string_view content);

}  // namespace orb::baker
