#include "engine/skeleton/skeleton_library.hpp"

#include "engine/log.hpp"
#include "engine/skeleton/skeleton_data.hpp"

namespace orb {

SkeletonLibrary::SkeletonLibrary() = default;
SkeletonLibrary::~SkeletonLibrary() = default;

const SkeletonData* SkeletonLibrary::find(std::string_view path) {
    if (const auto known = loaded_.find(path); known != loaded_.end()) return known->second.get();
    auto& entry = loaded_[std::string(path)];
    try {
        entry = std::make_unique<SkeletonData>(std::string(path));
    } catch (const std::exception& failure) {
        Log::error("Missing skeleton: {}: {}", path, failure.what());
    }
    return entry.get();
}

}  // namespace orb
