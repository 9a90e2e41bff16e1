/*
 * Exposes the guide step and the guide table to Lua, mostly by binding members directly. Lambdas
 * step in where a C++ signature does not suit a script: text forms read as properties, a map
 * becomes a script table, a null list becomes an empty optional, and a script function is wrapped
 * as a callback. Scripts start from the instance property, which gives the address of the one
 * table. Steps cross over as pointers, not as copies of their fields.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "ui/screens/NewPlayerGuideCfg.h"

namespace client {

void RegisterNewPlayerGuideCfgLua(engine::LuaState& state) {
    using I = NewPlayerGuideCfgItem;
    engine::LuaClass<I>(state, "NewPlayerGuideCfgItem")
        .Constructor<>()
        .Property("moduleId", &I::moduleId)
        .Property("stepId", &I::stepId)
        .Property("adjustStepId", &I::adjustStepId)
        .Property("name", &I::name)
        .Property("desc", &I::desc)
        .Property("guideType", &I::guideType)
        .Property("dialogue", &I::dialogue)
        .Property("dialogue_lianyun", &I::dialogue_lianyun)
        .Property("dialogue_tarnwelde", &I::dialogue_tarnwelde)
        .Property("dialoguePos", &I::dialoguePos)
        .Property("iPhoneXOffSet", &I::iPhoneXOffSet)
        .Property("dialogueArrow", &I::dialogueArrow)
        .Property("centerPos", &I::centerPos)
        .Property("anchorX", &I::anchorX)
        .Property("anchorY", &I::anchorY)
        .Property("areaSize", &I::areaSize)
        .Property("forceGuide", &I::forceGuide)
        .Property("dialoguePosStr", [](const I& i) { return i.dialoguePosStr(); })
        .Property("iPhoneXOffSetStr", [](const I& i) { return i.iPhoneXOffSetStr(); })
        .Property("centerPosStr", [](const I& i) { return i.centerPosStr(); })
        .Property("anchorStr", [](const I& i) { return i.anchorStr(); })
        .Property("areaSizeStr", [](const I& i) { return i.areaSizeStr(); })
        .Method("GetDicFromCfgItem", [&state](const I& i) {
            // The lambda holds state by reference, so the LuaState must outlive this binding. The
            // result is a snapshot: setting a key in it does not change the step.
            engine::ScriptValue table = state.NewTable(0, 8);
            for (auto& [k, v] : i.GetDicFromCfgItem()) table.Set(k, v);
            return table;
        });

    using C = NewPlayerGuideCfg;
    engine::LuaClass<C>(state, "NewPlayerGuideCfg")
        .StaticProperty("instance", [] { return &C::instance(); })
        .Method("Init", &C::Init)
        .Method("AddCfgItem", [](C& c, std::shared_ptr<I> item) { c.AddCfgItem(item); })
        .Method("SortCfgItem", &C::SortCfgItem)
        .Method("AutoAdjustStep", &C::AutoAdjustStep)
        .Method("RemoveCfgItem", &C::RemoveCfgItem)
        .Method("RemoveModule", &C::RemoveModule)
        .Method("GetModuleIdList", &C::GetModuleIdList)
        .Method("GetModuleName", &C::GetModuleName)
        .Method("GetMaxModuleId", &C::GetMaxModuleId)
        .Method("GetNextModuleId", &C::GetNextModuleId)
        .Method("GetStepIdList",
                [](const C& c, std::int32_t moduleId,
                   const std::string& filter) -> std::optional<std::vector<std::shared_ptr<I>>> {
                    auto list = c.GetStepIdList(moduleId, filter);
                    // Keeps a module that is not in the table apart from one whose steps all fail
                    // the filter, which still gives a list.
                    if (!list) return std::nullopt;
                    // Copies the vector because list owns it and frees it on return; the copied
                    // shared pointers still refer to the same steps.
                    return *list;
                })
        .Method("GetStepCfgItem", &C::GetStepCfgItem)
        .Method("WalkCfg",
                [](const C& c, engine::ScriptValue fn) {
                    auto call = engine::LuaCallback<I*>(fn);
                    if (!call) return;
                    // The script gets a plain pointer with no share in the step's ownership.
                    // GetStepCfgItem returns a shared pointer, which suits a step that is kept
                    // after the walk.
                    c.WalkCfg([&](I& item) { call(&item); });
                })
        .Method("SaveXml", &C::SaveXml);
}

}  // namespace client
