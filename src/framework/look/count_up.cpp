/*
 * Reads the number off a label and runs it to a new value, as a routine on the real-time clock or
 * as a tween.
 */
#include "framework/look/count_up.hpp"

#include <charconv>

#include "framework/text/text_format.hpp"

namespace orb {

int numberOf(const Text& label) {
    auto digits = label.text();
    // `from_chars` stops at the first character that is no digit, so with its comma "12,500" would
    // read as 12.
    std::erase(digits, ',');
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

Routine AddNum(Handle<Text> label, int finalCount, float duration) {
    if (!label) co_return;
    const double from = numberOf(*label);
    const double began = Time::real();
    for (double elapsed = 0; elapsed < duration; elapsed = Time::real() - began) {
        // From 100 to 200 over 2 seconds, half a second in shows 125. For a lower count `max`
        // holds the starting number.
        label->setNumber(static_cast<int>(std::max(std::lerp(from, finalCount, elapsed / duration), from)));
        co_await nextFrame();
        // The label may have been destroyed during the wait.
        if (!label) co_return;
    }
    label->setNumber(finalCount);
}

Tween& countGrouped(Text& label, int from, int to, float duration) {
    return tween::count(label, from, to, duration, [&label](int value) { label.setText(groupThousands(value)); });
}

}  // namespace orb
