// Timed routines: coroutines that `Object::startRoutine` runs. Take arguments by value, since the caller's are gone
// after the first wait, and never write one as a capturing lambda.
//
//     Routine Door::open(float hold) {
//         co_await swing();          // another routine, to its end
//         co_await seconds(hold);
//         close();
//     }
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace orb {

enum class RoutineId : std::uint64_t { None };

struct Wait {
    enum class Kind { Seconds, RealSeconds, EndOfFrame };

    Kind kind = Kind::Seconds;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

// A wait of 0 or less lasts one frame.
[[nodiscard]] inline Wait seconds(float duration) {
    return {Wait::Kind::Seconds, duration};
}
[[nodiscard]] inline Wait realSeconds(float duration) {
    return {Wait::Kind::RealSeconds, duration};
}
[[nodiscard]] inline Wait nextFrame() {
    return seconds(0);
}
[[nodiscard]] inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
                return done.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

}  // namespace orb
