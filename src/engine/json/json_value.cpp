/*
 * Reads and writes JSON through nlohmann::json, behind views that hold an untyped pointer to one
 * of its values. `parse` owns the parsed tree and lends its root to a visitor, which goes down
 * through members and items; a wrong type or range ends in a JsonError. `compose` lends an empty
 * root to a callback and turns what it has filled in into text. Both trees are locals, so no view
 * may outlive the call that lent it. Writing uses the ordered variant, which keeps members in the
 * order they were added.
 */
#include "engine/json/json_value.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/strings.hpp"

namespace orb {
namespace {

using Parsed = nlohmann::json;
using Composed = nlohmann::ordered_json;

constexpr int maxDepth = 64;

// The cast is unchecked: it relies on JsonIn being made only from `Parsed` values, and JsonOut
// only from `Composed` ones.
const Parsed& parsed(const void* value) {
    return *static_cast<const Parsed*>(value);
}

Composed& composed(void* value) {
    return *static_cast<Composed*>(value);
}

void require(bool condition, const char* problem) {
    if (!condition) throw JsonError(problem);
}

// Checked before parsing, so that a megabyte of brackets costs no memory.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size() && depth <= maxDepth; ++i) {
        const char c = text[i];
        if (inText && c == '\\') {
            // Steps over the escaped character, so that \" does not end the text.
            ++i;
        } else if (c == '"') {
            inText = !inText;
        } else if (!inText) {
            // Brackets inside a text do not count. 64 open levels pass and the 65th ends the loop;
            // closers without an opener are left for the parser to reject.
            depth += static_cast<int>(c == '[' || c == '{') - static_cast<int>(c == ']' || c == '}');
        }
    }
    return depth > maxDepth;
}

}  // namespace

void JsonIn::parse(std::string_view text, KeyMatch keys, const Visitor& visit) {
    require(!nestsTooDeep(text), "nested too deep");
    // With exceptions turned off, bad input gives a discarded value, which the next line turns
    // into a JsonError.
    const Parsed root = Parsed::parse(text, nullptr, false);
    require(!root.is_discarded(), "not valid JSON");
    visit(JsonIn(&root, keys));
}

bool JsonIn::isNull() const {
    return parsed(value_).is_null();
}

bool JsonIn::asBool() const {
    require(parsed(value_).is_boolean(), "expected true or false");
    return parsed(value_).get<bool>();
}

std::int64_t JsonIn::asInteger(std::int64_t min, std::int64_t max) const {
    const Parsed& value = parsed(value_);
    require(value.is_number(), "expected an integer");
    if (value.is_number_float()) {
        // A whole number written as 3.0 or 1e3 is accepted. The limit is 2^53, up to which a
        // double holds every integer exactly.
        const double number = asNumber(0x1p53);
        require(number == std::trunc(number), "expected an integer");
    }
    // The library keeps large positive integers unsigned; 2^63 would turn negative in the
    // conversion below and could then pass the range check.
    require(!value.is_number_unsigned() || value.get<std::uint64_t>() <= INT64_MAX, "number out of range");
    const auto number = value.get<std::int64_t>();
    require(number >= min && number <= max, "number out of range");
    return number;
}

double JsonIn::asNumber(double maxMagnitude) const {
    require(parsed(value_).is_number(), "expected a number");
    const auto number = parsed(value_).get<double>();
    require(std::abs(number) <= maxMagnitude, "number out of range");
    return number;
}

// The reference points into the parsed tree, so copy the text to keep it.
const std::string& JsonIn::asText() const {
    require(parsed(value_).is_string(), "expected a text");
    return parsed(value_).get_ref<const std::string&>();
}

void JsonIn::forEachItem(const Visitor& visit) const {
    require(parsed(value_).is_array(), "expected a list");
    for (const Parsed& item : parsed(value_)) visit(JsonIn(&item, keys_));
}

void JsonIn::forEachMember(const std::function<void(const std::string&, const JsonIn&)>& visit) const {
    requireObject();
    for (const auto& [name, value] : parsed(value_).get_ref<const Parsed::object_t&>()) visit(name, {&value, keys_});
}

void JsonIn::requireObject() const {
    require(parsed(value_).is_object(), "expected an object");
}

// Call `requireObject` first: on another type the library throws its own error here, which is not
// a JsonError.
std::optional<JsonIn> JsonIn::member(std::string_view name) const {
    const auto& members = parsed(value_).get_ref<const Parsed::object_t&>();
    auto found = members.find(name);
    // An exact match wins. Otherwise the first in sorted order is taken: for "id", "ID" comes
    // before "Id".
    if (found == members.end() && keys_ == KeyMatch::IgnoreCase) {
        found = std::ranges::find_if(members, [&](const auto& entry) { return equalIgnoringCase(entry.first, name); });
    }
    if (found == members.end()) return std::nullopt;
    return JsonIn(&found->second, keys_);
}

std::string JsonOut::compose(AbsentText absent, const std::function<void(JsonOut)>& fill) {
    Composed root;
    fill(JsonOut(&root, absent));
    try {
        return root.dump();
    } catch (const Composed::type_error&) {
        Log::error("A record holds a text that is not UTF-8");
        // Still compact, as in the first attempt; only the treatment of bad bytes differs.
        return root.dump(-1, ' ', false, Composed::error_handler_t::replace);
    }
}

void JsonOut::setBool(bool flag) {
    composed(value_) = flag;
}

void JsonOut::setInteger(std::int64_t number) {
    composed(value_) = number;
}

void JsonOut::setNumber(double number) {
    composed(value_) = number;
}

void JsonOut::setText(std::string_view text) {
    composed(value_) = text;
}

// For `Null` there is nothing to do, as a value is null until it is set.
void JsonOut::setAbsentText() {
    if (absent_ == AbsentText::Empty) setText("");
}

void JsonOut::setList() {
    composed(value_) = Composed::array();
}

void JsonOut::setObject() {
    composed(value_) = Composed::object();
}

// The new item lives in the list's own storage, which the next addition may move; that would leave
// this view dangling.
JsonOut JsonOut::addItem() {
    return {&composed(value_).emplace_back(), absent_};
}

// A name that is already there gives the existing member, not a second one.
JsonOut JsonOut::addMember(std::string_view name) {
    return {&composed(value_)[std::string(name)], absent_};
}

}  // namespace orb
