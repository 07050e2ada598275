// The form of most inputs: JSON in which the records that travel as texts inside other records are written out, so that
// a mutation can reach into them and a person can read them.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace orb::fuzz {

using Json = nlohmann::json;

// Null if the text is no JSON, or is nested too deeply to be walked.
Json parse(std::string_view text);
std::string dump(const Json& value);

// From the wire's form to the written-out one, and back. A text at the top stands for itself.
Json unfold(std::string_view wire);
std::string fold(Json value);

// Null if there is no such member, or no object.
const Json& member(const Json& object, const std::string& name);
// Empty if the member is no list.
const Json::array_t& items(const Json& object, const std::string& name);

}  // namespace orb::fuzz
