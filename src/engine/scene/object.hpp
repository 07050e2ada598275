// Lifetime. An Object owns whatever calls back into it later (routines, timed calls, tweens, callbacks), all of which
// ends with it, and a Handle is a reference that knows when its object is gone.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/timing/routine.hpp"

namespace orb {

class Node;

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool alive() const { return life_ != nullptr; }

    // Runs the routine at once, up to its first wait. Hiding a node does not stop its routines or timed calls.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutines();

    void callAfter(float seconds, std::function<void()> call, std::string_view name = {});
    void cancelCalls(std::string_view name);
    void cancelCalls();

protected:
    // Ends the object for its handles and callbacks before its memory is freed.
    void expire() { life_.reset(); }

private:
    template <class T>
    friend class Handle;
    friend class Node;

    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

[[noreturn]] void throwDeadHandle();

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object) {
        if (object) life_ = static_cast<const Object*>(object)->life_;
    }
    Handle(T& object) : Handle(&object) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }

    // Throws if the object is gone, which ends the handler or routine that asked and is logged.
    T& operator*() const {
        if (life_.expired()) throwDeadHandle();
        return *object_;
    }
    T* operator->() const { return &**this; }

    bool operator==(const T* other) const { return get() == other; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace orb
