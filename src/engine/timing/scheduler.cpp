/*
 * Drives coroutines and delayed calls from two lists. A routine runs as soon as it is started; a
 * wait it meets stores the suspended frame and the terms for going on in the task that running_
 * points to, and a later runRoutines() or runEndOfFrame() resumes it. Ending or stopping a routine
 * only empties its owner, and the task itself is destroyed later.
 */
#include "engine/timing/scheduler.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace orb {

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    // running_ is set only inside resume(), so a wait works only in a routine that the scheduler
    // runs.
    Scheduler::Task& task = *engine().scheduler().running_;
    task.waiting = waiting;
    task.kind = kind;
    task.countdown.start(kind == Kind::Seconds ? seconds : 0);
    task.realDeadline = kind == Kind::RealSeconds ? Time::real() + seconds - 1e-5 : 0;
}

RoutineId Scheduler::start(Object& owner, Routine routine) {
    if (!owner.alive()) return RoutineId::None;
    // Read before the move below empties `routine`.
    const std::coroutine_handle<> frame = routine.frame_;
    Task& task =
        *tasks_.emplace_back(std::make_unique<Task>(Task{RoutineId{++lastId_}, owner, std::move(routine), frame}));
    resume(task);
    return task.id;
}

void Scheduler::resume(Task& task) {
    // A routine may start another, which runs nested in here; the outer task must be current again
    // afterwards.
    Task* const outer = std::exchange(running_, &task);
    task.waiting.resume();
    running_ = outer;
    if (!task.routine.frame_.done()) return;
    task.owner = {};
    guarded("a routine", [&] { task.routine.await_resume(); });
}

// A stopped routine may be the very one that is running, so its frame is only dropped between phases.
void Scheduler::stop(const Object& owner, std::optional<RoutineId> id) {
    for (const auto& task : tasks_) {
        if (task->owner == &owner && (!id || task->id == id)) task->owner = {};
    }
}

void Scheduler::schedule(Object& owner, float seconds, std::function<void()> call, std::string_view name) {
    calls_.push_back({{owner, std::move(call)}, std::string(name), Countdown(seconds)});
}

void Scheduler::cancel(const Object& owner, std::optional<std::string_view> name) {
    for (Call& call : calls_) {
        if (call.call.ownedBy(owner) && (!name || call.name == name)) call.call = {};
    }
}

std::size_t Scheduler::pending() const {
    return std::ranges::count_if(tasks_, [](const auto& task) { return bool(task->owner); }) +
           std::ranges::count_if(calls_, [](const Call& call) { return bool(call.call); });
}

void Scheduler::runCalls() {
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        // The call is taken out before it runs, as it may schedule more and so move the entries of
        // calls_. What it adds is not counted before the next frame.
        if (calls_[i].countdown.tick()) std::exchange(calls_[i].call, {})();
    }
    std::erase_if(calls_, [](const Call& call) { return !call.call; });
}

void Scheduler::runRoutines() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        if (!task.owner || task.kind == Wait::Kind::EndOfFrame) continue;
        if (task.countdown.tick() && Time::real() >= task.realDeadline) resume(task);
    }
}

void Scheduler::runEndOfFrame() {
    // The count is fixed first, so a routine started in this pass waits for the next one.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        if (tasks_[i]->owner && tasks_[i]->kind == Wait::Kind::EndOfFrame) resume(*tasks_[i]);
    }
    dropEnded();
}

void Scheduler::dropEnded() {
    // Out of the list first: the destructors of a routine's locals may call back in.
    std::vector<std::unique_ptr<Task>> ended;
    for (auto& task : tasks_) {
        if (!task->owner) ended.push_back(std::move(task));
    }
    std::erase(tasks_, nullptr);
}

void Scheduler::stopAll() {
    // The list is emptied before the old entries are destroyed, in case destructors call back in.
    std::exchange(tasks_, {}).clear();
    std::exchange(calls_, {}).clear();
}

}  // namespace orb
