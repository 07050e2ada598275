// Changes JSON so that it mostly stays a readable record, which changes to its bytes almost never do.
#pragma once

#include <random>

#include "fuzz/json.hpp"

namespace orb::fuzz {

class Mutator {
public:
    explicit Mutator(unsigned seed) : dice_(seed) {}

    void mutate(Json& root);
    // Changes many numbers at once. The whole client plays some ten inputs a second, too few to try them one by one.
    void storm(Json& root);
    // Puts a member of `donor` in the place of one of the same name.
    void graft(Json& root, Json& donor);

    std::size_t below(std::size_t limit) { return dice_() % limit; }

private:
    struct Place {
        Json* value;
        std::string_view name;  // the member's, or that of the list that it is an item of
    };

    static void collect(Place place, std::vector<Place>& places);
    static std::vector<Place> placesIn(Json& root);
    Place pick(Json& root);
    Json number(const Json& old);
    std::string text(std::string old, Json& root);
    void changeList(Json& list);
    void changeObject(Json& object);

    std::minstd_rand dice_;
};

}  // namespace orb::fuzz
