/*
 * Implements the coroutine wrapper and the hosted behaviour's side of its link with the host.
 * Enabled state, delayed calls and routines live in the host's record, so the calls that change
 * them do nothing while no record is attached. The host then advances what is stored there frame
 * by frame.
 */
#include "foundation/events/SimBehaviour.h"

#include "foundation/events/SimBehaviourHost.h"

namespace client {

// Destroys the coroutine frame held so far before taking the other one, so each frame has one
// owner. Erasing from the routine vector relies on this.
SimRoutine& SimRoutine::operator=(SimRoutine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

SimRoutine::~SimRoutine() {
    if (h_) h_.destroy();
}

bool SimRoutine::Step() {
    if (done()) return false;
    // The routine may start another one, which can move this object.
    Handle h = h_;
    h.resume();
    // A routine that threw is already at its final suspend point, so after this rethrow a further
    // Step returns false.
    if (auto e = h.promise().error) {
        h.promise().error = nullptr;
        std::rethrow_exception(e);
    }
    return !h.done();
}

engine::Transform* SimBehaviour::hostTransform() const {
    auto* obj = hostObject();
    return obj ? &obj->transform() : nullptr;
}

void SimBehaviour::SetEnabled(bool value) {
    if (!record_ || record_->enabled == value) return;
    // Stored before the callback, so a nested call with the same value returns at once.
    record_->enabled = value;
    if (value)
        OnActivate();
    else
        OnDeactivate();
}

void SimBehaviour::Invoke(std::function<void()> action, float delay) {
    if (!record_) return;
    // The list is created on the first delayed call, so behaviours that use none carry only a null
    // pointer.
    if (!record_->delayCalls) record_->delayCalls = std::make_unique<DelayCallList>();
    record_->delayCalls->Invoke(std::move(action), delay);
}

void SimBehaviour::CancelInvoke() {
    if (record_ && record_->delayCalls) record_->delayCalls->Clear();
}

void SimBehaviour::StartRoutine(SimRoutine routine) {
    if (!record_) return;
    if (!record_->routines) record_->routines = std::make_unique<std::vector<SimRoutine>>();
    record_->routines->push_back(std::move(routine));
}

void SimBehaviour::StopAllRoutines() {
    if (record_ && record_->routines) record_->routines->clear();
}

void SimBehaviour::DestroyObject(engine::Object* object) {
    engine::Destroy(object);
}

void SimBehaviour::DestroySelf() {
    auto keep = shared_from_this();  // the host's record may hold the last reference
    // Done while the record is still attached, as SetEnabled does nothing without it and
    // OnDeactivate would not run.
    SetEnabled(false);
    if (record_ && record_->host) record_->host->RemoveSimBehaviour(record_);
    OnRemove();
    record_ = nullptr;
    // Set here too, because an override of OnRemove need not call the base version.
    isDestroy_ = true;
}

void SimBehaviour::Attach(SimBehaviourRecord* record, engine::SceneObject* hostObject) {
    record_ = record;
    hostObject_ = hostObject;
}

}  // namespace client
