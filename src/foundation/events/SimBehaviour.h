#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/events/DelayCallList.h"

namespace client {

class SimBehaviour;
class SimBehaviourHost;

// A routine of a simulated behaviour: a coroutine that its host advances by
// exactly one step per frame, whatever it yields (`co_yield` any value; the
// value is not looked at). It first runs on the host's next per-frame step.
class SimRoutine {
public:
    struct promise_type {
        std::exception_ptr error;
        SimRoutine get_return_object() {
            return SimRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        template <class T>
        std::suspend_always yield_value(T&&) noexcept {
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    SimRoutine(SimRoutine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    SimRoutine& operator=(SimRoutine&& o) noexcept;
    SimRoutine(const SimRoutine&) = delete;
    SimRoutine& operator=(const SimRoutine&) = delete;
    ~SimRoutine();

    bool done() const { return !h_ || h_.done(); }
    // One step; false once it has finished. Rethrows what the routine raised.
    bool Step();

private:
    explicit SimRoutine(Handle h) : h_(h) {}
    Handle h_;
};

// The host's entry for one hosted behaviour.
struct SimBehaviourRecord {
    SimBehaviourHost* host = nullptr;
    std::shared_ptr<SimBehaviour> behaviour;
    bool enabled = false;
    bool begun = false;    // OnBegin has run (by the start step or the deferred start)
    bool removed = false;  // no longer hosted
    std::unique_ptr<DelayCallList> delayCalls;
    std::unique_ptr<std::vector<SimRoutine>> routines;
};

// A plain object that lives like a component (wake, begin, per-frame and late
// ticks, enable and disable, removal, delayed calls and routines) while many
// of them share one SimBehaviourHost component, which drives them.
class SimBehaviour : public std::enable_shared_from_this<SimBehaviour> {
public:
    virtual ~SimBehaviour() = default;

    std::string name;
    engine::SceneObject* hostObject() const { return hostObject_.Get(); }
    engine::Transform* hostTransform() const;
    SimBehaviourRecord* record() const { return record_; }

    // Setting another value calls OnActivate (true) or OnDeactivate (false).
    // False while the behaviour is not hosted.
    bool enabled() const { return record_ && record_->enabled; }
    void SetEnabled(bool value);
    bool isDestroy() const { return isDestroy_; }

    // A delayed call counted down by the host with the scaled frame time.
    void Invoke(std::function<void()> action, float delay);
    void CancelInvoke();
    void StartRoutine(SimRoutine routine);
    void StopAllRoutines();

    template <class T>
    T* FindHostComponent() const {
        auto* obj = hostObject();
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    static void DestroyObject(engine::Object* object);
    // Disables, leaves the host and runs OnRemove.
    void DestroySelf();

    virtual void OnWake() {}
    virtual void OnBegin() {}
    virtual void OnTick() {}
    virtual void OnLateTick() {}
    virtual void OnRemove() { isDestroy_ = true; }
    virtual void OnDeactivate() {}
    virtual void OnActivate() {}

    // Called by the host when it takes the behaviour in.
    void Attach(SimBehaviourRecord* record, engine::SceneObject* hostObject);

private:
    SimBehaviourRecord* record_ = nullptr;
    engine::Ref<engine::SceneObject> hostObject_;
    bool isDestroy_ = false;
};

}  // namespace client
