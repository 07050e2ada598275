// Thin views of the JSON library's values, which keep its headers out of the code that reads and writes records.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orb {

enum class KeyMatch { Exact, IgnoreCase };

// How an absent text is written. Absent lists and records are null in both forms.
enum class AbsentText { Null, Empty };

// Says what is wrong and in which field, never with what value: a value may be a secret.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One value of a parsed text. Asking for it as the wrong type throws JsonError.
class JsonIn {
public:
    using Visitor = std::function<void(const JsonIn&)>;

    static void parse(std::string_view text, KeyMatch keys, const Visitor& visit);

    bool isNull() const;
    bool asBool() const;
    std::int64_t asInteger(std::int64_t min, std::int64_t max) const;
    double asNumber(double maxMagnitude) const;
    const std::string& asText() const;
    void forEachItem(const Visitor& visit) const;
    void forEachMember(const std::function<void(const std::string&, const JsonIn&)>& visit) const;
    void requireObject() const;
    std::optional<JsonIn> member(std::string_view name) const;

private:
    JsonIn(const void* value, KeyMatch keys) : value_(value), keys_(keys) {}

    const void* value_;
    KeyMatch keys_;
};

// One value of a text being written; null until it is set. Finish an item or member before adding the next.
class JsonOut {
public:
    // Bytes that are not UTF-8 are logged and written as U+FFFD.
    static std::string compose(AbsentText absent, const std::function<void(JsonOut)>& fill);

    void setBool(bool flag);
    void setInteger(std::int64_t number);
    void setNumber(double number);
    void setText(std::string_view text);
    void setAbsentText();
    void setList();
    void setObject();
    JsonOut addItem();
    JsonOut addMember(std::string_view name);

private:
    JsonOut(void* value, AbsentText absent) : value_(value), absent_(absent) {}

    void* value_;
    AbsentText absent_;
};

}  // namespace orb
