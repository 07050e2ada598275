// The registry of the configuration tables. It outlives scene reloads; each login replaces its content.
#pragma once

#include <map>

#include "framework/tables/config_data_item.hpp"
#include "framework/tables/tables.hpp"

namespace orb {

class TableManager {
public:
    TableManager() = delete;

    // Rebuilds every table from the packaged ones, or from their twins in store-review mode.
    static void Init();
    static void Init(const std::vector<ConfigDataItem>& cfg);
    // An item that cannot be read is logged and leaves the old table in place.
    static void RefreshTbl(const ConfigDataItem& cfg);

    // Never null: a missing table is logged and reads as one with no rows.
    template <class T>
    static std::shared_ptr<const T> GetTable() {
        // Kept alive like a registered table, so that a loop over `GetTable<T>()->list` is safe in both cases.
        static const auto none = std::make_shared<const T>();
        const auto table = find(T::className);
        return table ? std::static_pointer_cast<const T>(table) : none;
    }

    // A missing table or row is logged and gives null.
    template <class T, class T2 = typename T::Config>
    static Row<T2> GetConfig(int id) {
        return lookUp<T>(id);
    }
    template <class T, class T2 = typename T::Config>
    static Row<T2> GetConfig(const std::string& id) {
        return lookUp<T>(id);
    }

    static std::string GetTblClassName(std::string_view name);

private:
    friend Row<ItemConfig> findItem(std::string_view itemId);

    template <class T, class Id>
    static Row<typename T::Config> lookUp(const Id& id) {
        const auto table = find(T::className);
        if (!table) return nullptr;
        auto row = static_cast<const T&>(*table).GetConfig(id);
        if (!row) reportMissingRow(T::className, id);
        return row;
    }

    static std::shared_ptr<const TableBase> find(std::string_view className);
    static void reportMissingRow(std::string_view className, int id);
    static void reportMissingRow(std::string_view className, std::string_view id);

    static std::map<std::string_view, std::shared_ptr<const TableBase>> allDics;
};

// The item table's row; a missing one is logged and gives null.
Row<ItemConfig> findItem(std::string_view itemId);

}  // namespace orb
