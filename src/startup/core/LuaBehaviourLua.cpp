/*
 * Binds LuaBehaviour for the scripts under LuaFramework. Plain methods are bound by member
 * pointer, while the short OnInit form, AddClick and both OnClick forms go through lambdas that
 * fix the argument list.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "startup/core/LuaBehaviour.h"

namespace client {

void RegisterLuaBehaviourLua(engine::LuaState& state) {
    engine::LuaClass<LuaBehaviour> cls(state, "LuaFramework.LuaBehaviour");
    // Base is registered by the framework group, which runs first.
    cls.Base<Base>();
    // OnInit and OnClick are each bound twice with different argument lists; OnInit with the
    // bundle alone passes an empty text.
    cls.Property("data", &LuaBehaviour::data)
        .Method("OnInit", &LuaBehaviour::OnInit)
        .Method("OnInit", [](LuaBehaviour& b, engine::AssetBundle* bundle) { b.OnInit(bundle, ""); })
        .Method("LoadAsset", &LuaBehaviour::LoadAsset)
        .Method("AddClick", [](LuaBehaviour& b, engine::SceneObject* obj,
                               engine::ScriptValue fn) { b.AddClick(obj, fn); })
        .Method("RemoveClick", &LuaBehaviour::RemoveClick)
        .Method("ClearClick", &LuaBehaviour::ClearClick)
        .Method("OnClick", [](LuaBehaviour& b) { b.OnClick(); })
        .Method("OnClick", [](LuaBehaviour& b, engine::SceneObject* clicked) { b.OnClick(clicked); });
}

}  // namespace client
