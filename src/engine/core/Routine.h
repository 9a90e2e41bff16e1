#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Component;

namespace detail {
struct RoutineState;
class RoutineScheduler;
}  // namespace detail

// A C++20 coroutine run by the frame loop on behalf of a component:
//
//   engine::Routine Blink(Lamp* self) {
//       while (true) {
//           self->on = !self->on;
//           co_await engine::WaitForSeconds(0.5f);
//       }
//   }
//   lamp->StartRoutine(Blink(lamp));   // or a member: StartRoutine(Fade())
//
// Write routines as free or member functions and pass what they need as
// parameters (copied into the routine's frame). Do not make a routine of a
// capturing lambda: its captures live in the lambda object, which is gone
// after the first wait. Only the awaitables below may be awaited. A Routine that is never started
// does not run; awaiting a Routine starts it (on the same component, at once
// up to its first wait) and resumes the caller as soon as it finishes.
class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    friend class detail::RoutineScheduler;
    friend class Component;
    explicit Routine(Handle h) : h_(h) {}
    Handle Release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }
    Handle h_;
};

// A started routine. Empty when the start was refused. Awaiting it waits
// until it finishes or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // Not finished and not stopped.
    bool IsRunning() const;
    explicit operator bool() const { return !state_.expired(); }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    friend class detail::RoutineScheduler;
    friend class Component;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    std::weak_ptr<detail::RoutineState> state_;
};

// co_await NextFrame(): resume in the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Scaled seconds (Time::time), counted from the current frame's time.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Unscaled seconds (Time::realtimeSinceStartup).
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Until the predicate is true: checked at once, then once a frame in the
// routine phase. A predicate that throws stops the routine (logged).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// While the predicate is true (the negation of WaitUntil).
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// After LateUpdate of the current frame (of the next one when awaited at or
// after the end-of-frame phase, or between frames: the coming frame's).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct Routine::Awaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct RoutineHandle::Awaiter {
    std::weak_ptr<detail::RoutineState> target;
    bool await_ready() const noexcept;
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Calls `action` after `delay` seconds of scaled time (at once for 0), then
// every `period` seconds, as a routine of `owner` until the handle is
// stopped (StopRoutine) or the owner goes. A call made at once runs before
// the handle is returned, so it cannot stop the repetition itself by that
// handle: the caller checks after the start.
RoutineHandle InvokeRepeating(Component& owner, std::function<void()> action, float delay, float period);

inline Routine::Awaiter Routine::operator co_await() && {
    return Awaiter{std::move(*this)};
}
inline RoutineHandle::Awaiter RoutineHandle::operator co_await() const {
    return Awaiter{state_};
}

}  // namespace engine
