/*
 * Binds the wrap grid's methods, sizes, index limits and two callbacks to the script class
 * UIWrapGrid. A script sets the fields and callbacks first, then calls a method such as
 * UpdateContent to act on them.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "ui/lists/UIWrapGrid.h"

namespace client {

// The wrap grid for the scripts; they make OnInitializeItem and
// OnInitializeItemFinished values from their functions.
void RegisterUIWrapGridLua(engine::LuaState& state) {
    using engine::ScriptValue;
    // The number properties bind straight to the fields with no setter between, so assigning one
    // from a script starts no layout by itself.
    engine::LuaClass<UIWrapGrid>(state, "UIWrapGrid")
        .RawStatic("OnInitializeItem", engine::LuaCallbackType)
        .RawStatic("OnInitializeItemFinished", engine::LuaCallbackType)
        .Method("SortBasedOnScrollMovement", &UIWrapGrid::SortBasedOnScrollMovement)
        .Method("SortAlphabetically", &UIWrapGrid::SortAlphabetically)
        .Method("UpdateContent", &UIWrapGrid::UpdateContent)
        .Method("ScrollToTail", &UIWrapGrid::ScrollToTail)
        .Method("WrapContent", &UIWrapGrid::WrapContent)
        .Property("itemWidth", &UIWrapGrid::itemWidth)
        .Property("itemHeight", &UIWrapGrid::itemHeight)
        .Property("rowCount", &UIWrapGrid::rowCount)
        .Property("colCount", &UIWrapGrid::colCount)
        .Property("minIndex", &UIWrapGrid::minIndex)
        .Property("maxIndex", &UIWrapGrid::maxIndex)
        .Property(
            "onInitializeItem", [](const UIWrapGrid& g) { return static_cast<bool>(g.onInitializeItem); },
            [](UIWrapGrid& g, ScriptValue fn) {
                // Reading this property gives only true or false, whether a handler is set; the
                // script can't get its function back. Writing wraps the function in a delegate
                // taking the item, wrap index and real index.
                g.onInitializeItem =
                    engine::LuaCallback<engine::SceneObject*, std::int32_t, std::int32_t>(fn);
            })
        .Property(
            "onInitializeItemFinished",
            [](const UIWrapGrid& g) { return static_cast<bool>(g.onInitializeItemFinished); },
            [](UIWrapGrid& g, ScriptValue fn) { g.onInitializeItemFinished = engine::LuaCallback<>(fn); });
}

}  // namespace client
