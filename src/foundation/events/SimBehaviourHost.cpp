/*
 * Drives many plain behaviour objects from one engine component. AddSimBehaviour creates a shared
 * record, attaches and wakes the behaviour and enables it; Update then begins it once, ticks it,
 * and advances its delayed calls and routines, and LateUpdate gives the late tick. Both walk a
 * copy of the record list and check each record's flags, so callbacks can add, disable or remove
 * behaviours on the way. Deferred starts go through a short-lived starter component whose Start
 * runs the queued actions.
 */
#include "foundation/events/SimBehaviourHost.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "foundation/log/GameLogger.h"

namespace client {

engine::Ref<engine::SceneObject> SimBehaviourHost::SimBehaviourStarter::start_game_obj;
engine::Ref<SimBehaviourHost::SimBehaviourStarter> SimBehaviourHost::SimBehaviourStarter::s_instance;

void SimBehaviourHost::SimBehaviourStarter::Queue(std::function<void()> action) {
    if (!start_game_obj) start_game_obj = engine::SceneObject::Create("start_game_obj");
    // Actions queued before the starter has started share one component. One that is about to be
    // destroyed has had its Start, so a new one is added in its place.
    if (!s_instance || s_instance->isDestroyPending())
        s_instance = start_game_obj->AddComponent<SimBehaviourStarter>();
    s_instance->actions_.push_back(std::move(action));
}

void SimBehaviourHost::SimBehaviourStarter::Start() {
    auto actions = std::move(actions_);
    actions_.clear();
    for (auto& action : actions) {
        // Each action has its own try block, so one that throws a standard exception is logged and
        // the next still runs.
        try {
            if (action) action();
        } catch (const std::exception& e) {
            GameLogger::LogException(e);
        }
    }
    // Cleared only if it still refers to this starter, so that a later Queue call adds a new one.
    if (s_instance.Get() == this) s_instance.Reset();
    engine::Destroy(this);
}

void SimBehaviourHost::Awake() {
    hostTransform_ = &transform();
}

std::shared_ptr<SimBehaviour> SimBehaviourHost::AddSimBehaviour(std::shared_ptr<SimBehaviour> behaviour,
                                                                bool deferStart) {
    if (!behaviour) return nullptr;
    for (auto& r : records_) {
        // A second add of the same object returns null, not the hosted behaviour, so callers must
        // check the result.
        if (r->behaviour == behaviour) {
            GameLogger::LogError("AddMonoBhvSim: Add the same scrip");
            return nullptr;
        }
    }
    auto record = std::make_shared<SimBehaviourRecord>();
    record->host = this;
    record->behaviour = behaviour;
    // Attached before OnWake, so OnWake can already reach the host object, start routines and
    // queue delayed calls.
    behaviour->Attach(record.get(), sceneObject());
    behaviour->OnWake();
    // A new record starts disabled, so this runs OnActivate, unless OnWake has already enabled the
    // behaviour.
    behaviour->SetEnabled(true);
    if (deferStart) {
        // A weak reference, so the queued action does not keep the record alive once the host has
        // dropped it.
        std::weak_ptr<SimBehaviourRecord> weak = record;
        SimBehaviourStarter::Queue([weak] {
            auto r = weak.lock();
            // Nothing when the host's own start step got there first.
            if (!r || r->removed || r->begun) return;
            // Marked before the call, so the host's Update does not run OnBegin a second time.
            r->begun = true;
            r->behaviour->OnBegin();
        });
    }
    records_.push_back(std::move(record));
    return behaviour;
}

void SimBehaviourHost::RemoveSimBehaviour(SimBehaviourRecord* record) {
    auto it = std::find_if(records_.begin(), records_.end(), [&](auto& r) { return r.get() == record; });
    if (it == records_.end()) return;
    (*it)->removed = true;
    // The flag is set before erasing because a walk in progress may still hold this record in its
    // copy and would otherwise go on calling the behaviour.
    records_.erase(it);
}

void SimBehaviourHost::Begin(SimBehaviourRecord& record) {
    // Marked first, so that a failing OnBegin is not run again every frame.
    record.begun = true;
    record.behaviour->OnBegin();
}

void SimBehaviourHost::Update() {
    // The records present when the walk starts; removed ones are skipped.
    auto walk = records_;
    const float step = engine::Time::deltaTime();
    for (auto& record : walk) {
        if (record->removed || !record->enabled) continue;
        // Holds a reference of its own, so the behaviour outlives its callbacks even when it
        // removes itself in one of them.
        auto behaviour = record->behaviour;
        // One failing behaviour must not hold up the others.
        try {
            if (!record->begun) Begin(*record);
            // Checked again because OnBegin may have disabled or removed the behaviour. If OnBegin
            // throws, this tick is skipped; OnTick follows from the next frame on.
            if (!record->removed && record->enabled) behaviour->OnTick();
        } catch (const std::exception& e) {
            GameLogger::LogException(e);
        }
        // OnTick may have changed the state as well; a behaviour disabled there has its delayed
        // calls and routines paused, not dropped.
        if (record->removed || !record->enabled) continue;
        if (record->delayCalls) record->delayCalls->Update(step);
        if (record->routines && !record->removed) {
            auto& routines = *record->routines;
            // Walking backwards lets a finished routine be erased without skipping another: of
            // three, erasing index 1 moves index 2 down to 1, and the walk goes on with 0.
            // Routines started during a step are appended behind the walk and first run in the
            // next frame.
            for (size_t i = routines.size(); i-- > 0;) {
                // An earlier step may have cleared the list or removed the behaviour, so both are
                // checked before the index is used.
                if (record->removed || !record->routines || i >= routines.size()) break;
                bool running = false;
                try {
                    running = routines[i].Step();
                } catch (const std::exception& e) {
                    GameLogger::LogException(e);
                }
                // A routine that threw leaves `running` false and is dropped like a finished one.
                // The size is checked again because the step may have emptied the list.
                if (!running && i < routines.size()) routines.erase(routines.begin() + static_cast<long>(i));
            }
        }
    }
}

void SimBehaviourHost::LateUpdate() {
    // The copy keeps the walk valid when OnLateTick adds or removes behaviours.
    auto walk = records_;
    for (auto& record : walk) {
        if (record->removed || !record->enabled) continue;
        try {
            record->behaviour->OnLateTick();
        } catch (const std::exception& e) {
            GameLogger::LogException(e);
        }
    }
}

// Clones the original and adds the host to the clone, leaving the original untouched. Returns null
// when there is no original or no clone.
SimBehaviourHost* SimBehaviourHost::CreateHost(const engine::SceneObject* original) {
    if (!original) return nullptr;
    auto* copy = engine::Instantiate(original);
    return copy ? copy->AddComponent<SimBehaviourHost>() : nullptr;
}

SimBehaviourHost* SimBehaviourHost::CreateHost(const engine::SceneObject* original,
                                               const engine::Vector3& position,
                                               const engine::Quaternion& rotation) {
    if (!original) return nullptr;
    auto* copy = engine::Instantiate(original, position, rotation);
    return copy ? copy->AddComponent<SimBehaviourHost>() : nullptr;
}

SimBehaviourHost* SimBehaviourHost::Get(const engine::SceneObject* obj) {
    return obj ? obj->GetComponent<SimBehaviourHost>() : nullptr;
}

// Falls back to layer 0 when the component has no scene object.
int SimBehaviourHost::layer() const {
    return sceneObject() ? sceneObject()->layer() : 0;
}

void SimBehaviourHost::SetLayer(int layer) {
    if (sceneObject()) sceneObject()->SetLayer(layer);
}

void SimBehaviourHost::SetHostActive(bool active) {
    if (sceneObject()) sceneObject()->SetActive(active);
}

}  // namespace client
