/*
 * Binds NumberRollAniCtrl for the scripts, which fill in the widgets and the interval, set the two
 * callbacks and start the roll. Script functions are wrapped as C++ callbacks before the
 * controller stores them.
 */
#include "engine/core/SceneObject.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "rewards/coins/NumberRollAniCtrl.h"

namespace client {

// The scripts roll a number and hear each column land and the roll end.
void RegisterNumberRollAniCtrlLua(engine::LuaState& state) {
    using N = NumberRollAniCtrl;
    using engine::SceneObject;
    engine::LuaClass<N>(state, "NumberRollAniCtrl")
        .Property(
            "context", [](N& n) { return n.context.Get(); }, [](N& n, SceneObject* o) { n.context = o; })
        .Property(
            "numWidgets",
            [](N& n) {
                // Builds a new list of plain pointers, so editing it in a script leaves numWidgets
                // as it was; the whole list must be assigned back.
                std::vector<SceneObject*> out;
                for (const auto& w : n.numWidgets) out.push_back(w.Get());
                return out;
            },
            [](N& n, std::vector<SceneObject*> widgets) {
                n.numWidgets.clear();
                // A null entry is kept as an empty reference, so later widgets keep their index.
                for (SceneObject* w : widgets) n.numWidgets.emplace_back(w);
            })
        .Property("numRollInterval", &N::numRollInterval)
        .Method("StartRollNumber", [](N& n, std::int64_t value) { n.StartRollNumber(value); })
        .Method("SetRollAniEndCb",
                [](N& n, engine::ScriptValue fn) { n.SetRollAniEndCb(engine::LuaCallback<>(fn)); })
        .Method("SetNumRollAniEndCb",
                [](N& n, engine::ScriptValue fn) { n.SetNumRollAniEndCb(engine::LuaCallback<float>(fn)); });
}

}  // namespace client
