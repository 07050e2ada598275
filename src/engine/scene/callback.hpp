// Functions that are called later and never after their owner has gone: one (Callback) or a list of them (Signal).
#pragma once

#include <vector>

#include "engine/guard.hpp"
#include "engine/scene/object.hpp"

namespace orb {

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(const Object& owner, std::function<void(Args...)> function)
        : owner_(owner), function_(std::move(function)) {}

    explicit operator bool() const { return owner_ && function_; }
    bool ownedBy(const Object& owner) const { return owner_ == &owner; }

    // Does nothing without an owner. What the function throws is logged.
    void operator()(Args... args) const {
        if (*this) guarded("callback", [&] { function_(args...); });
    }

private:
    Handle<const Object> owner_;
    std::function<void(Args...)> function_;
};

template <class... Args>
class Signal {
public:
    void add(const Object& owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const auto& old) { return !old; });
        listeners_.emplace_back(owner, std::move(listener));
    }
    void remove(const Object& owner) {
        std::erase_if(listeners_, [&](const auto& listener) { return listener.ownedBy(owner); });
    }
    void clear() { listeners_.clear(); }

    // Calls the listeners there are now, in the order in which they were added.
    void operator()(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace orb
