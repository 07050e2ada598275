#include "lobby/purchase_hold.hpp"

#include <utility>

#include "engine/ui/button.hpp"

namespace orb {

class PurchaseHold::Held {
public:
    // A button that takes no taps already is not taken: given back as found, it would stay dead once whatever else held
    // it had let go.
    explicit Held(Button& button) {
        if (!button.interactable()) return;
        button_ = button;
        alpha_ = button.node().alpha;
        button.setInteractable(false);
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { release(); }

    // Gives the button back as the hold found it. Once only, so that an old hold never frees a button that a later
    // purchase holds.
    void release() {
        Button* button = std::exchange(button_, {}).get();
        if (!button) return;
        button->setInteractable(true);
        button->node().alpha = alpha_;
    }

private:
    Handle<Button> button_;
    float alpha_ = 1;
};

PurchaseHold::PurchaseHold(Button& button) : held_(std::make_shared<Held>(button)) {}

void PurchaseHold::operator()() const {
    held_->release();
}

}  // namespace orb
