/*
 * Makes readable type names for log messages, and logs when more than one object of a singleton
 * type is alive.
 */
#include "framework/core/singleton_behaviour.hpp"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/log.hpp"

namespace orb {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon `rfind` gives npos, and npos + 1 wraps to 0, so an unqualified name stays
    // whole; "orb::SceneLoader" becomes "SceneLoader".
    return name.substr(name.rfind(':') + 1);
}

void reportSecondSingleton(const std::type_info& type, int count) {
    Log::error("Multi objects of singleton behaviour type {} has been created.Count:{}", typeName(type), count);
}

}  // namespace orb
