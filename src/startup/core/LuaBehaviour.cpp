/*
 * Forwards a component's life cycle and clicks to the Lua table named after its scene object.
 * CallLua is the common way into the scripts for these events, while functions recorded by
 * AddClick are called directly by the listener. OnInit hands over the bundle that LoadAsset reads
 * and OnDestroy unloads.
 */
#include "startup/core/LuaBehaviour.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIEventListener.h"
#include "foundation/Error.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "startup/core/Util.h"
#include "startup/res/AssetBundleMgr.h"

namespace client {

// The name is read at each call: on an object named "ShopPanel", Start calls "ShopPanel.Start",
// and renaming the object redirects later calls.
std::string LuaBehaviour::TableName() const {
    return sceneObject() ? sceneObject()->name() : std::string();
}

void LuaBehaviour::CallLua(const std::string& fn, const engine::ValueList& args) {
    // A failing script function is logged; the component goes on.
    try {
        LuaCallHelper::CallLuaFunction(TableName() + "." + fn, args);
    } catch (const std::exception& e) {
        GameLogger::LogException(e);
    }
}

void LuaBehaviour::Awake() {
    CallLua("Awake", {engine::Value(sceneObject())});
}

void LuaBehaviour::Start() {
    CallLua("Start", {});
}

void LuaBehaviour::OnClick() {
    CallLua("OnClick", {});
}

void LuaBehaviour::OnClick(engine::SceneObject* clicked) {
    CallLua("OnClick", {engine::Value(clicked)});
}

void LuaBehaviour::OnInit(engine::AssetBundle* bundle, const std::string& text) {
    bundle_ = bundle;
    data = text;
    GameLogger::LogWarning("OnInit---->>>" + TableName() + " text:>" + text);
}

std::shared_ptr<const engine::Template> LuaBehaviour::LoadAsset(const std::string& name) {
    engine::AssetBundle* b = bundle_.Get();
    if (!b) return nullptr;
    // A missing bundle and a missing template both come back as null, so callers need one check.
    auto asset = b->LoadAsset<engine::TemplateAsset>(name, engine::AssetKind::Template);
    return asset ? asset->templatePtr() : nullptr;
}

void LuaBehaviour::AddClick(engine::SceneObject* obj, const engine::ScriptValue& fn) {
    if (!obj || !fn.IsFunction()) return;
    const std::string& name = obj->name();
    // Clicks are recorded by object name, not by object, so two different objects called "Close"
    // collide. The check comes first, so a refused call leaves both the record and the listener
    // untouched.
    if (clicks_.count(name))
        throw Error("LuaBehaviour.AddClick: a click function for \"" + name + "\" is already recorded");
    clicks_.emplace(name, fn);
    engine::UIEventListener::Get(obj)->onClick = [fn](engine::SceneObject* o) {
        fn.Call({engine::Value(o)});
    };
}

void LuaBehaviour::RemoveClick(engine::SceneObject* obj) {
    if (!obj) return;
    auto it = clicks_.find(obj->name());
    if (it == clicks_.end()) return;
    it->second.Release();
    clicks_.erase(it);
}

void LuaBehaviour::ClearClick() {
    // Each function is released while the map still holds it; clearing comes after.
    for (auto& [name, fn] : clicks_) fn.Release();
    clicks_.clear();
}

void LuaBehaviour::OnDestroy() {
    // Taken before the teardown, for the log line at its end.
    const std::string name = TableName();
    if (engine::AssetBundle* b = bundle_.Get()) {
        // Through the bundle manager, so that a cached bundle is not handed
        // out again once unloaded.
        if (!AssetBundleMgr::instance().UnloadAssetBundle(b, true)) b->Unload(true);
    }
    bundle_.Reset();
    ClearClick();
    Util::ClearMemory();
    GameLogger::Log("~" + name + " was destroy!");
}

void LuaBehaviour::RegisterType() {
    // The registered name is a text of its own and does not follow the C++ namespace.
    engine::ComponentRegistry::Register<LuaBehaviour>(
        "LuaFramework.LuaBehaviour",
        [](engine::FieldList<LuaBehaviour>& f) { f.Field("data", &client::LuaBehaviour::data); });
}

}  // namespace client
