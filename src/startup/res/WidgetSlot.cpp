#include "startup/res/WidgetSlot.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace client {

void WidgetSlot::Item::DescribeFields(engine::FieldList<Item>& f) {
    f.Field("name", &Item::name);
    f.Field("path", &Item::obj);
}

engine::Object* WidgetSlot::GetObj(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (const Item& item : items)
        if (item.name == name) return item.obj.Get();
    return nullptr;
}

void WidgetSlot::Update() {
    if (onUpdateCb) onUpdateCb();
    perSecTimer_ += engine::Time::deltaTime();
    if (perSecTimer_ >= 1.0f) {
        // Reset rather than reduced: a long frame does not fire twice.
        perSecTimer_ = 0.0f;
        if (onUpdatePerSecCb) onUpdatePerSecCb();
    }
}

void WidgetSlot::OnEnable() {
    if (onEnableCb) onEnableCb();
}

void WidgetSlot::OnDisable() {
    if (onDisableCb) onDisableCb();
}

void WidgetSlot::OnDestroy() {
    if (onDestroyCb) onDestroyCb();
}

}  // namespace client

ENGINE_REGISTER_COMPONENT(client::WidgetSlot, "WidgetSlot", f) {
    f.Field("items", &client::WidgetSlot::items);
}
