/*
 * Converts between JSON as it travels, with records packed as texts inside other records, and a
 * single tree in which they are written out. unfold() parses a text and then does the same to each
 * packed record, and fold() packs them again from the inside out. Both leave it to forEachInner()
 * to say which fields can hold such a record, so the two directions agree.
 */
#include "fuzz/json.hpp"

#include <algorithm>

namespace orb::fuzz {
namespace {

constexpr int deepest = 64;

// Each container uses up one level: a depth of 1 accepts [1] but not [[1]].
bool fitsDepth(const Json& value, int depth) {
    const auto fits = [depth](const Json& inner) { return fitsDepth(inner, depth - 1); };
    return !value.is_structured() || (depth > 0 && std::all_of(value.begin(), value.end(), fits));
}

// Calls `visit` for each value that holds a record as a text on the wire.
void forEachInner(Json& value, void (*visit)(Json&)) {
    if (!value.is_structured()) return;
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        // Only an object's entries have a key, and asking an array's entry for one would throw.
        const std::string_view name = value.is_object() ? std::string_view(entry.key()) : "";
        if (name == "msg" || name == "message") {
            visit(*entry);
        } else if (name == "dataValue" && entry->is_array()) {
            for (Json& row : *entry) visit(row);
        } else {
            forEachInner(*entry, visit);
        }
    }
}

}  // namespace

Json parse(std::string_view text) {
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() || !fitsDepth(value, deepest) ? Json() : std::move(value);
}

std::string dump(const Json& value) {
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json unfold(std::string_view wire) {
    Json value = parse(wire);
    if (!value.is_structured()) return wire;
    forEachInner(value, [](Json& inner) {
        if (inner.is_string()) inner = unfold(inner.get_ref<std::string&>());
    });
    return value;
}

std::string fold(Json value) {
    if (value.is_string()) return value;
    forEachInner(value, [](Json& inner) {
        if (inner.is_structured()) inner = fold(std::move(inner));
    });
    return dump(value);
}

const Json& member(const Json& object, const std::string& name) {
    static const Json none;
    const auto found = object.find(name);
    return found == object.end() ? none : *found;
}

const Json::array_t& items(const Json& object, const std::string& name) {
    static const Json::array_t none;
    const Json& list = member(object, name);
    return list.is_array() ? list.get_ref<const Json::array_t&>() : none;
}

}  // namespace orb::fuzz
