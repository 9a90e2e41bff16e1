/*
 * Binds LoopScrollView to the script state. A script calls Init to build the pool, assigns the
 * item callbacks, then starts plain or window mode with one of the two update calls; after that
 * the per-frame work reports items back through those callbacks.
 */
#include <vector>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UIWidget.h"
#include "ui/lists/LoopScrollView.h"

namespace client {

// The loop list for the scripts; GetItemList gives the items' objects.
void RegisterLoopScrollViewLua(engine::LuaState& state) {
    using engine::SceneObject;
    using engine::ScriptValue;
    engine::LuaClass<LoopScrollView>(state, "LoopScrollView")
        .Method("Init", &LoopScrollView::Init)
        .Method("UpdateListItem", &LoopScrollView::UpdateListItem)
        .Method("UpdateListItemAppend", &LoopScrollView::UpdateListItemAppend)
        .Method("GetItemList",
                [](const LoopScrollView& v) {
                    // GetItemList also has a template overload, so a lambda picks the plain one. A
                    // null widget becomes a null entry instead of being left out, which keeps
                    // every position equal to that in the list it came from.
                    std::vector<SceneObject*> out;
                    for (engine::UIWidget* w : v.GetItemList()) out.push_back(w ? w->sceneObject() : nullptr);
                    return out;
                })
        .Method("SetItem2Top", &LoopScrollView::SetItem2Top)
        .Method("SetItem2Left", &LoopScrollView::SetItem2Left)
        .Property("needUpdate", &LoopScrollView::needUpdate)
        .Property(
            "onItemChangeCb", [](const LoopScrollView& v) { return static_cast<bool>(v.onItemChangeCb); },
            [](LoopScrollView& v, ScriptValue fn) {
                // The getter answers only whether a callback is set, so a script can't read its
                // function back.
                v.onItemChangeCb = engine::LuaCallback<SceneObject*, std::int32_t>(fn);
            })
        .Property(
            "onItemClickCb", [](const LoopScrollView& v) { return static_cast<bool>(v.onItemClickCb); },
            [](LoopScrollView& v, ScriptValue fn) {
                v.onItemClickCb = engine::LuaCallback<SceneObject*, std::int32_t>(fn);
            });
}

}  // namespace client
