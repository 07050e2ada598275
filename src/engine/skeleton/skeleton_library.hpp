// Reads skeleton files on first use and keeps them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orb {

struct SkeletonData;

class SkeletonLibrary {
public:
    SkeletonLibrary();
    ~SkeletonLibrary();

    // Gives the words of a text slot from its key and arguments. The game sets it; without it the key shows.
    std::function<std::string(const std::string& key, const std::vector<std::string>& args)> localize;

    // Nothing, logged once, if the file is missing or broken.
    const SkeletonData* find(std::string_view path);

    // Reads one more of the packaged skeletons, so that it costs no frame at its first use. False once all are read.
    bool readAhead();

private:
    std::optional<std::vector<std::string>> unread_;
    std::map<std::string, std::unique_ptr<SkeletonData>, std::less<>> loaded_;
};

}  // namespace orb
