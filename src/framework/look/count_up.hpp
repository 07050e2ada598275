// Labels whose number runs to a new value.
#pragma once

#include "engine/timing/tween.hpp"
#include "engine/ui/text.hpp"

namespace orb {

// The number that the label shows; 0 if it shows none.
int numberOf(const Text& label);

// A routine that counts evenly from the label's number up to `finalCount` in real time. A lower count is shown only at
// the end.
Routine AddNum(Handle<Text> label, int finalCount, float duration);

// A tween that counts either way and groups the thousands: "12,500".
Tween& countGrouped(Text& label, int from, int to, float duration);

}  // namespace orb
