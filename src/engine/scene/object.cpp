/*
 * Hands an object's routines and timed calls to the engine's scheduler, with the object as their
 * owner, so that stopping or cancelling is asked for this object alone.
 */
#include "engine/scene/object.hpp"

#include <stdexcept>

#include "engine/engine.hpp"
#include "engine/timing/scheduler.hpp"

namespace orb {

RoutineId Object::startRoutine(Routine routine) {
    return engine().scheduler().start(*this, std::move(routine));
}

void Object::stopRoutine(RoutineId id) {
    engine().scheduler().stop(*this, id);
}

void Object::stopRoutines() {
    engine().scheduler().stop(*this, std::nullopt);
}

void Object::callAfter(float seconds, std::function<void()> call, std::string_view name) {
    engine().scheduler().schedule(*this, seconds, std::move(call), name);
}

void Object::cancelCalls(std::string_view name) {
    engine().scheduler().cancel(*this, name);
}

void Object::cancelCalls() {
    engine().scheduler().cancel(*this, std::nullopt);
}

// Handle's * and -> end here once the object has expired; get() returns null instead.
void throwDeadHandle() {
    throw std::logic_error("a handle was used after its object had gone");
}

}  // namespace orb
