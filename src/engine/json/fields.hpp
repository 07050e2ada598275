// Makes a plain struct a record that `readRecord` and `writeRecord` (record.hpp) can serve.
//
//     struct CellCoordinate {
//         int x = 0, y = 0;
//         ORB_FIELDS(x, y)
//     };
//
// A field is a bool, an integer, an enumeration, a float, a std::string, a record, or a std::vector, std::optional or
// std::map (keyed by text or integer) of those. A missing or null member leaves the field at its default, so use
// std::optional only where being absent differs from being empty. A derived record lists its base's fields too.
#pragma once

#define ORB_FIELDS(...)                                   \
    template <class Visitor>                              \
    void visitFields(Visitor&& visitor) {                 \
        visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }                                                     \
    template <class Visitor>                              \
    void visitFields(Visitor&& visitor) const {           \
        visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }
