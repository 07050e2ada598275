// Runs the routines and timed calls that objects start (see Object for the way to them).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/callback.hpp"
#include "engine/timing/countdown.hpp"

namespace orb {

class Scheduler {
public:
    RoutineId start(Object& owner, Routine routine);
    // With no id or name: all of the owner's.
    void stop(const Object& owner, std::optional<RoutineId> id);
    void schedule(Object& owner, float seconds, std::function<void()> call, std::string_view name);
    void cancel(const Object& owner, std::optional<std::string_view> name);

    // The routines and calls that are still to run.
    std::size_t pending() const;

private:
    friend class Engine;
    friend struct Wait;

    struct Task {
        RoutineId id;
        Handle<Object> owner;  // emptied when the routine ends or is stopped
        Routine routine;
        std::coroutine_handle<> waiting;  // the innermost routine
        Wait::Kind kind = Wait::Kind::Seconds;
        Countdown countdown;
        double realDeadline = 0;
    };
    struct Call {
        Callback<> call;
        std::string name;
        Countdown countdown;
    };

    void runCalls();
    void runRoutines();
    void runEndOfFrame();
    void stopAll();
    void resume(Task& task);
    void dropEnded();

    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<Call> calls_;
    Task* running_ = nullptr;
    std::uint64_t lastId_ = 0;
};

}  // namespace orb
