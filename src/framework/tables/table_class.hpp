// The base of every configuration table: its rows in the order they were read, and the lookups over them.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace orb {

// A row is shared, so whoever keeps one still has it after a push has replaced its table. Null means no such row.
template <class T>
using Row = std::shared_ptr<const T>;

class TableBase {
public:
    virtual ~TableBase() = default;

protected:
    [[noreturn]] static void failLookup();
};

template <class T>
class TableClass : public TableBase {
public:
    using Config = T;

    std::vector<Row<T>> list;

    // A table overrides the one that fits its key.
    virtual Row<T> GetConfig(int) const { failLookup(); }
    virtual Row<T> GetConfig(const std::string&) const { failLookup(); }

    template <std::predicate<const T&> Match>
    Row<T> GetConfig(Match match) const {
        for (const auto& row : list) {
            if (match(*row)) return row;
        }
        return nullptr;
    }

    template <std::predicate<const T&> Match>
    std::vector<Row<T>> GetConfigAll(Match match) const {
        std::vector<Row<T>> rows;
        for (const auto& row : list) {
            if (match(*row)) rows.push_back(row);
        }
        return rows;
    }

protected:
    template <class Field, class Value>
    static auto having(Field T::*field, const Value& value) {
        return [field, &value](const T& row) { return row.*field == value; };
    }
};

}  // namespace orb
