#include "lobby/purchase_hold.hpp"

#include <utility>

#include "engine/ui/button.hpp"

namespace orb {

class PurchaseHold::Held {
public:
    explicit Held(Button& button) : button_(button) { button.setInteractable(false); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { release(); }

    // Once only, so that an old hold never frees a button that a later purchase holds.
    void release() {
        if (Button* button = std::exchange(button_, {}).get()) button->setInteractable(true);
    }

private:
    Handle<Button> button_;
};

PurchaseHold::PurchaseHold(Button& button) : held_(std::make_shared<Held>(button)) {}

void PurchaseHold::operator()() const {
    held_->release();
}

}  // namespace orb
