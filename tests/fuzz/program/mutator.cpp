/*
 * Makes random changes to a JSON tree that keep it well formed. Each change begins by listing
 * places, which are pointers to the values of the tree together with the field name they stand
 * under. mutate() changes a picked value according to its type, storm() redraws many numbers at
 * once, and graft() brings in a value from another tree. The places point into the tree, so a list
 * must not be used once values have been added or removed.
 */
#include "fuzz/program/mutator.hpp"

#include <cstdint>
#include <limits>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace orb::fuzz {
namespace {

using Int = std::numeric_limits<int>;
using Long = std::numeric_limits<std::int64_t>;

constexpr std::int64_t edges[] = {
    0,      -1,        -7,         49,         100,        1001,           1008,
    50'000, 1'000'000, Int::max(), Int::min(), Int::max(), Int::min() + 1, Int::max() - 1};
constexpr const char* oddTexts[] = {"",     "{0}",  "{",    "1,gold,2147483647", "3,box_1,-5", "1,,",  "2,none,1",
                                    "7_-1", "0_99", "../x", "2147483647_0",      "\n\n",       "gold", "-2147483648"};

}  // namespace

void Mutator::collect(Place place, std::vector<Place>& places) {
    places.push_back(place);
    if (!place.value->is_structured()) return;
    for (auto entry = place.value->begin(); entry != place.value->end(); ++entry) {
        // An item of a list takes the name of the field that holds the list, so in {"a": [1, 2]}
        // the list and both numbers are called a.
        collect({&*entry, place.value->is_object() ? std::string_view(entry.key()) : place.name}, places);
    }
}

std::vector<Mutator::Place> Mutator::placesIn(Json& root) {
    std::vector<Place> places;
    collect({&root, ""}, places);
    return places;
}

// A name is drawn first, or the cells of a board would take nearly every mutation.
Mutator::Place Mutator::pick(Json& root) {
    std::map<std::string_view, std::vector<Place>> byName;
    const std::vector<Place> places = placesIn(root);
    // Take an object with a list of 64 cells and one other field, 67 places in all. Here that
    // field has one chance in 67, but one in three when a name is drawn first, the root's empty
    // name being the third.
    if (below(3) == 0) return places[below(places.size())];
    for (const Place& place : places) byName[place.name].push_back(place);
    const auto& named = std::next(byName.begin(), below(byName.size()))->second;
    return named[below(named.size())];
}

void Mutator::mutate(Json& root) {
    const Place place = pick(root);
    Json& value = *place.value;
    // The root is spared, so an object stays an object at the top. Elsewhere two of three such
    // changes leave null, and the rest a value of some other type.
    if (&value != &root && below(40) == 0) {
        const Json others[] = {Json::object(), Json::array({nullptr}), 1, "1"};
        value = below(3) ? Json() : others[below(std::size(others))];
    } else if (value.is_array()) {
        changeList(value);
    } else if (value.is_object() || value.is_null()) {
        changeObject(value);
    } else {
        value = value.is_boolean() ? Json(value == false) : value.is_number() ? number(value) : Json(text(value, root));
        if (below(5) != 0) return;
        // A whole column of a table, or every cell of a board.
        for (const Place& other : placesIn(root)) {
            // Only plain values are overwritten. Replacing a list or an object would destroy
            // places further on in the list being walked.
            if (other.name == place.name && other.value->is_primitive()) *other.value = Json(value);
        }
    }
}

void Mutator::storm(Json& root) {
    // Strikes one name in 2 to 7, and of its values one in 1, 2, 4 or 8.
    const std::size_t oneNameIn = 2 + below(6), oneValueIn = std::size_t{1} << below(4);
    std::map<std::string_view, bool> struck;
    for (const Place& place : placesIn(root)) {
        Json& value = *place.value;
        if (!value.is_number()) continue;
        const auto [name, isNew] = struck.try_emplace(place.name);
        // Decided when a name is first met and kept for its other values, so a column is struck as
        // a whole or left alone.
        if (isNew) name->second = below(oneNameIn) == 0;
        if (name->second && below(oneValueIn) == 0) value = number(value);
    }
}

Json Mutator::number(const Json& old) {
    const auto small = [&](std::size_t limit) { return static_cast<std::int64_t>(below(limit)); };
    // Any other field would refuse so large a number, and the whole record with it.
    const bool isTime = old > Int::max() || old < Int::min();
    if (isTime && below(2) == 0) return below(2) ? Long::max() - small(2) : Long::min() + small(2);
    if (below(2) == 0) return edges[below(std::size(edges))];
    // Gives -1 to 8 in two of three draws, otherwise -1 to 30.
    return small(below(3) ? 10 : 32) - 1;
}

std::string Mutator::text(std::string old, Json& root) {
    switch (below(4)) {
        case 0: return oddTexts[below(std::size(oddTexts))];
        case 1:
            // If the picked value is no text, the old one is tripled instead.
            if (const Json& other = *pick(root).value; other.is_string()) return other;
            return old + old + old;
        default:
            const std::size_t size = old.size();
            // Leaves the byte mutator 16 bytes to grow into. The second resize cuts the text to
            // the length it reports.
            old.resize(size + 16);
            old.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(old.data()), size, old.size()));
            return old;
    }
}

void Mutator::changeList(Json& list) {
    if (list.empty()) return list.push_back(nullptr);  // reads as an item of any type
    const std::size_t at = below(list.size());
    // A copy, since the insertion below moves the items of the list.
    const Json item = list[at];
    switch (below(6)) {
        case 0: return list.clear();
        case 1: return list.erase(at);
        case 2: list.erase(list.begin() + at + 1, list.end()); return;
        case 3: return list[at].swap(list[below(list.size())]);
        default: list.insert(list.begin() + below(list.size()), below(4) ? 1 : 12, item);
    }
}

void Mutator::changeObject(Json& object) {
    // A null counts as empty as well and becomes an object here.
    if (object.empty()) {
        object = Json::object();
        return;
    }
    const auto entry = std::next(object.begin(), below(object.size()));
    const Json value = *entry;
    object.erase(entry);
    // Maps are keyed by ids.
    if (below(3) == 0) object[dump(number(0))] = value;
}

void Mutator::graft(Json& root, Json& donor) {
    const Place from = pick(donor);
    std::vector<Place> places = placesIn(root);
    // Keeps places with the same name whose value has the same type or is null, so a graft lands
    // where its form is expected.
    std::erase_if(places, [&](const Place& to) {
        return to.name != from.name || (to.value->type() != from.value->type() && !to.value->is_null());
    });
    if (places.empty()) return mutate(root);
    Json& to = *places[below(places.size())].value;
    // Types match unless the place is null, so a list here means that the donor's value is a list
    // too and its items can be appended.
    if (to.is_array() && below(2) == 0) {
        to.insert(to.end(), from.value->begin(), from.value->end());
    } else {
        to = *from.value;
    }
}

}  // namespace orb::fuzz
