// A buy button takes no further tap while its purchase waits for the answer, so that a double tap spends the money
// once. It is dimmed meanwhile, like any button that cannot be pressed.
//
//     send(order, PurchaseHold(*BuyBtn));  // which calls it on the answer, whatever that is
#pragma once

#include <memory>

namespace orb {

class Button;

class PurchaseHold {
public:
    // Leaves alone a button that takes no taps already, such as one that another purchase holds.
    explicit PurchaseHold(Button& button);

    // Gives the button back as it was before the hold. So does the end of the last copy, for an answer that is never
    // handled: a reply that cannot be read, or a request that could not be sent.
    void operator()() const;

private:
    class Held;
    std::shared_ptr<Held> held_;
};

}  // namespace orb
