#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
template <class T>
class FieldList;
}  // namespace engine

namespace client {

// Named slots of the objects inside a template that code needs to reach,
// and per-frame, per-second, enable, disable and destroy callbacks. Any
// code may add one to a bare object just to host routines.
class WidgetSlot : public engine::Behaviour {
public:
    // A named slot. In templates: { "name": ..., "path": slash path from the root }.
    struct Item {
        std::string name;
        engine::Ref<engine::SceneObject> obj;
        static void DescribeFields(engine::FieldList<Item>& f);
    };

    std::vector<Item> items;
    std::function<void()> onDestroyCb;
    std::function<void()> onUpdateCb;
    std::function<void()> onUpdatePerSecCb;
    std::function<void()> onDisableCb;
    std::function<void()> onEnableCb;

    // The object of the first slot named `name`; none for an empty or unknown name.
    engine::Object* GetObj(const std::string& name) const;

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float perSecTimer_ = 1.0f;
};

}  // namespace client
