/*
 * Runs coroutines for components. Start takes over a coroutine frame and resumes it up to its
 * first co_await, whose await_suspend records in the shared RoutineState what is being waited for.
 * Run then checks those records once per pass and resumes the routines that are ready, while
 * Finish resumes waiting callers directly. The scheduler owns the frame from Start on, and a frame
 * that is executing is never destroyed: stopping it only sets a flag, and Resume frees it once it
 * suspends.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/detail/RoutineScheduler.h"
#include "engine/core/detail/SceneImpl.h"

namespace engine {

using detail::RoutineState;
using Wait = detail::RoutineState::Wait;

namespace {
// Waits are only accepted from a running routine that has not been stopped;
// a stopped one just suspends so that its frame can be dropped.
RoutineState* Waiting(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    if (!s || s->stopped) return nullptr;
    s->scheduler->NoteWait(s);
    return s;
}

std::int64_t NextFrameNumber() {
    // The count advances at the end of Step. During frame 7 the next frame is 8; between frames
    // the count already reads 8, so nothing is added.
    return Time::frameCount() + (Player::inFrame() ? 1 : 0);
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
    std::string where = "at routine";
    // The life token is tested first because the owner may already be freed. After this handler
    // the coroutine is at its final suspend, so Resume finishes it and wakes its waiters as after
    // a normal end.
    if (state && state->ownerLife && state->ownerLife->alive)
        where = detail::Lifecycle::Where(state->owner, "routine");
    detail::Lifecycle::LogCaught(where);
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    // Only a routine that was never started still has its handle here; Release hands it to the
    // scheduler.
    if (h_) h_.destroy();
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
}

bool NextFrame::await_suspend(Routine::Handle h) {
    if (RoutineState* s = Waiting(h)) {
        s->wait = Wait::NextFrame;
        s->resumeFrame = NextFrameNumber();
    }
    return true;
}

bool WaitForSeconds::await_suspend(Routine::Handle h) {
    if (RoutineState* s = Waiting(h)) {
        s->wait = Wait::Seconds;
        s->target = Time::timeAsDouble() + seconds;
    }
    return true;
}

bool WaitForSecondsRealtime::await_suspend(Routine::Handle h) {
    if (RoutineState* s = Waiting(h)) {
        s->wait = Wait::RealSeconds;
        s->target = Time::realtimeSinceStartupAsDouble() + seconds;
    }
    return true;
}

namespace {
// Evaluates a wait predicate; a throwing one is logged and stops the routine.
bool Check(RoutineState* s, const std::function<bool()>& p, bool& ok) {
    ok = true;
    try {
        // An empty predicate counts as false: WaitUntil then keeps waiting and WaitWhile goes on
        // at once.
        return p && p();
    } catch (...) {
        detail::Lifecycle::LogCaught(detail::Lifecycle::Where(s->owner, "routine condition"));
        ok = false;
        return false;
    }
}

bool SuspendOnCondition(Routine::Handle h, const std::function<bool()>& p, bool until) {
    RoutineState* s = Waiting(h);
    if (!s) return true;
    bool ok;
    bool v = Check(s, p, ok);
    if (!ok) {
        // The routine is executing right now, so Stop only marks it; returning true suspends it
        // and lets Resume destroy the frame.
        s->scheduler->Stop(s);
        return true;
    }
    if (v == until) return false;  // already satisfied: go on at once
    s->wait = until ? Wait::Until : Wait::While;
    s->predicate = p;
    return true;
}
}  // namespace

bool WaitUntil::await_suspend(Routine::Handle h) {
    return SuspendOnCondition(h, predicate, true);
}
bool WaitWhile::await_suspend(Routine::Handle h) {
    return SuspendOnCondition(h, predicate, false);
}

bool WaitForEndOfFrame::await_suspend(Routine::Handle h) {
    if (RoutineState* s = Waiting(h)) {
        s->wait = Wait::EndOfFrame;
        auto ph = Player::phase();
        // In these two phases this frame's end-of-frame pass has begun or is over, so the wait
        // moves to the next one. Between frames the count already names the coming frame.
        bool later = ph == Player::Phase::EndOfFrame || ph == Player::Phase::Destroy;
        s->resumeFrame = Time::frameCount() + (later ? 1 : 0);
    }
    return true;
}

bool Routine::Awaiter::await_suspend(Routine::Handle h) {
    RoutineState* s = Waiting(h);
    if (!s) return true;
    Handle ch = child.Release();
    if (!ch) return false;
    auto cs = s->scheduler->Start(s->owner, ch);
    // The child ended within its first step, so the caller goes on without suspending.
    if (!cs || cs->done || cs->stopped) return false;
    // The caller may have been stopped by the child's first step.
    if (s->stopped) return true;
    // Marks the child as started by this caller, so that stopping the caller stops the child too.
    // A routine awaited through a RoutineHandle gets no such mark and survives its waiter.
    cs->inlineParent = s->scheduler->Find(s);
    cs->waiters.push_back(cs->inlineParent);
    s->wait = Wait::Routine;
    s->awaited = cs;
    return true;
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
    auto t = target.lock();
    return !t || t->done || t->stopped;
}

bool RoutineHandle::Awaiter::await_suspend(Routine::Handle h) {
    RoutineState* s = Waiting(h);
    if (!s) return true;
    auto t = target.lock();
    if (!t || t->done || t->stopped) return false;
    t->waiters.push_back(s->scheduler->Find(s));
    s->wait = Wait::Routine;
    s->awaited = t;
    return true;
}

namespace detail {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* owner, Routine::Handle h) {
    if (!h) return nullptr;
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->owner = owner;
    s->ownerLife = owner->LifeToken();
    s->scheduler = this;
    h.promise().state = s.get();
    // Listed before the first step, so that Find and StopAll can already reach the routine while
    // it runs.
    all_.push_back(s);
    Resume(s);
    return s;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->done || s->stopped || s->running || !s->handle) return;
    // The old wait is cleared before resuming, because the coroutine records its next one before
    // resume returns.
    s->wait = RoutineState::Wait::None;
    s->predicate = nullptr;
    s->awaited.reset();
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->handle.done()) {
        Finish(s);
    } else if (s->stopped) {
        s->handle.destroy();
        s->handle = nullptr;
    }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    s->done = true;
    if (s->handle) {
        s->handle.destroy();
        s->handle = nullptr;
    }
    // A waiter may have been stopped or have moved on to another wait, so it is resumed only if it
    // still awaits this very routine.
    auto waiters = std::move(s->waiters);
    s->waiters.clear();
    for (auto& w : waiters)
        if (auto p = w.lock(); p && p->wait == RoutineState::Wait::Routine && p->awaited == s) Resume(p);
}

// Waiters are not resumed here, unlike in Finish: Ready sees the stopped target and lets them go
// on in a later routine phase.
void RoutineScheduler::Stop(RoutineState* s) {
    if (!s || s->done || s->stopped) return;
    s->stopped = true;
    s->predicate = nullptr;
    auto child = s->awaited;
    s->awaited.reset();
    if (child && child->inlineParent.lock().get() == s) Stop(child.get());
    if (!s->running && s->handle) {
        s->handle.destroy();
        s->handle = nullptr;
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    // Destroying a frame runs the destructors of its locals, which may start routines and change
    // all_, so the loop works on a copy.
    auto copy = all_;
    for (auto& s : copy)
        if (s->owner == owner) Stop(s.get());
}

bool RoutineScheduler::Ready(RoutineState& s, Pass pass) {
    constexpr double kEps = 1e-6;
    if (pass == Pass::EndOfFrame) return s.wait == Wait::EndOfFrame && Time::frameCount() >= s.resumeFrame;
    switch (s.wait) {
        case Wait::NextFrame:
            return Time::frameCount() >= s.resumeFrame;
        case Wait::Seconds:
            // The slack covers rounding in summed frame times: with a target of 2.5, a clock at
            // 2.4999995 counts as ready.
            return Time::timeAsDouble() + kEps >= s.target;
        case Wait::RealSeconds:
            return Time::realtimeSinceStartupAsDouble() + kEps >= s.target;
        case Wait::Until:
        case Wait::While: {
            // A copy: the predicate may stop this routine, which drops the stored one.
            auto predicate = s.predicate;
            bool ok;
            bool v = Check(&s, predicate, ok);
            if (!ok) {
                Stop(&s);
                return false;
            }
            return s.wait == Wait::Until ? v : !v;
        }
        case Wait::Routine:
            return !s.awaited || s.awaited->done || s.awaited->stopped;
        default:
            return false;
    }
}

void RoutineScheduler::Run(Pass pass) {
    ++pass_;
    // Routines started during this pass are not in the snapshot, and the shared pointers keep the
    // states alive while others are stopped.
    auto snapshot = all_;
    for (auto& s : snapshot) {
        if (s->done || s->stopped || s->running) continue;
        // The token must be tested before the owner is touched. An inactive object ends its
        // routines rather than pausing them; the owner's own enabled flag is not consulted here.
        if (!s->ownerLife->alive || !s->owner->sceneObject() ||
            !s->owner->sceneObject()->activeInHierarchy()) {
            Stop(s.get());
            continue;
        }
        // A routine whose wait was noted in this same pass is left for a later one, so it cannot
        // resume twice in one pass.
        if (s->owner->isDestroyPending() || s->waitPass == pass_) continue;
        if (Ready(*s, pass)) Resume(s);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    all_.erase(std::remove_if(all_.begin(), all_.end(), [](auto& s) { return s->done || s->stopped; }),
               all_.end());
}

void RoutineScheduler::Clear() {
    auto copy = std::move(all_);
    all_.clear();
    for (auto& s : copy) {
        // A running routine is only marked; its frame is destroyed by Resume when it next
        // suspends.
        s->stopped = true;
        if (s->handle && !s->running) {
            s->handle.destroy();
            s->handle = nullptr;
        }
    }
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& s : all_)
        if (!s->done && !s->stopped) ++n;
    return n;
}

}  // namespace detail
namespace {
Routine Repeat(std::function<void()> action, float delay, float period) {
    // With no delay the first action runs inside StartRoutine. Each later wait counts from the
    // frame that ran the action, so lateness is not made up: a period of 0.5 with frames of 0.2
    // fires every 0.6. An action that throws ends the repetition.
    if (delay > 0) co_await WaitForSeconds(delay);
    for (;;) {
        action();
        co_await WaitForSeconds(period);
    }
}
}  // namespace

RoutineHandle InvokeRepeating(Component& owner, std::function<void()> action, float delay, float period) {
    return owner.StartRoutine(Repeat(std::move(action), delay, period));
}

}  // namespace engine
