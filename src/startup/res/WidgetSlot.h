#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"

namespace engine {
template <class T>
class FieldList;
class UILabel;
class UIToggle;
class UISlider;
class UIInput;
class UISprite;
class UIAtlas;
class ScriptValue;
}  // namespace engine

namespace client {

class ButtonCallbacks;

// Named slots of the objects inside a template that code needs to reach,
// and per-frame, per-second, enable, disable and destroy callbacks. Any
// code may add one to a bare object just to host routines.
class WidgetSlot : public engine::Behaviour {
public:
    // Registers "WidgetSlot" for templates.
    static void RegisterType();

    // A named slot. In templates: { "name": ..., "path": slash path from the root }.
    struct Item {
        std::string name;
        engine::Ref<engine::SceneObject> obj;
        static void DescribeFields(engine::FieldList<Item>& f);
    };

    using ObjCallback = std::function<void(engine::SceneObject*)>;
    using PointerCallback = std::function<void(engine::SceneObject*, engine::Vector2)>;
    // A script function as a pointer callback: the position reaches it as a
    // table with x and y (nil: none).
    static PointerCallback ScriptPointerCallback(const engine::ScriptValue& fn);
    using BoolCallback = std::function<void(bool)>;
    using FloatCallback = std::function<void(float)>;
    using TextCallback = std::function<void(const std::string&)>;

    std::vector<Item> items;
    std::function<void()> onDestroyCb;
    std::function<void()> onUpdateCb;
    std::function<void()> onUpdatePerSecCb;
    std::function<void()> onDisableCb;
    std::function<void()> onEnableCb;

    // The object of the first slot named `name`; none for an empty or unknown name.
    engine::Object* GetObj(const std::string& name) const;

    // The slot's object as T: the object itself when it is a T, else (for a
    // component kind) that component of the slot's scene object. A slot of
    // another kind logs a red line and gives none; an unknown slot gives none
    // silently.
    template <class T>
    T* GetObj(const std::string& name) const {
        engine::Object* obj = GetObj(name);
        if (!obj) return nullptr;
        if (auto* t = dynamic_cast<T*>(obj)) return t;
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            if (auto* so = dynamic_cast<engine::SceneObject*>(obj))
                if (T* c = so->GetComponent<T>()) return c;
        }
        LogKindMismatch(name);
        return nullptr;
    }

    // Each Set… below looks the slot up first; an unknown slot logs an error
    // and changes nothing. Each returns the widget it changed, or none.
    ButtonCallbacks* SetBtnClicked(const std::string& name, ObjCallback cb);
    ButtonCallbacks* SetBtnPress(const std::string& name, PointerCallback cb);
    ButtonCallbacks* SetBtnUp(const std::string& name, PointerCallback cb);
    ButtonCallbacks* SetBtnLongPress(const std::string& name, PointerCallback cb);
    ButtonCallbacks* SetBtnDragStart(const std::string& name, PointerCallback cb);
    ButtonCallbacks* SetBtnHover(const std::string& name, BoolCallback cb);
    engine::UILabel* SetLabel(const std::string& name, const std::string& text);
    // Adds a change handler (handlers accumulate over calls).
    engine::UIToggle* SetToggle(const std::string& name, BoolCallback cb);
    // Adds a value handler; replaces the drag-finished handler.
    engine::UISlider* SetSlider(const std::string& name, FloatCallback onValue,
                                std::function<void()> onDragFinished);
    // Sets the value; adds a submit handler (none with the two-argument form).
    engine::UIInput* SetInput(const std::string& name, const std::string& text,
                              TextCallback onSubmit = nullptr);
    // Sets the sprite name, and its atlas when the sprite map knows it.
    engine::UISprite* SetSprite(const std::string& name, const std::string& sprName,
                                bool pixelPerfect = false);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void LogKindMismatch(const std::string& name);
    // The atlas holding a sprite, or none.
    static engine::UIAtlas* FindAtlas(const std::string& sprName);
    ButtonCallbacks* FindButton(const std::string& name, const char* error) const;

    float perSecTimer_ = 1.0f;
};

}  // namespace client
