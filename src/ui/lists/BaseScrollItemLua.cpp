/*
 * Binds BaseScrollItem for the scripts and wraps a script function as its click handler. The
 * handler travels from the script through ScriptClickHandler into OnItemClickHandler, which
 * OnItemClick calls.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "ui/lists/BaseScrollItem.h"

namespace client {

namespace {
BaseScrollItem::OnItemClickDelegate ScriptClickHandler(const engine::ScriptValue& fn) {
    auto call = engine::LuaCallback<engine::SceneObject*, std::vector<engine::Value>>(fn);
    // Returning an empty delegate lets a script clear the handler; a lambda around an empty
    // callback would count as set and pass the check in OnItemClick.
    if (!call) return nullptr;
    return
        [call](engine::SceneObject* clicked, const std::vector<engine::Value>& args) { call(clicked, args); };
}
}  // namespace

// An item of a recycling scroll view for the scripts: its index, its data
// and its click handler (made with BaseScrollItem.OnItemClickDelegate).
void RegisterBaseScrollItemLua(engine::LuaState& state) {
    // Data has no setter, so scripts change it through updateData, which also refreshes the item.
    // Reading OnItemClickHandler tells only whether one is set. createCollider is read at the
    // item's start, so setting it later has no effect.
    engine::LuaClass<BaseScrollItem>(state, "BaseScrollItem")
        .RawStatic("OnItemClickDelegate", engine::LuaCallbackType)
        .Property("index", &BaseScrollItem::index)
        .Property("createCollider", &BaseScrollItem::createCollider)
        .Property("Data", [](const BaseScrollItem& i) { return i.Data(); })
        .Property("Width", [](const BaseScrollItem& i) { return i.Width(); })
        .Property("Height", [](const BaseScrollItem& i) { return i.Height(); })
        .Method("updateData", [](BaseScrollItem& i, engine::Value v) { i.updateData(v); })
        .Method("Init", &BaseScrollItem::Init)
        .Property(
            "OnItemClickHandler",
            [](const BaseScrollItem& i) { return static_cast<bool>(i.OnItemClickHandler); },
            [](BaseScrollItem& i, engine::ScriptValue fn) { i.OnItemClickHandler = ScriptClickHandler(fn); });
}

}  // namespace client
