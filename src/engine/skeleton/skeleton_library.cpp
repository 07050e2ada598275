/*
 * Loads skeletons by path and owns them as long as it lives, so the pointers it gives out stay
 * valid as more are read. find and readAhead share one cache, which makes reading ahead simply an
 * early find.
 */
#include "engine/skeleton/skeleton_library.hpp"

#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/skeleton/skeleton_data.hpp"

namespace orb {
namespace {

// The other files there are only bases of these.
std::vector<std::string> packagedSkeletons() {
    const std::filesystem::path& assets = engine().assets().dir();
    std::vector<std::string> paths;
    std::error_code error;
    // Given an error code, a missing folder yields an empty list instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "effect", error)) {
        // Gives the same form of path that find takes, relative and without extension.
        const std::string path = entry.path().lexically_relative(assets).replace_extension();
        if (path.ends_with("_SkeletonData")) paths.push_back(path);
    }
    return paths;
}

}  // namespace

SkeletonLibrary::SkeletonLibrary() = default;
SkeletonLibrary::~SkeletonLibrary() = default;

const SkeletonData* SkeletonLibrary::find(std::string_view path) {
    if (const auto known = loaded_.find(path); known != loaded_.end()) return known->second.get();
    // Entered before loading, so that a failure is remembered as null.
    auto& entry = loaded_[std::string(path)];
    try {
        entry = std::make_unique<SkeletonData>(std::string(path));
    } catch (const std::exception& failure) {
        Log::error("Missing skeleton: {}: {}", path, failure.what());
    }
    return entry.get();
}

bool SkeletonLibrary::readAhead() {
    // Unset means not yet listed; empty means all read.
    if (!unread_) unread_ = packagedSkeletons();
    if (unread_->empty()) return false;
    find(unread_->back());
    unread_->pop_back();
    return true;
}

}  // namespace orb
