#include "foundation/events/DelayCallMgr.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/events/AnimationEventReceive.h"
#include "foundation/events/DestroySelfByTime.h"
#include "foundation/events/MonoFunCallBack.h"

namespace client {

namespace {
// Templates name the relay components only by their registered names, so
// nothing else may pull their object files out of the static library. They
// come along with this one, which start-up always uses.
[[gnu::used]] void* const kLinkRelayComponents[] = {
    reinterpret_cast<void*>(static_cast<DestroySelfByTime* (*)(engine::SceneObject*, bool, bool)>(
        &DestroySelfByTime::LinkDestroySelfByTime)),
    reinterpret_cast<void*>(&AnimationEventReceive::AddAnimMsg),
    reinterpret_cast<void*>(&MonoFunCallBack::Get),
};

// The process-wide instance; reads as gone once its scene object is destroyed
// (a new scene), and the next use creates a fresh one.
engine::Ref<DelayCallMgr> s_instance;
}  // namespace

DelayCallMgr* DelayCallMgr::GetInstance() {
    if (DelayCallMgr* mgr = s_instance.Get()) return mgr;
    auto* obj = engine::SceneObject::Create("DelayCallMgr");
    engine::DontDestroyOnLoad(obj);
    auto* mgr = obj->AddComponent<DelayCallMgr>();
    // Idle until the first delayed call.
    mgr->SetEnabled(false);
    s_instance = mgr;
    return mgr;
}

void DelayCallMgr::Call(const Tag& tag, Action action, float delay, bool scaled) {
    if (!action) return;
    if (delay <= 0) {
        action();
        return;
    }
    DelayCallMgr* mgr = GetInstance();
    mgr->SetEnabled(true);
    (scaled ? mgr->scaled_ : mgr->unscaled_).Invoke(tag, std::move(action), delay);
}

void DelayCallMgr::Call(Action action, float delay, bool scaled) {
    Call(std::nullopt, std::move(action), delay, scaled);
}

void DelayCallMgr::Call(Action action, float delay) {
    Call(std::nullopt, std::move(action), delay, true);
}

void DelayCallMgr::Cancel(const Tag& tag) {
    DelayCallMgr* mgr = s_instance.Get();
    if (!mgr) return;
    mgr->scaled_.RemoveAll(tag);
    mgr->unscaled_.RemoveAll(tag);
}

void DelayCallMgr::Clear() {
    DelayCallMgr* mgr = s_instance.Get();
    if (!mgr) return;
    mgr->scaled_.Clear();
    mgr->unscaled_.Clear();
    mgr->SetEnabled(false);
}

void DelayCallMgr::Update() {
    scaled_.Update(engine::Time::deltaTime());
    unscaled_.Update(engine::Time::unscaledDeltaTime());
    if (scaled_.count() == 0 && unscaled_.count() == 0) SetEnabled(false);
}

void DelayCallMgr::OnDestroy() {
    if (s_instance.Get() == this) s_instance.Reset();
}

}  // namespace client
