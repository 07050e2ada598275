// Records to and from JSON text, as the server speaks it.
#pragma once

#include "engine/json/record.hpp"

namespace orb::Utils {

// Keys match in any letter case. Empty if the text is not JSON of the record.
template <class T>
std::optional<T> FromJson(std::string_view json, std::string* problem = nullptr) {
    return readRecord<T>(json, KeyMatch::IgnoreCase, problem);
}

template <class T>
std::string ToJson(const T& obj) {
    return writeRecord(obj);
}

}  // namespace orb::Utils
