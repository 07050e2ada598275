// The one reader and the one writer of records (see fields.hpp for what a record is).
#pragma once

#include <charconv>
#include <limits>
#include <map>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/json_value.hpp"

namespace orb {
namespace detail {

// True when T is an instance of the given template, such as a std::vector of anything. `read` and
// `write` choose their container branches by it.
template <class T, template <class...> class Template>
constexpr bool isA = false;
template <template <class...> class Template, class... Args>
constexpr bool isA<Template<Args...>, Template> = true;

// Takes the first name off the list that ORB_FIELDS spelt out.
inline std::string_view takeName(std::string_view& names) {
    // From "x, y" the first call takes "x" and leaves ", y"; the second skips the separator and
    // takes "y". A name must be left, so call this once per field and no more.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

// An integer key must use up the whole text and fit the type: "12a", "" and, for an 8-bit key,
// "300" all throw.
template <class Key>
Key readKey(const std::string& text) {
    if constexpr (std::is_integral_v<Key>) {
        Key key{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (error != std::errc() || end != text.data() + text.size()) throw JsonError("expected an integer key");
        return key;
    } else {
        return text;
    }
}

// Declared ahead because `readField` and `read` call each other.
template <class T>
void read(const JsonIn& in, T& value);

template <class T>
void readField(const JsonIn& object, std::string_view name, T& field) {
    try {
        if (const auto member = object.member(name)) read(*member, field);
    } catch (const JsonError& error) {
        // Each level puts its name in front on the way out, so a bad y inside `cell` reads "cell:
        // y: expected an integer". List items and map keys add nothing to the path.
        throw JsonError(std::string(name) + ": " + error.what());
    }
}

template <class T>
void read(const JsonIn& in, T& value) {
    if (in.isNull()) return;
    // Before the integers, because bool is an integral type too.
    if constexpr (std::is_same_v<T, bool>) {
        value = in.asBool();
    } else if constexpr (std::is_enum_v<T>) {
        // The range checked is that of the underlying type, so a number that no enumerator has is
        // kept as it is.
        std::underlying_type_t<T> number{};
        read(in, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        // The type's own limits are passed on, so 300 for a std::uint8_t throws instead of
        // wrapping round.
        value = static_cast<T>(in.asInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(in.asNumber(std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = in.asText();
    } else if constexpr (isA<T, std::optional>) {
        // Engaged before it is filled, so an empty object gives a record of defaults, while null
        // has already returned above and left the optional alone.
        value = typename T::value_type{};
        read(in, *value);
    } else if constexpr (isA<T, std::vector>) {
        // The list read replaces the field's default items; it does not add to them.
        value.clear();
        // The item is added before it is read, so a null in the list still takes its place, with a
        // default value.
        in.forEachItem([&](const JsonIn& item) { read(item, value.emplace_back()); });
    } else if constexpr (isA<T, std::map>) {
        value.clear();
        // Keys that spell the same integer share an entry: "01" and "1" both give 1, and the later
        // one is read over what the earlier one left.
        in.forEachMember(
            [&](const std::string& key, const JsonIn& item) { read(item, value[readKey<typename T::key_type>(key)]); });
    } else {
        // `member` relies on this check.
        in.requireObject();
        // The fold over the comma runs from left to right, which keeps the names in step with the
        // fields. A record without fields leaves `names` unused.
        value.visitFields([&]([[maybe_unused]] std::string_view names, auto&... fields) {
            (readField(in, takeName(names), fields), ...);
        });
    }
}

template <class T>
void write(JsonOut out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.setBool(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out.setInteger(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        out.setNumber(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.setText(value);
    } else if constexpr (isA<T, std::optional>) {
        if (value) {
            // Other empty optionals are not touched and so stay null; for text, the caller's
            // choice of AbsentText decides.
            write(out, *value);
        } else if (std::is_same_v<typename T::value_type, std::string>) {
            out.setAbsentText();
        }
    } else if constexpr (isA<T, std::vector>) {
        // Set before the loop, so that an empty list is written as [] and not as null. The same
        // goes for maps and {}.
        out.setList();
        for (const auto& item : value) write(out.addItem(), item);
    } else if constexpr (isA<T, std::map>) {
        out.setObject();
        for (const auto& [key, item] : value) {
            if constexpr (std::is_integral_v<typename T::key_type>) {
                // Member names in JSON are text, so integer keys are spelt out here and `readKey`
                // turns them back.
                write(out.addMember(std::to_string(key)), item);
            } else {
                write(out.addMember(key), item);
            }
        }
    } else {
        out.setObject();
        // Each field is written in full before the next member is added, as JsonOut demands.
        value.visitFields([&]([[maybe_unused]] std::string_view names, const auto&... fields) {
            (write(out.addMember(takeName(names)), fields), ...);
        });
    }
}

}  // namespace detail

// Reads a record, or a list or map of records. Unknown members are ignored. On any failure the result is empty and
// `problem`, if given, names the field and the fault.
template <class T>
std::optional<T> readRecord(std::string_view json, KeyMatch keys = KeyMatch::IgnoreCase,
                            std::string* problem = nullptr) {
    try {
        T record{};
        JsonIn::parse(json, keys, [&](const JsonIn& root) {
            // `read` skips null, so without this the text "null" would pass as a record of
            // defaults.
            if (root.isNull()) throw JsonError("the whole text is null");
            detail::read(root, record);
        });
        return record;
    } catch (const JsonError& error) {
        // A half-filled record is never handed out: it is a local of the block that was left.
        if (problem) *problem = error.what();
        return std::nullopt;
    }
}

// Compact JSON with every field, in the order in which the record lists them.
template <class T>
std::string writeRecord(const T& record, AbsentText absent = AbsentText::Null) {
    return JsonOut::compose(absent, [&](JsonOut root) { detail::write(root, record); });
}

}  // namespace orb
