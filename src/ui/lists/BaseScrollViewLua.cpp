/*
 * Exposes BaseScrollView to Lua by wrapping its methods and fields in small adapters. Item types
 * arrive as names and are looked up in the component registry before the view is called, so an
 * unknown name leaves the view as it was. Pool references are turned into plain object pointers,
 * and script functions are turned into the callbacks the view stores and later calls during
 * rebuilds, recycling and clicks.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UIGrid.h"
#include "foundation/log/GameLogger.h"
#include "ui/lists/BaseScrollView.h"

namespace client {

namespace {
// The item type a script names; an unknown name is logged (null then).
const engine::ComponentType* ItemTypeNamed(const BaseScrollView& view, const char* where,
                                           const std::string& name) {
    const auto* type = engine::ComponentRegistry::Find(name);
    if (!type)
        GameLogger::LogError(std::string("BaseScrollView.") + where + " on " + view.sceneObject()->name() +
                             ": no component type " + name);
    // Callers must test the result: the adapters below skip their call on null, since the error is
    // already logged.
    return type;
}
}  // namespace

// The recycling scroll view for the scripts: rebuilds with an item type
// named by its registered type name, appends, the special item, the
// listeners (OnItemClickHandler made with BaseScrollView.OnItemClickDelegate)
// and the pool.
void RegisterBaseScrollViewLua(engine::LuaState& state) {
    using engine::ScriptValue;
    using engine::Value;
    using List = std::optional<std::vector<Value>>;
    engine::LuaClass<BaseScrollView>(state, "BaseScrollView")
        .RawStatic("OnItemClickDelegate", engine::LuaCallbackType)
        .Constant("SPARE_ITEM_COUNT", BaseScrollView::SPARE_ITEM_COUNT)
        .Method("onAwake", &BaseScrollView::onAwake)
        .Method("GetAllListItem",
                [](BaseScrollView& v) {
                    // This call rescans the grid's children and replaces the view's cached pool;
                    // the ItemList property below reads the cache and scans only if there is none.
                    // A destroyed item comes out as null.
                    std::vector<engine::SceneObject*> out;
                    for (const auto& ref : v.GetAllListItem()) out.push_back(ref.Get());
                    return out;
                })
        .Method("updateListData",
                [](BaseScrollView& v, List list, std::string typeName) {
                    // Picks the overload that rebuilds before returning. It plays no fade-in and
                    // does not call onListDataUpdated. The list stays optional up to the view,
                    // where CheckInput logs a missing one.
                    if (const auto* type = ItemTypeNamed(v, "updateListData", typeName))
                        v.updateListData(list, type);
                })
        .Method("AppendDatas", [](BaseScrollView& v, std::vector<Value> list) { v.AppendDatas(list); })
        .Method("AppendData", [](BaseScrollView& v, Value entry) { v.AppendData(entry); })
        .Method("AddSpecItem",
                [](BaseScrollView& v, std::string typeName, bool atFront) {
                    if (const auto* type = ItemTypeNamed(v, "AddSpecItem", typeName))
                        v.AddSpecItem(type, atFront);
                })
        .Property("Margin", &BaseScrollView::Margin)
        .Property("hideWhenCreate", &BaseScrollView::hideWhenCreate)
        .Property("IsEndData", [](const BaseScrollView& v) { return v.IsEndData(); })
        .Property("Grid", [](const BaseScrollView& v) { return v.Grid(); })
        .Property("ItemList",
                  [](BaseScrollView& v) {
                      std::vector<engine::SceneObject*> out;
                      for (const auto& ref : v.ItemList()) out.push_back(ref.Get());
                      return out;
                  })
        .Property(
            "OnItemClickHandler",
            [](const BaseScrollView& v) { return static_cast<bool>(v.OnItemClickHandler); },
            [](BaseScrollView& v, ScriptValue fn) {
                // The old handler is cleared first, so a value that gives no callback removes the
                // listener. The getter returns only whether a handler is set, not the function
                // itself.
                auto call = engine::LuaCallback<engine::SceneObject*, std::vector<Value>>(fn);
                v.OnItemClickHandler = nullptr;
                if (call)
                    v.OnItemClickHandler = [call](engine::SceneObject* o, const std::vector<Value>& a) {
                        call(o, a);
                    };
            })
        .Property(
            "onListDataUpdated",
            [](const BaseScrollView& v) { return static_cast<bool>(v.onListDataUpdated); },
            [](BaseScrollView& v, ScriptValue fn) { v.onListDataUpdated = engine::LuaCallback<>(fn); })
        .Property(
            "onUpdateItem", [](const BaseScrollView& v) { return static_cast<bool>(v.onUpdateItem); },
            [](BaseScrollView& v, ScriptValue fn) {
                // Runs for each item a rebuild makes and again whenever RecycleOnMove binds an
                // item to another entry, so the script sees the same object with different
                // indices.
                v.onUpdateItem = engine::LuaCallback<BaseScrollItem*>(fn);
            });
}

}  // namespace client
