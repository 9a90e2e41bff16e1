/*
 * Forwards UI input events to callbacks that other code sets on the component. Each event method
 * passes the carrying scene object and the event's own value to Relay, which does nothing when the
 * callback is unset. A click goes further: after its callback it also dispatches a named event
 * through the process-wide EventDispatcher.
 */
#include "foundation/events/MonoFunCallBack.h"

#include "engine/assets/ComponentFields.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"

namespace client {

namespace {
// Each callback is copied before it runs: it may replace itself.
template <class F, class... A>
void Relay(const F& field, A&&... args) {
    if (F cb = field) cb(std::forward<A>(args)...);
}
}  // namespace

// Returns null for a null or dead object. Otherwise repeated calls give the component already
// there, so callbacks set earlier stay in place.
MonoFunCallBack* MonoFunCallBack::Get(engine::SceneObject* object) {
    if (!object || !object->IsAlive()) return nullptr;
    auto* c = object->GetComponent<MonoFunCallBack>();
    return c ? c : object->AddComponent<MonoFunCallBack>();
}

void MonoFunCallBack::OnSubmit() {
    Relay(onSubmit, sceneObject());
}

void MonoFunCallBack::OnClick() {
    if (engine::Input::touchCount() > 1) return;
    // Without an onClick callback the named event is not dispatched either.
    if (!onClick) return;
    // The callback may destroy the object and this component with it, so the object is followed
    // through a Ref and no member is touched after Relay.
    engine::Ref<engine::SceneObject> self(sceneObject());
    Relay(onClick, self.Get());
    if (engine::SceneObject* obj = self.Get())
        EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::OnButtonClick_SimTest),
                                                  {engine::Value(obj)});
}

void MonoFunCallBack::OnDoubleClick() {
    Relay(onDoubleClick, sceneObject());
}
void MonoFunCallBack::OnHover(bool isOver) {
    Relay(onHover, sceneObject(), isOver);
}
void MonoFunCallBack::OnPress(bool isPressed) {
    Relay(onPress, sceneObject(), isPressed);
}
void MonoFunCallBack::OnSelect(bool selected) {
    Relay(onSelect, sceneObject(), selected);
}
void MonoFunCallBack::OnScroll(float delta) {
    Relay(onScroll, sceneObject(), delta);
}
void MonoFunCallBack::OnDragStart() {
    Relay(onDragStart, sceneObject());
}
void MonoFunCallBack::OnDrag(engine::Vector2 delta) {
    Relay(onDrag, sceneObject(), delta);
}
void MonoFunCallBack::OnDragOver() {
    Relay(onDragOver, sceneObject());
}
void MonoFunCallBack::OnDragOut() {
    Relay(onDragOut, sceneObject());
}
void MonoFunCallBack::OnDragEnd() {
    Relay(onDragEnd, sceneObject());
}
void MonoFunCallBack::OnDrop(engine::SceneObject* dropped) {
    Relay(onDrop, sceneObject(), dropped);
}
void MonoFunCallBack::OnKey(engine::KeyCode key) {
    Relay(onKey, sceneObject(), key);
}
void MonoFunCallBack::OnTooltip(bool show) {
    Relay(onTooltip, sceneObject(), show);
}

void MonoFunCallBack::RegisterType() {
    engine::ComponentRegistry::Register<MonoFunCallBack>("MonoFunCallBack");
}

}  // namespace client
