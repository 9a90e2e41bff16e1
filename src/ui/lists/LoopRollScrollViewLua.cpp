/*
 * Opens the drum to Lua: its sizes, its references and its three callbacks. A script sets the
 * sizes, FirstItemTrans and onItemChangeCb first and calls Init last, since Init reads them to
 * place the items and reports each item once as it goes. Drag handling is not bound, because Init
 * hooks it to the items themselves.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UIPanel.h"
#include "ui/lists/LoopRollScrollView.h"

namespace client {

void RegisterLoopRollScrollViewLua(engine::LuaState& state) {
    using engine::SceneObject;
    using engine::ScriptValue;
    // A new cell size or VisibleItemCnt needs another Init, which works out the places again.
    engine::LuaClass<LoopRollScrollView>(state, "LoopRollScrollView")
        .Method("Init", &LoopRollScrollView::Init)
        .Property("CellWidth", &LoopRollScrollView::CellWidth)
        .Property("CellHeight", &LoopRollScrollView::CellHeight)
        .Property("DeltaLimit", &LoopRollScrollView::DeltaLimit)
        .Property("VisibleItemCnt", &LoopRollScrollView::VisibleItemCnt)
        .Property("IsHorizontal", &LoopRollScrollView::IsHorizontal)
        .Property(
            "FirstItemTrans", [](const LoopRollScrollView& d) { return d.FirstItemTrans.Get(); },
            [](LoopRollScrollView& d, SceneObject* o) { d.FirstItemTrans = engine::Ref<SceneObject>(o); })
        .Property(
            "ScollPanel", [](const LoopRollScrollView& d) { return d.ScollPanel.Get(); },
            [](LoopRollScrollView& d, engine::UIPanel* p) { d.ScollPanel = engine::Ref<engine::UIPanel>(p); })
        .Property(
            "onItemChangeCb", [](const LoopRollScrollView& d) { return static_cast<bool>(d.onItemChangeCb); },
            [](LoopRollScrollView& d, ScriptValue fn) {
                d.onItemChangeCb = engine::LuaCallback<SceneObject*, std::int32_t>(fn);
            })
        .Property(
            "onItemSelectedCb",
            [](const LoopRollScrollView& d) { return static_cast<bool>(d.onItemSelectedCb); },
            [](LoopRollScrollView& d, ScriptValue fn) {
                // Receives the item and its number, from 1, when a glide ends.
                d.onItemSelectedCb = engine::LuaCallback<SceneObject*, std::int32_t>(fn);
            })
        .Property(
            "onItemSeleChangeCb",
            [](const LoopRollScrollView& d) { return static_cast<bool>(d.onItemSeleChangeCb); },
            [](LoopRollScrollView& d, ScriptValue fn) {
                // Called for each item in every frame, with true for the one nearest the centre.
                d.onItemSeleChangeCb = engine::LuaCallback<SceneObject*, bool>(fn);
            });
}

}  // namespace client
