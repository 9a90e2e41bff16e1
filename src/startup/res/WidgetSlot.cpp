/*
 * Finds scene objects by slot name with a linear search of `items`, and puts the caller's
 * callbacks or values on the widgets it finds. A setter looks the name up twice: the untyped
 * GetObj first, so that a slot with no object gets an error naming the setter, then the typed one,
 * which logs a red line when the widget is of another kind. Button handlers are assigned and
 * replace the earlier one, while toggle, slider value and input submit handlers are appended and
 * add up over calls. The engine's lifecycle calls are passed on to optional callbacks, and Update
 * also keeps a timer for the per-second one.
 */
#include "startup/res/WidgetSlot.h"

#include <utility>

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/ButtonCallbacks.h"
#include "startup/res/SpriteAtlasManager.h"

namespace client {

// The strings are the keys used in templates, so `obj` is filled from "path". Renaming a member is
// harmless, but changing a string stops existing templates from filling that field.
void WidgetSlot::Item::DescribeFields(engine::FieldList<Item>& f) {
    f.Field("name", &Item::name);
    f.Field("path", &Item::obj);
}

engine::Object* WidgetSlot::GetObj(const std::string& name) const {
    if (name.empty()) return nullptr;
    // The first match ends the search even when its object is null, so a later slot with the same
    // name is never reached.
    for (const Item& item : items)
        if (item.name == name) return item.obj.Get();
    return nullptr;
}

void WidgetSlot::LogKindMismatch(const std::string& name) {
    GameLogger::LogRed(engine::Value("WidgetSlot.GetObj: slot of another kind, name:" + name));
}

// The atlas that holds the sprite, from the sprite map (which logs its misses).
engine::UIAtlas* WidgetSlot::FindAtlas(const std::string& sprName) {
    return SpriteAtlasManager::instance().getAtlas(sprName);
}

// `error` is the start of the log line and the slot name is appended to it, which is how one
// helper can report for every button setter. A null result means either no object or no
// ButtonCallbacks on it; the log tells the two apart.
ButtonCallbacks* WidgetSlot::FindButton(const std::string& name, const char* error) const {
    if (!GetObj(name)) {
        GameLogger::LogError(engine::Value(std::string(error) + name));
        return nullptr;
    }
    return GetObj<ButtonCallbacks>(name);
}

ButtonCallbacks* WidgetSlot::SetBtnClicked(const std::string& name, ObjCallback cb) {
    ButtonCallbacks* btn = FindButton(name, "SetButtonClicked Error, null == target, name:");
    // Plain assignment: a second call replaces the first handler, and an empty `cb` clears it. The
    // other button setters work the same way.
    if (btn) btn->onBtnClick = std::move(cb);
    return btn;
}

ButtonCallbacks* WidgetSlot::SetBtnPress(const std::string& name, PointerCallback cb) {
    ButtonCallbacks* btn = FindButton(name, "SetButtonPress Error, null == target, name:");
    if (btn) btn->onBtnPress = std::move(cb);
    return btn;
}

ButtonCallbacks* WidgetSlot::SetBtnUp(const std::string& name, PointerCallback cb) {
    ButtonCallbacks* btn = FindButton(name, "SetButtonUp Error, null == target, name:");
    if (btn) btn->onBtnUp = std::move(cb);
    return btn;
}

ButtonCallbacks* WidgetSlot::SetBtnLongPress(const std::string& name, PointerCallback cb) {
    ButtonCallbacks* btn = FindButton(name, "SetBtnLongPress Error, null == target, name:");
    if (btn) btn->onBtnLongPress = std::move(cb);
    return btn;
}

ButtonCallbacks* WidgetSlot::SetBtnDragStart(const std::string& name, PointerCallback cb) {
    ButtonCallbacks* btn = FindButton(name, "SetBtnDragStart Error, null == target, name:");
    if (btn) btn->onDragStart = std::move(cb);
    return btn;
}

ButtonCallbacks* WidgetSlot::SetBtnHover(const std::string& name, BoolCallback cb) {
    ButtonCallbacks* btn = FindButton(name, "SetBtnHover Error, null == target, name:");
    if (btn) btn->onHover = std::move(cb);
    return btn;
}

engine::UILabel* WidgetSlot::SetLabel(const std::string& name, const std::string& text) {
    if (!GetObj(name)) {
        // The owner's name is logged along with the slot name, because the same slot name can
        // occur on many objects.
        GameLogger::LogError(
            engine::Value("SetLabel Error, null == target, obj:" + sceneObject()->name() + ",name:" + name));
        return nullptr;
    }
    auto* label = GetObj<engine::UILabel>(name);
    if (label) label->text = text;
    return label;
}

engine::UIToggle* WidgetSlot::SetToggle(const std::string& name, BoolCallback cb) {
    if (!GetObj(name)) {
        GameLogger::LogError(engine::Value("SetToggle Error, null == target, name:" + name));
        return nullptr;
    }
    auto* toggle = GetObj<engine::UIToggle>(name);
    if (!toggle) return nullptr;
    // The handler lives on the toggle itself, so the raw pointer cannot outlive it.
    toggle->onChange.push_back([toggle, cb = std::move(cb)] {
        if (cb) cb(toggle->value());
    });
    return toggle;
}

engine::UISlider* WidgetSlot::SetSlider(const std::string& name, FloatCallback onValue,
                                        std::function<void()> onDragFinished) {
    if (!GetObj(name)) {
        GameLogger::LogError(engine::Value("SetSlider Error, null == target, name:" + name));
        return nullptr;
    }
    auto* slider = GetObj<engine::UISlider>(name);
    if (!slider) return nullptr;
    // Capturing the raw slider is enough, since the handler is stored in that slider's own list.
    slider->onChange.push_back([slider, cb = std::move(onValue)] {
        if (cb) cb(slider->value());
    });
    // Assigned even when the callback is empty: passing none still drops the earlier drag-finished
    // handler and leaves a wrapper that does nothing.
    slider->onDragFinished = [cb = std::move(onDragFinished)] {
        if (cb) cb();
    };
    return slider;
}

engine::UIInput* WidgetSlot::SetInput(const std::string& name, const std::string& text,
                                      TextCallback onSubmit) {
    if (!GetObj(name)) {
        GameLogger::LogError(engine::Value("SetInput Error, null == target, name:" + name));
        return nullptr;
    }
    auto* input = GetObj<engine::UIInput>(name);
    if (!input) return nullptr;
    // The text goes in before this call's handler is appended, so setting it cannot reach that
    // handler. Handlers from earlier calls are already in the list.
    input->SetValue(text);
    input->onSubmit.push_back([input, cb = std::move(onSubmit)] {
        if (cb) cb(input->value());
    });
    return input;
}

engine::UISprite* WidgetSlot::SetSprite(const std::string& name, const std::string& sprName,
                                        bool pixelPerfect) {
    if (!GetObj(name)) {
        GameLogger::LogError(engine::Value("SetSprite Error, null == target, name:" + name));
        return nullptr;
    }
    auto* sprite = GetObj<engine::UISprite>(name);
    if (!sprite) return nullptr;
    engine::UIAtlas* atlas = FindAtlas(sprName);
    // With no atlas the sprite keeps its old atlas but takes the new name, and the pixel-perfect
    // step is skipped. The sprite is still returned, so a non-null result does not prove that the
    // atlas was found.
    if (!atlas) {
        sprite->spriteName = sprName;
        GameLogger::LogError(engine::Value("SetSprite Error, null == atlas, sprName:" + sprName));
        return sprite;
    }
    sprite->atlas = atlas;
    sprite->spriteName = sprName;
    // Comes last so that the sizing works from the new atlas and name, not the previous ones.
    if (pixelPerfect) sprite->MakePixelPerfect();
    return sprite;
}

void WidgetSlot::Update() {
    if (onUpdateCb) onUpdateCb();
    // The timer starts at 1, so the first Update already fires the per-second callback. After that
    // the time past 1 s is dropped: with frames of 0.4 s it reads 0.4, 0.8, 1.2, fires and
    // restarts from 0, so the real gap is 1.2 s. It runs with no callback set too, so one assigned
    // later joins the running second.
    perSecTimer_ += engine::Time::deltaTime();
    if (perSecTimer_ >= 1.0f) {
        // Reset rather than reduced: a long frame does not fire twice.
        perSecTimer_ = 0.0f;
        if (onUpdatePerSecCb) onUpdatePerSecCb();
    }
}

// A callback assigned while the component is already enabled first runs the next time it is
// enabled.
void WidgetSlot::OnEnable() {
    if (onEnableCb) onEnableCb();
}

void WidgetSlot::OnDisable() {
    if (onDisableCb) onDisableCb();
}

void WidgetSlot::OnDestroy() {
    if (onDestroyCb) onDestroyCb();
}

void WidgetSlot::RegisterType() {
    engine::ComponentRegistry::Register<WidgetSlot>(
        "WidgetSlot", [](engine::FieldList<WidgetSlot>& f) { f.Field("items", &client::WidgetSlot::items); });
}

}  // namespace client
