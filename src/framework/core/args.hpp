// The loosely typed arguments of an event, or the parameters with which a view is opened.
#pragma once

#include <any>
#include <vector>

namespace orb {

using Args = std::vector<std::any>;

// The argument at `index`, or null if there is none or it is not exactly a T.
template <class T>
const T* argAt(const Args& args, std::size_t index) {
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

}  // namespace orb
