#pragma once

// Engine-internal: the routine runner of a scene.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine::detail {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    enum class Wait { None, NextFrame, Seconds, RealSeconds, Until, While, EndOfFrame, Routine };

    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<detail::Life> ownerLife;
    class RoutineScheduler* scheduler = nullptr;

    Wait wait = Wait::None;
    std::int64_t resumeFrame = 0;
    double target = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> awaited;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    // Set on a routine awaited inline (co_await SomeRoutine()): it stops with its caller.
    std::weak_ptr<RoutineState> inlineParent;
    std::uint64_t waitPass = 0;

    bool running = false;
    bool done = false;
    bool stopped = false;
};

class RoutineScheduler {
public:
    ~RoutineScheduler();
    // Runs the routine at once up to its first wait.
    std::shared_ptr<RoutineState> Start(Component* owner, Routine::Handle h);
    void Stop(RoutineState* s);
    void StopAll(const Component* owner);
    enum class Pass { AfterUpdate, EndOfFrame };
    void Run(Pass pass);
    // Marks a wait as set now (it cannot be satisfied in the running pass).
    void NoteWait(RoutineState* s) { s->waitPass = pass_; }
    void Clear();
    size_t Count() const;
    static std::weak_ptr<RoutineState> Find(RoutineState* s) { return s->weak_from_this(); }

private:
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(const std::shared_ptr<RoutineState>& s);
    bool Ready(RoutineState& s, Pass pass);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> all_;
    std::uint64_t pass_ = 1;
};

}  // namespace engine::detail
